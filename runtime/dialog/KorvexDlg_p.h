#pragma once

#include "dialog/KorvexDlg.h"

namespace korvex {

struct TKorvexDlg::Private
{
    // Form controls.
    QLabel *ReportNameLbl = nullptr;
    QLabel *ReportTypeLbl = nullptr;
    QComboBox *ReportNameCmb = nullptr;
    QComboBox *ReportTypeCmb = nullptr;
    QPushButton *SaveBtn = nullptr;
    QPushButton *DeleteBtn = nullptr;
    QPushButton *FieldsBtn = nullptr;
    QPushButton *SortBtn = nullptr;
    QTabWidget *PageControl = nullptr;
    QWidget *VisualTab = nullptr;
    QPushButton *StartBtn = nullptr;
    QLabel *IncludeLbl = nullptr;
    QLabel *EntityLbl = nullptr;
    QLabel *WhereLbl = nullptr;
    QLabel *AllLbl = nullptr;
    QLabel *RestOfTheTopLbl = nullptr;
    TKXListBox *ListCriteriaBox = nullptr;
    TKXListBox *StartBox = nullptr;
    QScrollArea *ScrollBox = nullptr;
    // The content of the scroll box: the rows and their pop-ups.
    QWidget *ScrollContent = nullptr;
    QLabel *FontLbl = nullptr;
    TKXListBox *CompareBox = nullptr;
    TKXListBox *CriteriaBox = nullptr;
    TKXListBox *FieldBox = nullptr;
    TKXListBox *ListTopBox = nullptr;
    platform::TMaskEdit *MaskEdit = nullptr;
    TKXListBox *ValuesBox = nullptr;
    QWidget *SQLTab = nullptr;
    QPlainTextEdit *SQLMemo = nullptr;
    QPushButton *PreviewBtn = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;
    QPushButton *UndoBtn = nullptr;
    QPushButton *RedoBtn = nullptr;
    QLabel *ValueHintLbl = nullptr;
    // State.
    QPointer<QWidget> FClickedControl;
    std::unique_ptr<TKXReport> FReport;
    std::unique_ptr<TKXSelectionEditor> FEditor;
    std::unique_ptr<TKXReportView> FRows;
    QString FOldValue;
    TEditedValue FEditedValue = TEditedValue::None;
    const TKXFields *FFields = nullptr;
    QString FFileDir;
    TPreviewEvent FOnPreview;
    TKorvex *FKorvex = nullptr;
    std::unique_ptr<TKXReportTypes> FReportTypes;
    int FPageIndex = 0;
    // The saved reports listed and the one loaded; made by Configure.
    std::unique_ptr<TSavedReportFiles> FSaved;
    // The report-name entries before and after the last change, to go back when a chosen
    // report cannot be loaded.
    int FReportIndexBefore = 0;
    int FReportIndexNow = 0;
    bool FReportIndexChanged = false;
    TKXRowKeyboard *FKeyboard = nullptr;
    TKXRowDragDrop *FDragDrop = nullptr;
    // Sees every mouse press of the application while the dialog is shown.
    QObject *FClickWatch = nullptr;
    QList<TAnchored> FAnchors;
    QSize FDesignedSize;
    // What the SQL page says in place of a statement that cannot be written (tables that no
    // join links); empty while it shows the statement.
    QString FSQLProblem;
};

} // namespace korvex
