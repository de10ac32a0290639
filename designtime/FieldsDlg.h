#pragma once

#include "korvexdt_export.h"

#include "core/KXFields.h"
#include "db/FieldDefs.h"
#include "dialog/TwoListChooser.h"

#include <QList>

#include <memory>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace korvex {

// The fields editor's dialog: a two-list chooser between the fields of the component's
// tables and the fields offered to end users, and a property panel where the chosen fields
// get their edit mask, display label, maximum length and fixed values.
//
// Items of both lists carry the field's description (const platform::TFieldDef *), owned by
// the dialog. WorkFields() is the working copy: field i is that of DstList item i. A box of
// the panel writes back to the field it was filled from when it loses the focus. The panel
// keeps its place while no chosen field is selected, with its boxes empty and disabled, so the
// dialog keeps its size.
class KORVEXDT_EXPORT TFieldsDlg : public TTwoListChooser
{
    Q_OBJECT

public:
    // All: one chosen field, every box. Some: several, the edit mask only.
    enum class TPanelMode { All, Some };

    explicit TFieldsDlg(QWidget *parent = nullptr);
    ~TFieldsDlg() override;

    TKXFields &WorkFields();
    const TKXFields &WorkFields() const;

    // Offers a field of a table: its identifier and its description.
    void AddAvailableField(const QString &identifier, const platform::TFieldDef &definition);
    // Moves the available field whose identifier equals name, else the first that differs from
    // it in letter case alone, to the end of DstList; false when none is available.
    // WorkFields() is left to the caller.
    bool ChooseAvailableField(const QString &name);

    // A new chosen field: named and labelled with identifier; a Boolean is enumerated with
    // the values False and True, a string limited to its size.
    static void SetNewFieldDefaults(TKXField &field, const QString &identifier,
                                    const platform::TFieldDef *definition);

    void DisableProperties(TPanelMode mode);
    void EnableProperties();
    void ShowPropertyData(TPanelMode mode);

    void EditMaskEdtExit();
    void DispLabelEdtExit();
    void EnumChkClick();
    void EnumChkExit();
    void EnumMmoExit();
    // Raises EConvertError for a text that is not a decimal integer; MaxLength stays.
    void MaxLengthEdtExit();
    void EditMaskSpdClick();

    void ExcludeBtnClick() override;
    void ExcAllBtnClick(QObject *sender) override;
    void DstListClick() override;

    QFrame *PropPnl() const;
    QLabel *EditMaskLbl() const;
    QLineEdit *EditMaskEdt() const;
    QAbstractButton *EditMaskSpd() const;
    QLabel *DispLabelLbl() const;
    QLineEdit *DispLabelEdt() const;
    QCheckBox *EnumChk() const;
    QPlainTextEdit *EnumMmo() const;
    QLabel *MaxLengthLbl() const;
    QLineEdit *MaxLengthEdt() const;
    QLabel *DataTypeLbl() const;
    QLineEdit *DataTypeEdt() const;
    QPushButton *OKBtn() const;
    QPushButton *CancelBtn() const;

protected:
    void FormShow() override;
    // Refused while a box of the panel holds the focus: Enter and Escape there never close.
    bool FormCloseQuery() override;

    void MovingToDst(const QListWidgetItem &item, int index) override;
    void MovingToSrc(const QListWidgetItem &item, int index) override;
    void ExchangingItems(int index, int newIndex) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreatePropertyPanel();
    // The controls that apply to one field only, off while several are selected.
    QList<QWidget *> DetailControls() const;
    void BoxExit(QObject *box);
    // Escape released in box: it shows the field's value again.
    void BoxEscape(QObject *box);
    // Empties the boxes of the panel.
    void ClearPropertyData();
    // The working field of a DstList item; nullptr once the item is no longer chosen.
    TKXField *FieldOfItem(const QListWidgetItem *item);
    TKXField *PanelField();

    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
