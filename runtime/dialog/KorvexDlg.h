#pragma once

#include "korvexrt_export.h"

#include "gui/Form.h"
#include "core/Korvex.h"
#include "report/KXReport.h"
#include "report/KXReportView.h"
#include "report/KXSelectionEditor.h"

#include <QPointer>

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace korvex {

namespace platform {
class TMaskEdit;
}

class TKXListBox;
class TKXRowDragDrop;
class TKXRowKeyboard;
class TSavedReportFiles;

// The selection dialog that TKorvex::Execute shows: the top sentence and the criterion rows
// on the Visual page, the generated statement on the SQL page, the report and report type
// choosers, and OK, which saves the selection and makes it the component's active report.
// Every control carries its name as objectName. Everything of the Visual page works by
// keyboard as well as by mouse, each change of the selection can be undone, and the dialog
// grows from its designed size with the rows area and the SQL page.
class KORVEXRT_EXPORT TKorvexDlg : public platform::TForm
{
    Q_OBJECT

public:
    explicit TKorvexDlg(QWidget *parent = nullptr);
    ~TKorvexDlg() override;

    // Texts, configuration, report directory and report types from korvex, before the dialog
    // is shown. EFieldsNotFound when korvex has no fields; korvex is then unchanged.
    void Configure(TKorvex &korvex);
    // The report being edited, the editor that changes it and the rows that show it;
    // created when the dialog is shown.
    TKXReport *Report() const;
    TKXSelectionEditor *Editor() const;
    TKXReportView *Rows() const;

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum class TEditedValue { None, Value1, Value2 };

    // --- set-up and lifecycle ---
    void CreateControls();
    void CreateVisualPage();
    void CreatePopups();
    void FormCreate();
    void FormDestroy();
    void GetReportNames();
    void AlignTopLine();
    QList<QLabel *> TopSentence() const;
    void FitToTexts();
    // Puts the list-kind pop-up back on the top sentence and shows the report's top kind.
    void ApplyTopKind();
    void ShowTopKind();
    void ReportNameCmbClick();
    void ReportTypeCmbClick();
    void PageControlChanging(int leaving, bool &allowChange);
    void Preview();
    void HelpBtnClick();
    // --- the report commands ---
    void SaveBtnClick();
    void DeleteBtnClick();
    void SortBtnClick();
    void FieldsBtnClick();
    // Selects the report-name entry without running ReportNameCmbClick.
    void SelectReportEntry(int index);
    // The statement of the report into the SQL page.
    void RefreshSQL();
    // The SQL refresh of a report or report type change: a report that cannot be converted
    // sends the user back to the Visual page.
    void RefreshSQLOrShowVisual();
    int TopKind() const;
    // The file of the saved report of report-name entry (from 1).
    QString SavedReportFile(int entry) const;
    // Loads the saved report of the entry, and remembers which file it was.
    void LoadSavedReport(int entry, int &topKind, QString &reportTypeName);
    // Writes the selection into the file of that name in the report directory.
    void WriteReport(const QString &fileName);
    // Another program changed the saved reports under the dialog: lists them afresh, keeps
    // the loaded report chosen where it went (or "[New report]" when it went), keeps the
    // rows, and raises the message that says so.
    [[noreturn]] void ShowChangedReports();
    const TKXReportType *ReportTypeAt(int index) const;
    const TKXReportType *SelectedReportType() const;
    // Loads a report file into the rows; a file that cannot be read leaves the report as it
    // was. Returns the top kind and the stored report type name.
    void LoadReport(const QString &fileName, int &topKind, QString &reportTypeName);
    void SelectLoadedReportType(const QString &reportTypeName, bool orFirst);
    // The scroll box's content grows with the rows.
    void UpdateContentSize();
    // The report type the report had, by name, when it is still there; else the first.
    void SelectReportTypeByName(const QString &name);
    // A saved report that could be listed but not loaded is chosen: Delete may remove it;
    // nothing is saved over it.
    bool CorruptReportChosen() const;

    // --- growing with the window ---
    struct TAnchored
    {
        QWidget *Widget;
        QRect Designed;
        // Which edges follow the window's right and bottom edges.
        bool Left;
        bool Top;
        bool Right;
        bool Bottom;
    };
    void Anchor(QWidget *widget, bool left, bool top, bool right, bool bottom);
    void ApplyAnchors();

    // --- keyboard, undo, moving rows ---
    void CreateEditingControls();
    void UndoBtnClick();
    void RedoBtnClick();
    void UpdateUndoButtons();
    // A stop of the keyboard opened as its click opens it.
    void OpenStop(int line, TKXReportView::TPart part);
    void DeleteRow(int line);
    void InsertRow(int line);
    void MoveRow(int line, bool up);
    void DuplicateRow(int line);
    void DropRow(int source, int target, TKXSelectionEditor::TPlace place);
    // The focus on a part of a row after a change, when the keyboard or the row's pop-up
    // had it, and the row scrolled into view.
    void FocusRow(int line, TKXReportView::TPart part);
    // Before OK and Preview: asks once when rows have unset values; false when the user
    // does not go on.
    bool AskUnsetValues();
    // The field whose mask a typed value must fit; none for parts of texts and lists.
    const TKXField *CheckedField() const;
    // Why the value editor's text cannot be taken; empty when it can.
    QString EditedValueProblem() const;
    void ShowValueHint(const QString &problem);
    // A mouse press on the dialog outside the open pop-up or value editor.
    bool PressClosesPopups(const QObject *watched) const;
    // The focus back from a closing pop-up to the word or button that opened it.
    void ReturnFocus(QWidget *popup);

    // --- the visual editor ---
    // A click on a word or the button of a row.
    void LineClicked(int line, TKXReportView::TPart part);
    // Opens listBox under FClickedControl with the item at preselect chosen (-1: none).
    void InitListBox(TKXListBox *listBox, int preselect);
    void AlignControl(QWidget *control);
    void SetHeight(QWidget *control);
    void SetWidth(TKXListBox *listBox);
    void AllLblClick();
    void StartBtnClick();
    void StartBoxClick();
    void ListCriteriaBoxClick();
    void ListTopBoxClick();
    void CriteriaBoxClick();
    void FieldBoxClick();
    void CompareBoxClick();
    void ValuesBoxClick();
    void ValueClick(int line, TKXReportView::TPart part);
    // The editors of a list of values and of a compared field; false for a plain value.
    bool OpenOtherValueEditor(const TKXCriterion &criterion, const TKXField &field);
    // The comparisons the component's dialect writes.
    static QStringList ComparisonsOf(TSQLDialect dialect);
    bool MaskEditKeyDown(int key);
    void ListBoxExit(TKXListBox *listBox);
    void FormMouseDown();
    // Hides whichever pop-up is open; an open value editor commits first.
    void ClosePopups();
    void CommitValue();
    const TKXCriterion *CurrentCriterion() const;
    // The component's field of identifier; nullptr when it has none.
    const TKXField *FieldOf(const QString &identifier) const;
    void ConnectPopup(TKXListBox *listBox, void (TKorvexDlg::*choice)());

    struct Private;
    const std::unique_ptr<Private> d;
};

} // namespace korvex
