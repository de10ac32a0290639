// The selection dialog from Execute to its close: what it starts with, the report and
// report-type choosers, the SQL page, Preview, Help, and what OK and Cancel leave behind.

#include "gui/Bitmaps.h"
#include "gui/ScopedServices_p.h"
#include "report/KXReport.h"
#include "rtl/Exception.h"
#include "support/KXStrings.h"

#include "DialogDriver.h"
#include "RecordedHelp.h"
#include "ScriptSamples.h"

#include <QDir>
#include <QImageReader>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <optional>

using namespace korvex;
using namespace korvex::test;

namespace {

QStringList MemoLines(QWidget &dialog)
{
    return Control<QPlainTextEdit>(dialog, QStringLiteral("SQLMemo"))->toPlainText().split(u'\n');
}

class DialogLifecycleTest : public DialogFixture
{
public:
    // The nested report as saved report 1, and a variant of it as a file of its own.
    void SaveNested(const QString &name = QStringLiteral("Korvex11.KXR"))
    {
        CopyReport(QStringLiteral("Korvex11.KXR"), name);
    }
    void SaveVariant(const QString &name, const QByteArray &from, const QByteArray &to)
    {
        SaveVariant(name, {{from, to}});
    }
    void SaveVariant(const QString &name,
                     const std::vector<std::pair<QByteArray, QByteArray>> &changes)
    {
        QByteArray bytes = ReadBytes(kDialogData + QStringLiteral("reports/Korvex11.KXR"));
        for (const auto &[from, to] : changes) {
            ASSERT_TRUE(bytes.contains(from)) << from.toStdString();
            bytes.replace(from, to);
        }
        WriteBytes(File(name), bytes);
    }
    QStringList FilesInDir() const
    {
        return QDir(DirPath).entryList(QDir::Files, QDir::Name);
    }
    // What the headless services give for the report file.
    QStringList HeadlessSql(const QString &file)
    {
        QStringList sql;
        Korvex->GetReport(file, sql);
        return sql;
    }
};

TEST_F(DialogLifecycleTest, ExecuteWithoutFieldsShowsNoDialog)
{
    // GIVEN a component without fields
    Korvex->SetFields(TKXFields());
    const QString fileDir = Korvex->FileDir();
    ModalScripts modal;
    // WHEN it executes, THEN it raises "No fields found" without showing a dialog
    try {
        Korvex->Execute();
        ADD_FAILURE() << "Execute did not raise";
    } catch (const EFieldsNotFound &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No fields found"));
    }
    EXPECT_TRUE(modal.Shown.isEmpty());
    // AND the component is unchanged
    EXPECT_EQ(Korvex->FileDir(), fileDir);
    EXPECT_TRUE(Korvex->ActiveReport().isEmpty());
    EXPECT_TRUE(FilesInDir().isEmpty());
}

TEST_F(DialogLifecycleTest, ShowsTheControlsWithTheirTexts)
{
    RunDialog([](TKorvexDlg &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Customers and their orders"));
        EXPECT_EQ(dialog.size(), QSize(519, 427));
        EXPECT_EQ(Control<QLabel>(dialog, QStringLiteral("EntityLbl"))->text(),
                  QStringLiteral("customers"));
        auto *names = Control<QComboBox>(dialog, QStringLiteral("ReportNameCmb"));
        EXPECT_EQ(names->geometry(), QRect(88, 8, 289, 21));
        EXPECT_EQ(names->itemText(0), QStringLiteral("[New report]"));
        auto *types = Control<QComboBox>(dialog, QStringLiteral("ReportTypeCmb"));
        EXPECT_EQ(types->count(), 2);
        EXPECT_EQ(types->currentText(), QStringLiteral("Overview"));
        EXPECT_FALSE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        EXPECT_TRUE(Control(dialog, QStringLiteral("SortBtn"))->isEnabled());
        EXPECT_TRUE(Control(dialog, QStringLiteral("FieldsBtn"))->isHidden());
        EXPECT_FALSE(Control(dialog, QStringLiteral("PreviewBtn"))->isHidden());
        EXPECT_EQ(Control<QPushButton>(dialog, QStringLiteral("OKBtn"))->text(),
                  QStringLiteral("&OK"));
        // OK is the default button: Enter outside a value editor or pop-up list presses it.
        EXPECT_TRUE(Control<QPushButton>(dialog, QStringLiteral("OKBtn"))->isDefault());
        EXPECT_FALSE(Control<QPushButton>(dialog, QStringLiteral("OKBtn"))->icon().isNull());
        EXPECT_EQ(Control<QTabWidget>(dialog, QStringLiteral("PageControl"))->currentWidget(),
                  Control(dialog, QStringLiteral("VisualTab")));
        auto *fields = Control<QListWidget>(dialog, QStringLiteral("FieldBox"));
        EXPECT_EQ(fields->item(0)->text(), QStringLiteral("Name"));
        EXPECT_EQ(fields->count(), 7);
        // The legacy dialect offers every comparison but "is equal to the field".
        EXPECT_EQ(Items(Control<QListWidget>(dialog, QStringLiteral("CompareBox"))),
                  ComparisonTexts().mid(0, 16));
        // The top sentence reads left to right, 3 pixels apart.
        QStringList words;
        QWidget *previous = nullptr;
        for (const char *name : {"IncludeLbl", "EntityLbl", "WhereLbl", "AllLbl",
                                 "RestOfTheTopLbl"}) {
            QWidget *label = Control(dialog, QLatin1String(name));
            words << static_cast<QLabel *>(label)->text();
            if (previous) {
                EXPECT_EQ(label->x(), previous->x() + previous->width() + 3) << name;
            }
            previous = label;
        }
        EXPECT_EQ(words.join(u' '),
                  QStringLiteral("Include customers where all of the following apply:"));
        EXPECT_TRUE(RowTexts(dialog).isEmpty());
    });
}

TEST_F(DialogLifecycleTest, OkOnNewReportWritesTheTemporaryFileAndActivatesIt)
{
    // GIVEN a dialog on "[New report]" without rows
    // WHEN the user presses OK
    const bool ok = RunDialog([](TKorvexDlg &dialog) {
        Click(Control(dialog, QStringLiteral("OKBtn")));
        EXPECT_FALSE(dialog.isVisible());
    });
    // THEN Execute returns true, the temporary file is written and is the active report
    EXPECT_TRUE(ok);
    EXPECT_EQ(FilesInDir(), QStringList{kNewReportFile});
    EXPECT_EQ(Korvex->ActiveReport(), QStringLiteral("[NEW REPORT]"));
    EXPECT_EQ(Korvex->SQL(), HeadlessSql(kNewReportFile));
    EXPECT_FALSE(Korvex->SQL().isEmpty());
}

TEST_F(DialogLifecycleTest, OkOnSavedReportOverwritesIt)
{
    // GIVEN the saved nested report chosen in the dialog
    SaveNested();
    const QByteArray before = ReadBytes(File(QStringLiteral("Korvex11.KXR")));
    const bool ok = RunDialog([](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        ASSERT_EQ(RowTexts(dialog), NestedRows());
        // WHEN the user adds a criterion at the top and presses OK
        Click(Control(dialog, QStringLiteral("StartBtn")));
        Choose(dialog, QStringLiteral("StartBox"), QStringLiteral("New criterion"));
        UnsetValuesAnswer goOn;
        Click(Control(dialog, QStringLiteral("OKBtn")));
        EXPECT_EQ(goOn.Questions.size(), 1);
    });
    // THEN the saved report holds the new row, without asking, and is the active report
    EXPECT_TRUE(ok);
    EXPECT_NE(ReadBytes(File(QStringLiteral("Korvex11.KXR"))), before);
    EXPECT_EQ(FilesInDir(), QStringList{QStringLiteral("Korvex11.KXR")});
    EXPECT_EQ(Korvex->ActiveReport(), kNested);
    RunDialog([](TKorvexDlg &dialog) {
        QStringList expected = NestedRows();
        // The rows below the new one moved down by one number.
        for (QString &row : expected) {
            const qsizetype space = row.indexOf(u' ');
            row.replace(0, space, QString::number(row.left(space).toInt() + 1));
        }
        expected.prepend(QStringLiteral("0 Name is equal to __"));
        EXPECT_EQ(RowTexts(dialog), expected);
    });
}

TEST_F(DialogLifecycleTest, CancelAndTheCloseBoxChangeNothing)
{
    struct Case
    {
        const char *name;
        std::function<void(TKorvexDlg &)> close;
    };
    const std::vector<Case> cases = {
        {"Cancel button", [](TKorvexDlg &d) { Click(Control(d, QStringLiteral("CancelBtn"))); }},
        {"close box", [](TKorvexDlg &d) { d.close(); }},
        {"Escape", [](TKorvexDlg &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    SaveNested();
    Korvex->SetActiveReport(kNested);
    const QStringList sql = Korvex->SQL();
    const QByteArray saved = ReadBytes(File(QStringLiteral("Korvex11.KXR")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // GIVEN the active report edited in the dialog
        const bool ok = RunDialog([&](TKorvexDlg &dialog) {
            ASSERT_EQ(RowTexts(dialog).size(), 8);
            Click(RowButton(dialog, 0));
            Choose(dialog, QStringLiteral("CriteriaBox"), QStringLiteral("Delete criterion"));
            ASSERT_EQ(RowTexts(dialog).size(), 7);
            // WHEN it is closed without OK
            c.close(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
        // THEN nothing is written and the active report stays
        EXPECT_FALSE(ok);
        EXPECT_EQ(FilesInDir(), QStringList{QStringLiteral("Korvex11.KXR")});
        EXPECT_EQ(ReadBytes(File(QStringLiteral("Korvex11.KXR"))), saved);
        EXPECT_EQ(Korvex->ActiveReport(), kNested);
        EXPECT_EQ(Korvex->SQL(), sql);
    }
}

TEST_F(DialogLifecycleTest, StartsWithTheActiveReport)
{
    struct Case
    {
        const char *name;
        std::function<void(DialogLifecycleTest &)> arrange;
        int selected;
        QStringList rows;
        bool deleteEnabled;
    };
    const std::vector<Case> cases = {
        {"by name in other letter case",
         [](DialogLifecycleTest &t) {
             t.SaveNested();
             t.Korvex->SetActiveReport(QStringLiteral("NESTED selection"));
         },
         1, NestedRows(), true},
        {"a name occurring twice: the first",
         [](DialogLifecycleTest &t) {
             t.SaveVariant(QStringLiteral("Korvex11.KXR"), "Name=Nested selection",
                           "Name=Twice");
             t.SaveVariant(QStringLiteral("Korvex12.KXR"),
                           {{"Name=Nested selection", "Name=Twice"}, {"#1:Smith", "#1:Jones"}});
             t.Korvex->SetActiveReport(QStringLiteral("twice"));
         },
         1, NestedRows(), true},
        {"[NEW REPORT]: the temporary file",
         [](DialogLifecycleTest &t) {
             t.SaveNested(kNewReportFile);
             t.Korvex->SetActiveReport(QStringLiteral("[new report]"));
         },
         0, NestedRows(), false},
        {"the temporary file gone",
         [](DialogLifecycleTest &t) {
             t.SaveNested(kNewReportFile);
             t.Korvex->SetActiveReport(QStringLiteral("[NEW REPORT]"));
             QFile::remove(t.File(kNewReportFile));
         },
         0, {}, false},
        {"the saved report gone",
         [](DialogLifecycleTest &t) {
             t.SaveNested();
             t.Korvex->SetActiveReport(kNested);
             QFile::remove(t.File(QStringLiteral("Korvex11.KXR")));
         },
         0, {}, false},
        {"StartWithActiveReport off",
         [](DialogLifecycleTest &t) {
             t.SaveNested();
             t.Korvex->SetActiveReport(kNested);
             t.Korvex->SetStartWithActiveReport(false);
         },
         0, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // GIVEN an active report
        TempDir caseDir;
        UseDir(caseDir.Path());
        Korvex->SetActiveReport(QString());
        Korvex->SetStartWithActiveReport(true);
        c.arrange(*this);
        MessageCapture messages;
        // WHEN the dialog opens, THEN it shows that report
        RunDialog([&](TKorvexDlg &dialog) {
            EXPECT_EQ(Control<QComboBox>(dialog, QStringLiteral("ReportNameCmb"))->currentIndex(),
                      c.selected);
            EXPECT_EQ(RowTexts(dialog), c.rows);
            EXPECT_EQ(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled(), c.deleteEnabled);
            if (!c.rows.isEmpty()) {
                auto *types = Control<QComboBox>(dialog, QStringLiteral("ReportTypeCmb"));
                EXPECT_EQ(types->currentText(), QStringLiteral("Orders"));
                EXPECT_EQ(dialog.Report()->SortFields(),
                          QStringList{QStringLiteral("CUSTOMER.DB->NAME")});
            }
        });
        EXPECT_TRUE(messages.Messages.isEmpty());
    }
}

TEST_F(DialogLifecycleTest, SwitchesReportsAndReportTypes)
{
    SaveNested();
    SaveVariant(QStringLiteral("Korvex12.KXR"), "ReportType=Orders\r\nTop=0",
                "ReportType=Gone\r\nTop=1");
    RunDialog([](TKorvexDlg &dialog) {
        auto *types = Control<QComboBox>(dialog, QStringLiteral("ReportTypeCmb"));
        auto *all = Control<QLabel>(dialog, QStringLiteral("AllLbl"));
        // WHEN the saved report is chosen THEN its rows, type and kind are shown
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        EXPECT_EQ(RowTexts(dialog), NestedRows());
        EXPECT_EQ(types->currentText(), QStringLiteral("Orders"));
        EXPECT_EQ(dialog.Report()->RepType()->Name(), QStringLiteral("Orders"));
        EXPECT_TRUE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        // WHEN a report whose type no longer exists is chosen THEN the first type is used
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        EXPECT_EQ(types->currentIndex(), 0);
        EXPECT_EQ(dialog.Report()->RepType()->Name(), QStringLiteral("Overview"));
        EXPECT_EQ(all->text(), QStringLiteral("any"));
        auto *rest = Control(dialog, QStringLiteral("RestOfTheTopLbl"));
        EXPECT_EQ(rest->x(), all->x() + all->width() + 3);
        // WHEN another report type is picked THEN the report uses it
        Pick(dialog, QStringLiteral("ReportTypeCmb"), 1);
        EXPECT_EQ(dialog.Report()->RepType()->Name(), QStringLiteral("Orders"));
        // WHEN "[New report]" is chosen THEN the editor is empty again
        Pick(dialog, QStringLiteral("ReportNameCmb"), 0);
        EXPECT_TRUE(RowTexts(dialog).isEmpty());
        EXPECT_TRUE(dialog.Report()->SortFields().isEmpty());
        EXPECT_EQ(all->text(), QStringLiteral("all"));
        EXPECT_EQ(types->currentIndex(), 0);
        EXPECT_EQ(dialog.Report()->RepType()->Name(), QStringLiteral("Overview"));
        EXPECT_FALSE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
    });
}

TEST_F(DialogLifecycleTest, AReportThatCannotBeLoadedLeavesTheRowsAndTheChoice)
{
    SaveNested();
    RunDialog([this](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        ASSERT_EQ(RowTexts(dialog), NestedRows());
        // GIVEN the file of the shown report removed behind the dialog's back
        QFile::remove(File(QStringLiteral("Korvex11.KXR")));
        MessageCapture messages;
        // WHEN the user chooses it again
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        // THEN the message names the file, and the rows stay
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages.first(),
                  QStringLiteral("The reportfile '%1' was not found")
                      .arg(File(QStringLiteral("Korvex11.KXR"))));
        EXPECT_EQ(RowTexts(dialog), NestedRows());
        EXPECT_TRUE(dialog.isVisible());
    });
}

TEST_F(DialogLifecycleTest, AChosenReportShowsItsRowsWhereverTheFocusWas)
{
    SaveNested();
    struct Case
    {
        const char *name;
        // Puts the focus somewhere before the report is chosen; the widget that should keep it.
        std::function<QWidget *(TKorvexDlg &)> focus;
    };
    const std::vector<Case> cases = {
        {"on the report chooser",
         [](TKorvexDlg &dialog) {
             QWidget *combo = Control(dialog, QStringLiteral("ReportNameCmb"));
             combo->setFocus();
             return combo;
         }},
        {"in the value editor of a row",
         [](TKorvexDlg &dialog) -> QWidget * {
             Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
             Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
             EXPECT_TRUE(Control(dialog, QStringLiteral("MaskEdit"))->hasFocus());
             return nullptr;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunDialog([&](TKorvexDlg &dialog) {
            // GIVEN the focus there
            QWidget *kept = c.focus(dialog);
            // WHEN the saved report is chosen
            Pick(dialog, QStringLiteral("ReportNameCmb"), 0);
            Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
            // THEN every word of its rows is on the screen, not only not hidden
            ASSERT_EQ(RowTexts(dialog), NestedRows());
            EXPECT_TRUE(RowArea(dialog)->isVisible());
            for (QObject *child : RowArea(dialog)->children()) {
                auto *widget = qobject_cast<QWidget *>(child);
                if (widget && !widget->isHidden()) {
                    EXPECT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
                }
            }
            EXPECT_TRUE(OpenPopups(dialog).isEmpty());
            // AND the focus stays where it was, if it was not on a row
            if (kept) {
                EXPECT_EQ(QApplication::focusWidget(), kept);
            }
            // AND the rows answer the mouse, once the rows replaced are gone
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Click(RowWord(dialog, 2, QStringLiteral("ValueLbl")));
            EXPECT_EQ(OpenPopups(dialog), QStringList{QStringLiteral("MaskEdit")});
        });
    }
}

TEST_F(DialogLifecycleTest, TheShownDialogDestroyedWhileAValueIsTypedLeavesTheReportAlone)
{
    SaveNested();
    const QByteArray saved = ReadBytes(File(QStringLiteral("Korvex11.KXR")));
    MessageCapture messages;
    QPointer<QWidget> button;
    QPointer<QWidget> value;
    QPointer<QWidget> editor;
    {
        // GIVEN the shown dialog with a value being typed into a row of the saved report
        TKorvexDlg dialog;
        dialog.Configure(*Korvex);
        ShowActive(dialog);
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        button = RowButton(dialog, 0);
        value = RowWord(dialog, 0, QStringLiteral("ValueLbl"));
        Click(value);
        editor = Control(dialog, QStringLiteral("MaskEdit"));
        ASSERT_TRUE(editor && editor->hasFocus());
        QTest::keyClick(editor, Qt::Key_End);
        Type(editor, QStringLiteral("son"));
        // WHEN it is destroyed without being closed
    }
    // THEN its rows and the editor are gone at once, nothing was said, the file is as it was
    EXPECT_TRUE(button.isNull());
    EXPECT_TRUE(value.isNull());
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'\n').toStdString();
    EXPECT_EQ(ReadBytes(File(QStringLiteral("Korvex11.KXR"))), saved);
}

TEST_F(DialogLifecycleTest, TheSqlPageShowsTheStatementOfTheRows)
{
    SaveNested();
    const QStringList expected = HeadlessSql(QStringLiteral("Korvex11.KXR"));
    RunDialog([&](TKorvexDlg &dialog) {
        auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        // WHEN the user switches to the SQL page THEN it shows the report's statement
        pages->setCurrentWidget(Control(dialog, QStringLiteral("SQLTab")));
        EXPECT_EQ(MemoLines(dialog), expected);
        // WHEN the report type changes on the SQL page THEN the statement follows
        Pick(dialog, QStringLiteral("ReportTypeCmb"), 0);
        EXPECT_NE(MemoLines(dialog), expected);
        EXPECT_TRUE(MemoLines(dialog).contains(
            QStringLiteral("  \"CUSTOMER.DB\".\"CITY\" AS \"CUSTOMER.DB\".\"City\"")));
    });
}

TEST_F(DialogLifecycleTest, AReportNamingAMissingFieldStaysOnTheVisualPageAndIsNotSaved)
{
    // GIVEN the active temporary report, changed to name a field the component does not have
    SaveNested(kNewReportFile);
    Korvex->SetActiveReport(QStringLiteral("[NEW REPORT]"));
    SaveVariant(kNewReportFile, "CUSTOMER.DB->CITY", "CUSTOMER.DB->PHONE");
    const QByteArray before = ReadBytes(File(kNewReportFile));
    MessageCapture messages;
    const bool ok = RunDialog([&](TKorvexDlg &dialog) {
        auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
        ASSERT_EQ(RowTexts(dialog).at(2), QStringLiteral("2 CUSTOMER.DB->PHONE is equal to Oslo"));
        // WHEN the user switches to the SQL page THEN the message is shown, the page stays
        pages->setCurrentWidget(Control(dialog, QStringLiteral("SQLTab")));
        EXPECT_EQ(pages->currentWidget(), Control(dialog, QStringLiteral("VisualTab")));
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages.first(), FmtLoadStr(sFieldsNotInFields, {"\r", "\r"}));
        // WHEN the user presses OK THEN the dialog stays open and nothing is written
        Click(Control(dialog, QStringLiteral("OKBtn")));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages.Messages.size(), 2);
        EXPECT_EQ(ReadBytes(File(kNewReportFile)), before);
        // AND the dialog is still usable: the row goes, and OK closes
        Click(RowButton(dialog, 2));
        Choose(dialog, QStringLiteral("CriteriaBox"), QStringLiteral("Delete criterion"));
        UnsetValuesAnswer goOn;
        Click(Control(dialog, QStringLiteral("OKBtn")));
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(ok);
    EXPECT_NE(ReadBytes(File(kNewReportFile)), before);
}

TEST_F(DialogLifecycleTest, PickingAReportNamingAMissingFieldShowsOneMessageAndTheVisualPage)
{
    // GIVEN a second saved report that names a field the component does not have
    SaveNested();
    SaveVariant(QStringLiteral("Korvex12.KXR"),
                {{"Name=Nested selection", "Name=Stale"},
                 {"CUSTOMER.DB->CITY", "CUSTOMER.DB->PHONE"}});
    MessageCapture messages;
    RunDialog([&](TKorvexDlg &dialog) {
        auto *pages = Control<QTabWidget>(dialog, QStringLiteral("PageControl"));
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        pages->setCurrentWidget(Control(dialog, QStringLiteral("SQLTab")));
        ASSERT_EQ(pages->currentWidget(), Control(dialog, QStringLiteral("SQLTab")));
        // WHEN the user picks it on the SQL page
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        // THEN its rows show the field's identifier, the Visual page is back, and the
        // reason is shown once
        EXPECT_EQ(RowTexts(dialog).at(2), QStringLiteral("2 CUSTOMER.DB->PHONE is equal to Oslo"));
        EXPECT_EQ(pages->currentWidget(), Control(dialog, QStringLiteral("VisualTab")));
        EXPECT_EQ(messages.Messages, QStringList{FmtLoadStr(sFieldsNotInFields, {"\r", "\r"})});
    });
}

TEST_F(DialogLifecycleTest, OkWhoseSaveFailsKeepsTheDialogOpen)
{
    MessageCapture messages;
    const bool ok = RunDialog([&](TKorvexDlg &dialog) {
        // GIVEN a value that holds a marker of the report file's lines
        Click(Control(dialog, QStringLiteral("StartBtn")));
        Choose(dialog, QStringLiteral("StartBox"), QStringLiteral("New criterion"));
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        auto *editor = Control<QLineEdit>(dialog, QStringLiteral("MaskEdit"));
        Type(editor, QStringLiteral("\u03A9#1:mega"));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(RowTexts(dialog).first(), QStringLiteral("0 Name is equal to \u03A9#1:mega"));
        // WHEN the user presses OK THEN the message is shown and the dialog stays
        Click(Control(dialog, QStringLiteral("OKBtn")));
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_FALSE(QFile::exists(File(kNewReportFile)));
        // AND after correcting the value OK closes
        Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("Omega"));
        QTest::keyClick(editor, Qt::Key_Return);
        Click(Control(dialog, QStringLiteral("OKBtn")));
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(QFile::exists(File(kNewReportFile)));
}

// A value in any script: typed into the value editor, saved by OK into the temporary file,
// which is then UTF-8, made active, and shown again when the dialog next opens.
TEST_F(DialogLifecycleTest, OkSavesAValueInAnyScript)
{
    Korvex->SetStartWithActiveReport(true);
    for (const TScriptSample &s : ScriptSamples()) {
        SCOPED_TRACE(s.What);
        TempDir caseDir;
        UseDir(caseDir.Path());
        const QString value = s.Values[2];
        const QStringList rows{QStringLiteral("0 Name is equal to ") + value};
        MessageCapture messages;
        const bool ok = RunDialog([&](TKorvexDlg &dialog) {
            // GIVEN a new criterion whose value the user types in the script
            Click(Control(dialog, QStringLiteral("StartBtn")));
            Choose(dialog, QStringLiteral("StartBox"), QStringLiteral("New criterion"));
            Click(RowWord(dialog, 0, QStringLiteral("ValueLbl")));
            auto *editor = Control<QLineEdit>(dialog, QStringLiteral("MaskEdit"));
            Type(editor, value);
            QTest::keyClick(editor, Qt::Key_Return);
            EXPECT_EQ(RowTexts(dialog), rows);
            // WHEN the user presses OK THEN the dialog closes
            Click(Control(dialog, QStringLiteral("OKBtn")));
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_TRUE(ok);
        EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'\n').toStdString();
        // AND the temporary file holds the value in UTF-8 and is the active report
        const QByteArray bytes = ReadBytes(File(kNewReportFile));
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF[MISC]\r\n"));
        EXPECT_TRUE(bytes.contains("#1:" + value.toUtf8() + "\xC2\xA4" "1;"));
        EXPECT_EQ(Korvex->ActiveReport(), QStringLiteral("[NEW REPORT]"));
        EXPECT_EQ(Korvex->SQL(), HeadlessSql(kNewReportFile));
        EXPECT_TRUE(Korvex->SQL().join(u'\n').contains(u'\'' + value + u'\''));
        // AND the dialog opens on it again
        RunDialog([&](TKorvexDlg &dialog) {
            EXPECT_EQ(RowTexts(dialog), rows);
            Click(Control(dialog, QStringLiteral("CancelBtn")));
        });
    }
}

TEST_F(DialogLifecycleTest, PreviewPassesACopyOfTheSqlAndTheChosenReportType)
{
    SaveNested();
    QStringList previewed;
    QString reportType;
    int calls = 0;
    Korvex->SetOnPreview([&](QObject *sender, const QStringList &sql, const TKXReportType *type) {
        EXPECT_EQ(sender, Korvex);
        previewed = sql;
        reportType = type ? type->Name() : QStringLiteral("none");
        ++calls;
    });
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        UnsetValuesAnswer goOn;
        Click(Control(dialog, QStringLiteral("PreviewBtn")));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(previewed, MemoLines(dialog));
        EXPECT_EQ(previewed, HeadlessSql(QStringLiteral("Korvex11.KXR")));
        EXPECT_EQ(reportType, QStringLiteral("Orders"));
    });
}

TEST_F(DialogLifecycleTest, WithoutReportTypesNothingIsPassed)
{
    Korvex->SetReportTypes(TKXReportTypes());
    const TKXReportType *passed = reinterpret_cast<const TKXReportType *>(1);
    Korvex->SetOnPreview([&](QObject *, const QStringList &, const TKXReportType *type) {
        passed = type;
    });
    RunDialog([&](TKorvexDlg &dialog) {
        EXPECT_EQ(Control<QComboBox>(dialog, QStringLiteral("ReportTypeCmb"))->count(), 0);
        EXPECT_FALSE(Control(dialog, QStringLiteral("SortBtn"))->isEnabled());
        EXPECT_EQ(dialog.Report()->RepType(), nullptr);
        Click(Control(dialog, QStringLiteral("PreviewBtn")));
    });
    EXPECT_EQ(passed, nullptr);
}

TEST_F(DialogLifecycleTest, ButtonLayoutFollowsHelpAndPreviewButtons)
{
    struct Case
    {
        bool handler;
        bool help;
        bool preview;
        int okLeft;
        int cancelLeft;
    };
    for (const Case &c : {Case{true, true, true, 136, 266}, Case{true, false, true, 266, 397},
                          Case{true, false, false, 266, 397},
                          // without the application's help handler there is no help to show
                          Case{false, true, true, 266, 397}}) {
        SCOPED_TRACE(testing::Message() << "help handler " << c.handler << " help " << c.help
                                        << " preview " << c.preview);
        std::optional<RecordedHelp> help;
        std::optional<NoHelp> noHelp;
        if (c.handler)
            help.emplace();
        else
            noHelp.emplace();
        Korvex->SetHelpButton(c.help);
        Korvex->SetPreviewButton(c.preview);
        RunDialog([&](TKorvexDlg &dialog) {
            EXPECT_EQ(Control(dialog, QStringLiteral("OKBtn"))->geometry(),
                      QRect(c.okLeft, 392, 117, 27));
            EXPECT_EQ(Control(dialog, QStringLiteral("CancelBtn"))->x(), c.cancelLeft);
            EXPECT_EQ(Control(dialog, QStringLiteral("HelpBtn"))->isVisible(),
                      c.handler && c.help);
            EXPECT_EQ(Control(dialog, QStringLiteral("PreviewBtn"))->isVisible(), c.preview);
            EXPECT_EQ(Control(dialog, QStringLiteral("PreviewBtn"))->x(), 5);
        });
    }
}

TEST_F(DialogLifecycleTest, HelpAsksForTheComponentsHelpContext)
{
    Korvex->SetHelpContext(4711);
    test::RecordedHelp help;
    RunDialog([](TKorvexDlg &dialog) { Click(Control(dialog, QStringLiteral("HelpBtn"))); });
    EXPECT_EQ(help.Asked, QList<int>{4711});
}

TEST_F(DialogLifecycleTest, F1AsksForTheSameHelpAsTheButtonAlsoInTheDialogsOfTheButtons)
{
    // GIVEN an application with help, and a component with a help context
    Korvex->SetHelpContext(4711);
    RecordedHelp help;
    RunDialog([&help](TKorvexDlg &dialog) {
        // WHEN the user presses F1 in the dialog
        QTest::keyClick(Control(dialog, QStringLiteral("ReportNameCmb")), Qt::Key_F1);
        // THEN the help handler is asked for the component's topic
        EXPECT_EQ(help.Asked, QList<int>{4711});
        // AND so it is in the sort and name dialogs opened over it, which have none of their
        // own
        ModalScripts opened;
        for (const char *name : {"TSortDlg", "TNameDlg"}) {
            opened.Expect(name, [](platform::TForm &form) {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &form, Qt::Key_F1);
                Click(Control(form, QStringLiteral("CancelBtn")));
            });
        }
        Click(Control(dialog, QStringLiteral("SortBtn")));
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        EXPECT_EQ(opened.Shown, (QList<QByteArray>{"TSortDlg", "TNameDlg"}));
        EXPECT_EQ(help.Asked, (QList<int>{4711, 4711, 4711}));
    });
}

TEST_F(DialogLifecycleTest, WithoutAHelpHandlerTheHelpButtonIsHidden)
{
    NoHelp noHelp;
    Korvex->SetHelpContext(4711);
    RunDialog([](TKorvexDlg &dialog) {
        EXPECT_FALSE(Control(dialog, QStringLiteral("HelpBtn"))->isVisible());
        QTest::keyClick(Control(dialog, QStringLiteral("ReportNameCmb")), Qt::Key_F1);
        EXPECT_TRUE(dialog.isVisible());
        // F1 asks the handler there is when it is pressed
        RecordedHelp help;
        QTest::keyClick(Control(dialog, QStringLiteral("ReportNameCmb")), Qt::Key_F1);
        EXPECT_EQ(help.Asked, QList<int>{4711});
    });
}

TEST_F(DialogLifecycleTest, CustomReportTypesShowTheFieldsButtonAndTheMergedTypes)
{
    Korvex->SetCustomReportTypes(true);
    Korvex->SetGlyphs(false);
    RunDialog([](TKorvexDlg &dialog) {
        EXPECT_TRUE(Control(dialog, QStringLiteral("FieldsBtn"))->isVisible());
        EXPECT_EQ(Control<QComboBox>(dialog, QStringLiteral("ReportTypeCmb"))->count(), 2);
        EXPECT_TRUE(Control<QPushButton>(dialog, QStringLiteral("OKBtn"))->icon().isNull());
    });
}

TEST_F(DialogLifecycleTest, ARelativeReportDirectoryIsTakenFromTheExecutablesDirectory)
{
    struct Case
    {
        QString fileDir;
        QString resolved;
    };
    const QString exeDir = QCoreApplication::applicationDirPath() + u'/';
    for (const Case &c : {Case{QString(), exeDir},
                          Case{QStringLiteral("reports"), exeDir + "reports/"},
                          Case{Dir.Path(), Dir.Path()}}) {
        SCOPED_TRACE(c.fileDir.toStdString());
        Korvex->SetFileDir(c.fileDir);
        const QString stored = Korvex->FileDir();
        RunDialog([](TKorvexDlg &) {});
        // The dialog reads the resolved directory and leaves the one set as it was.
        EXPECT_EQ(Korvex->ResolvedFileDir(), c.resolved);
        EXPECT_EQ(Korvex->FileDir(), stored);
    }
}

// The dialog's control that has the keyboard focus: the focused widget or the named control
// it belongs to (the page control's tab bar, a control on its page).
QString FocusedControl(TKorvexDlg &dialog)
{
    static const QStringList controls = {
        QStringLiteral("ReportTypeCmb"), QStringLiteral("ReportNameCmb"),
        QStringLiteral("SaveBtn"),       QStringLiteral("SortBtn"),
        QStringLiteral("PageControl"),   QStringLiteral("OKBtn"),
        QStringLiteral("PreviewBtn"),    QStringLiteral("CancelBtn"),
        QStringLiteral("HelpBtn"),       QStringLiteral("DeleteBtn"),
        QStringLiteral("FieldsBtn")};
    for (QWidget *widget = QApplication::focusWidget(); widget && widget != &dialog;
         widget = widget->parentWidget()) {
        if (controls.contains(widget->objectName()))
            return widget->objectName();
    }
    const QWidget *focused = QApplication::focusWidget();
    return focused ? QStringLiteral("<%1>").arg(focused->objectName()) : QStringLiteral("<none>");
}

// The controls that key reaches from ReportTypeCmb on, until the focus is back there; each
// control once, however many of its parts the key visits.
QStringList FocusCycle(TKorvexDlg &dialog, Qt::Key key)
{
    Control(dialog, QStringLiteral("ReportTypeCmb"))->setFocus(Qt::OtherFocusReason);
    QStringList reached{FocusedControl(dialog)};
    // Every button and word of the rows is a stop of its own.
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), key);
        const QString control = FocusedControl(dialog);
        if (control == reached.first())
            return reached;
        if (control != reached.last())
            reached << control;
    }
    reached << QStringLiteral("<no way back>");
    return reached;
}

TEST_F(DialogLifecycleTest, TabVisitsTheShownControlsInTheirOrder)
{
    struct Case
    {
        const char *name;
        std::function<void(DialogLifecycleTest &)> arrange;
        int report; // the entry of ReportNameCmb picked first
        QStringList order;
    };
    const std::vector<Case> cases = {
        {"new report: Delete disabled, Fields hidden", [](DialogLifecycleTest &) {}, 0,
         {"ReportTypeCmb", "ReportNameCmb", "SaveBtn", "SortBtn", "PageControl", "OKBtn",
          "PreviewBtn", "CancelBtn", "HelpBtn"}},
        {"saved report, custom report types",
         [](DialogLifecycleTest &t) {
             t.SaveNested();
             t.Korvex->SetCustomReportTypes(true);
         },
         1,
         {"ReportTypeCmb", "ReportNameCmb", "SaveBtn", "SortBtn", "PageControl", "OKBtn",
          "PreviewBtn", "CancelBtn", "HelpBtn", "DeleteBtn", "FieldsBtn"}},
        {"no report types, no Preview, no Help",
         [](DialogLifecycleTest &t) {
             t.Korvex->SetReportTypes(TKXReportTypes());
             t.Korvex->SetPreviewButton(false);
             t.Korvex->SetHelpButton(false);
         },
         0, {"ReportTypeCmb", "ReportNameCmb", "SaveBtn", "PageControl", "OKBtn", "CancelBtn"}},
    };
    RecordedHelp help; // an application with help has a Help button
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // GIVEN the dialog with some controls hidden or disabled
        SetUp(); // a fresh component for every case
        TempDir caseDir;
        UseDir(caseDir.Path());
        c.arrange(*this);
        RunDialog([&](TKorvexDlg &dialog) {
            if (c.report > 0)
                Pick(dialog, QStringLiteral("ReportNameCmb"), c.report);
            // WHEN the user presses Tab, and then Shift+Tab, from control to control
            // THEN the focus visits the shown, enabled controls in order, and back
            EXPECT_EQ(FocusCycle(dialog, Qt::Key_Tab), c.order);
            QStringList backwards(c.order.rbegin(), c.order.rend());
            backwards.prepend(backwards.takeLast());
            EXPECT_EQ(FocusCycle(dialog, Qt::Key_Backtab), backwards);
        });
    }
}

TEST_F(DialogLifecycleTest, AGlyphThatCannotBeLoadedLeavesItsButtonWithTheCaption)
{
    // GIVEN services whose glyph bitmaps come from a folder in which KXOK is broken
    TempDir bitmaps;
    for (const char *name : {"KXPREVIEW", "KXABORT", "KXHELP", "KXUNDO", "KXREDO"}) {
        WriteBytes(bitmaps.File(QLatin1String(name)),
                   ReadBytes(QStringLiteral(":/korvex/bitmaps/") + QLatin1String(name)));
    }
    WriteBytes(bitmaps.File(QStringLiteral("KXOK")), "not a picture");
    platform::TScopedServices services;
    services.Bitmaps = [&bitmaps](const QString &name) {
        QImageReader reader(bitmaps.File(name));
        const QImage image = reader.read();
        if (image.isNull())
            throw platform::EInvalidOperation(
                QStringLiteral("Bitmap '%1' cannot be read: %2").arg(name, reader.errorString()));
        return QPixmap::fromImage(image);
    };
    QStringList warnings;
    static QStringList *capturedWarnings = nullptr;
    capturedWarnings = &warnings;
    const QtMessageHandler previousHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                *capturedWarnings << text;
        });
    MessageCapture messages;
    // WHEN the dialog opens
    const bool ok = RunDialog([](TKorvexDlg &dialog) {
        // THEN OK shows its caption without a picture, the other buttons have theirs
        auto *okButton = Control<QPushButton>(dialog, QStringLiteral("OKBtn"));
        EXPECT_TRUE(okButton->isVisible());
        EXPECT_EQ(okButton->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(okButton->icon().isNull());
        for (const char *name : {"PreviewBtn", "CancelBtn", "HelpBtn"}) {
            EXPECT_FALSE(Control<QPushButton>(dialog, QLatin1String(name))->icon().isNull())
                << name;
        }
        // AND the dialog works: a criterion is added, and OK saves it
        Click(Control(dialog, QStringLiteral("StartBtn")));
        Choose(dialog, QStringLiteral("StartBox"), QStringLiteral("New criterion"));
        EXPECT_EQ(RowTexts(dialog), QStringList{QStringLiteral("0 Name is equal to __")});
        UnsetValuesAnswer goOn;
        Click(okButton);
    });
    qInstallMessageHandler(previousHandler);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(QFile::exists(File(kNewReportFile)));
    // AND no message box troubles the user; the log names the bitmap
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'\n').toStdString();
    ASSERT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("'KXOK'")))
        << warnings.first().toStdString();
}

} // namespace
