#pragma once

#include "DemoSetup.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QPushButton;

namespace korvex {
class TKorvex;
class TKXComboBox;
class TKXReportType;
}

namespace korvex::demo {

class TQueryView;

// The main window of a typical database application: a button that opens the selection
// dialog, the combo box of saved reports, the active report's SQL and the rows it selects.
class TDemoWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Runs the reports on the sample SQLite database of paths, or, given databaseAlias, on the
    // database of that alias of the session (a server holding the sample data), in the SQL
    // dialect of its driver.
    explicit TDemoWindow(const TDemoPaths &paths, const QString &databaseAlias = {},
                         QWidget *parent = nullptr);
    ~TDemoWindow() override;

    TKorvex *Korvex() const { return FKorvex; }
    TKXComboBox *ComboBox() const { return FCombo; }
    TQueryView *View() const { return FView; }
    QPushButton *SelectButton() const { return FSelect; }

    // Runs the selection dialog; on OK shows the new active report's rows.
    void MakeSelection();
    // Shows the SQL and the rows of the component's active report.
    void ShowActiveReport();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Whether the active report is still there to be shown: one of the saved reports, or the
    // unsaved selection, or none.
    bool ActiveReportSaved() const;
    void Preview(const QStringList &sql, const TKXReportType *reportType);

    TDemoPaths FPaths;
    QString FConnectionName;
    bool FOwnsConnection = true; // the session's connection stays the session's
    std::unique_ptr<QWidget> FForm;
    TKorvex *FKorvex = nullptr;
    TKXComboBox *FCombo = nullptr;
    QPushButton *FSelect = nullptr;
    QLabel *FActive = nullptr;
    TQueryView *FView = nullptr;
    bool FFitted = false;
};

} // namespace korvex::demo
