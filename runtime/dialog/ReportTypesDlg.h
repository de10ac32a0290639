#pragma once

#include "korvexrt_export.h"

#include "core/KXReportTypes.h"
#include "dialog/TwoListChooser.h"

#include <QString>

#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvex {

class TKXFields;

// Makes report types: names at the top, and for the selected one its fields in DstList (in
// column order) beside the other fields in SrcList. Works on its own copy, ReportTypes; the
// opener takes it after OK. Items of both lists carry a const TKXField*, entries of the type
// list the TKXReportType* of ReportTypes at the same position.
class KORVEXRT_EXPORT TReportTypesDlg : public TTwoListChooser
{
    Q_OBJECT

public:
    // The text of the field items: the identifier (design time) or the display label.
    enum class TFieldText { Name, DisplayLabel };

    explicit TReportTypesDlg(QWidget *parent = nullptr);
    ~TReportTypesDlg() override;

    // The working copy.
    TKXReportTypes &ReportTypes();
    const TKXReportTypes &ReportTypes() const;
    // The name of a new report type and of one whose name is emptied; "[Untitled]".
    const QString &UntitledText() const;
    void SetUntitledText(const QString &text);
    // The warning on OK while report types without fields exist.
    const QString &EmptyTypesText() const;
    void SetEmptyTypesText(const QString &text);

    // What every opener does before showing: one SrcList item per field, in collection order;
    // a copy of types in the type list with the first selected; the buttons in step. Raises
    // EFieldsNotFound ("No fields found!") when there are no fields.
    void Fill(const TKXFields &fields, TFieldText text, const TKXReportTypes &types);
    // The title, captions and texts of the selection dialog's Fields command.
    void SetRunTimeTexts();

    void ReportTypesLbxClick();
    void AddBtnClick();
    void DeleteBtnClick();
    void ReportNameEdtChange();
    // Index of the first item of list whose field is named exactly name; -1 when none is.
    static int IndexOfField(const QString &name, const platform::TListBox *list);

    // sender ExAllBtn also clears the current report type's fields; other senders (a switch
    // of the report type, the deletion of the last one) only move the items back.
    void ExcAllBtnClick(QObject *sender) override;

    QFrame *ReportNamePnl() const;
    QLabel *ReportTypesLbl() const;
    platform::TListBox *ReportTypesLbx() const;
    QLabel *ReportNameLbl() const;
    QLineEdit *ReportNameEdt() const;
    QPushButton *AddBtn() const;
    QPushButton *DeleteBtn() const;
    // The current report type's Distinct: rows that show the same values come once.
    QCheckBox *DistinctChk() const;
    QPushButton *OKBtn() const;
    QPushButton *CancelBtn() const;

protected:
    void FormShow() override;
    // OK with report types without fields: they are deleted once the user agrees.
    bool FormCloseQuery() override;

    bool MayMoveItems() const override;
    bool MayFocusLists() const override;
    void MovingToDst(const QListWidgetItem &item, int index) override;
    void MovingToSrc(const QListWidgetItem &item, int index) override;
    void ExchangingItems(int index, int newIndex) override;

private:
    // The report type of the selected entry; nullptr when none is selected.
    TKXReportType *CurrentReportType() const;
    int SelectedEntry() const;
    // DistinctChk shows the current report type's; without one it is off and disabled.
    void ShowDistinct();

    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
