// The selection dialog's report commands, driven through its buttons and the dialogs they
// open: Save, Delete, Sorting and Fields, and what they leave on disk for the headless tool.

#include "core/KXReportTypes.h"
#include "dialog/NameDlg.h"
#include "dialog/ReportTypesDlg.h"
#include "dialog/SaveQuestionDlg.h"
#include "dialog/SortDlg.h"
#include "report/CustomReportTypes.h"
#include "report/KXReport.h"

#include "DialogDriver.h"
#include "DialogUser.h"
#include "FileLimits.h"
#include "ScriptSamples.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace korvex;
using namespace korvex::test;

namespace {

// Another program that writes a file at a path the moment ours deletes the file there.
struct ForeignWriter
{
    QByteArray Path;
    QByteArray Bytes;
};
ForeignWriter gForeignWriter;

} // namespace

// Every unlink of the process passes here; an armed writer fills the path right after.
extern "C" __attribute__((visibility("default"))) int unlink(const char *path) noexcept
{
    using Unlink = int (*)(const char *);
    static const auto realUnlink = reinterpret_cast<Unlink>(dlsym(RTLD_NEXT, "unlink"));
    const int result = realUnlink(path);
    if (result == 0 && !gForeignWriter.Path.isEmpty() && gForeignWriter.Path == path) {
        gForeignWriter.Path.clear();
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written =
                ::write(fd, gForeignWriter.Bytes.constData(), size_t(gForeignWriter.Bytes.size()));
            ::close(fd);
        }
    }
    return result;
}

namespace {

const QString kNewReportEntry = QStringLiteral("[New report]");

QStringList ComboItems(QWidget &dialog, const QString &name)
{
    auto *combo = Control<QComboBox>(dialog, name);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The saved report names as the dialog lists them, without "[New report]".
QStringList ListedNames(QWidget &dialog)
{
    QStringList names = ComboItems(dialog, QStringLiteral("ReportNameCmb"));
    if (!names.isEmpty() && names.first() == kNewReportEntry)
        names.removeFirst();
    return names;
}

int Selected(QWidget &dialog, const QString &comboName)
{
    return Control<QComboBox>(dialog, comboName)->currentIndex();
}

// The SQL page's lines, shown by clicking its tab.
QStringList SqlLines(QWidget &dialog)
{
    const QString text = SqlPage(dialog);
    EXPECT_EQ(Control<QTabWidget>(dialog, QStringLiteral("PageControl"))->currentWidget(),
              Control(dialog, QStringLiteral("SQLTab")));
    return text.split(u'\n');
}

// Replaces the text of a line edit as a user does: select all, type over it.
void Retype(QLineEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    Type(edit, text);
    EXPECT_EQ(edit->text(), text);
}

// The library's sub-dialogs still alive.
QStringList SubDialogsAlive()
{
    QStringList alive;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (qobject_cast<TNameDlg *>(widget) || qobject_cast<TSortDlg *>(widget)
            || qobject_cast<TReportTypesDlg *>(widget))
            alive << widget->objectName();
    }
    return alive;
}

// The answer to the question that Save asks when a saved report gets another name.
void AnswerSaveQuestion(ModalScripts &modal, TSaveQuestionDlg::TChoice choice)
{
    modal.Expect("TSaveQuestionDlg", [choice](platform::TForm &form) {
        auto &question = static_cast<TSaveQuestionDlg &>(form);
        switch (choice) {
        case TSaveQuestionDlg::TChoice::Rename: Click(question.RenameBtn()); break;
        case TSaveQuestionDlg::TChoice::SaveAsNew: Click(question.SaveAsNewBtn()); break;
        case TSaveQuestionDlg::TChoice::Cancel: Click(question.CancelBtn()); break;
        }
    });
}

struct CliResult
{
    int ExitCode = -1;
    QStringList Lines;
    QByteArray Err;
};

class ReportCommandsTest : public DialogFixture
{
public:
    // Saved reports 1..count named "Report n", each with its own criterion value.
    void SaveReports(int count)
    {
        for (int n = 1; n <= count; ++n)
            SaveReport(n, QStringLiteral("Report %1").arg(n));
    }
    void SaveReport(int number, const QString &name)
    {
        WriteBytes(File(Korvex->ReportFileName(number)), ReportBytes(name));
    }
    QByteArray ReportBytes(const QString &name, const QByteArray &sortOrder = {}) const
    {
        QByteArray bytes = ReadBytes(kDialogData + QStringLiteral("reports/Korvex11.KXR"));
        EXPECT_TRUE(bytes.contains("Name=Nested selection"));
        bytes.replace("Name=Nested selection", "Name=" + name.toLatin1());
        bytes.replace("Smith", name.toLatin1().replace(' ', '_'));
        if (!sortOrder.isEmpty()) {
            const qsizetype orderBy = bytes.indexOf("[ORDER BY]");
            EXPECT_GE(orderBy, 0);
            bytes = bytes.left(orderBy) + "[ORDER BY]\r\n" + sortOrder;
        }
        return bytes;
    }
    QByteArray Bytes(int number) const { return ReadBytes(File(Korvex->ReportFileName(number))); }
    QStringList FilesInDir() const { return QDir(DirPath).entryList(QDir::Files, QDir::Name); }
    QString RtyFile() const { return File(Korvex->Name() + QStringLiteral(".RTY")); }

    // The headless tool on the component as the test configured it.
    CliResult Cli(const QStringList &arguments)
    {
        const QString form = FormDir.File(QStringLiteral("form.json"));
        platform::TFormFile::Save(*Form, form);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(KORVEX_CLI),
                      QStringList{QStringLiteral("--form"), form, QStringLiteral("--dir"), DirPath}
                          + arguments);
        CliResult result;
        if (!process.waitForFinished(60000)) {
            ADD_FAILURE() << "korvex did not finish";
            return result;
        }
        result.ExitCode = process.exitCode();
        QString out = QString::fromUtf8(process.readAllStandardOutput());
        if (out.endsWith(u'\n'))
            out.chop(1);
        result.Lines = out.isEmpty() ? QStringList() : out.split(u'\n');
        result.Err = process.readAllStandardError();
        return result;
    }
    // korvex list shows what the dialog lists, in the same order.
    void ExpectToolListsAsDialog(QWidget &dialog)
    {
        const CliResult list = Cli({QStringLiteral("list")});
        EXPECT_EQ(list.ExitCode, 0) << list.Err.toStdString();
        EXPECT_EQ(list.Lines, ListedNames(dialog));
    }
    // korvex sql prints what the SQL page shows for the selected saved report.
    void ExpectToolSqlAsDialog(QWidget &dialog)
    {
        const QString name =
            Control<QComboBox>(dialog, QStringLiteral("ReportNameCmb"))->currentText();
        const QStringList page = SqlLines(dialog);
        const CliResult sql = Cli({QStringLiteral("sql"), name});
        EXPECT_EQ(sql.ExitCode, 0) << sql.Err.toStdString();
        EXPECT_EQ(sql.Lines, page);
        EXPECT_GT(page.size(), 1);
        ShowVisualPage(dialog);
    }

    TempDir FormDir;
};

// ---------------------------------------------------------------------------------------
// Save

TEST_F(ReportCommandsTest, SaveOnNewReportBecomesTheNextNumber)
{
    // GIVEN three saved reports and the dialog on "[New report]" with one criterion
    SaveReports(3);
    const QByteArray before[] = {Bytes(1), Bytes(2), Bytes(3)};
    RunDialog([&](TKorvexDlg &dialog) {
        Click(Control(dialog, QStringLiteral("StartBtn")));
        Choose(dialog, QStringLiteral("StartBox"), QStringLiteral("New criterion"));
        ModalScripts modal;
        modal.Expect("TNameDlg", [](platform::TForm &form) {
            auto &nameDlg = static_cast<TNameDlg &>(form);
            // The name dialog proposes no name for a new report
            EXPECT_TRUE(nameDlg.Edit()->text().isEmpty());
            EXPECT_EQ(nameDlg.windowTitle(), QStringLiteral("Reportname"));
            Type(nameDlg.Edit(), QStringLiteral("Fourth"));
            Click(nameDlg.OKBtn());
        });
        // WHEN the user saves it as "Fourth"
        Click(Control(dialog, QStringLiteral("SaveBtn")));

        // THEN it is number 4, selected, and can be deleted
        EXPECT_EQ(ListedNames(dialog),
                  (QStringList{"Report 1", "Report 2", "Report 3", "Fourth"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 4);
        EXPECT_TRUE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        EXPECT_EQ(FilesInDir(), (QStringList{"Korvex11.KXR", "Korvex12.KXR", "Korvex13.KXR",
                                             "Korvex14.KXR"}));
        EXPECT_TRUE(Bytes(4).contains("Name=Fourth\r\n"));
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to __"});
        ExpectToolListsAsDialog(dialog);
        ExpectToolSqlAsDialog(dialog);
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    // AND the other reports and the active report are untouched
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(Bytes(n), before[n - 1]) << "report " << n;
    EXPECT_TRUE(Korvex->ActiveReport().isEmpty());
    EXPECT_TRUE(SubDialogsAlive().isEmpty()) << SubDialogsAlive().join(u',').toStdString();
}

TEST_F(ReportCommandsTest, SaveOnSavedReportRenamesItInPlace)
{
    // GIVEN three saved reports with report 2 chosen and a criterion added to it
    SaveReports(3);
    const QByteArray first = Bytes(1);
    const QByteArray third = Bytes(3);
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        Click(Control(dialog, QStringLiteral("StartBtn")));
        Choose(dialog, QStringLiteral("StartBox"), QStringLiteral("New criterion"));
        const QStringList rows = RowTexts(dialog);
        ModalScripts modal;
        modal.Expect("TNameDlg", [](platform::TForm &form) {
            auto &nameDlg = static_cast<TNameDlg &>(form);
            EXPECT_EQ(nameDlg.Edit()->text(), QStringLiteral("Report 2"));
            Retype(nameDlg.Edit(), QStringLiteral("Renamed"));
            QTest::keyClick(nameDlg.Edit(), Qt::Key_Return);
        });
        AnswerSaveQuestion(modal, TSaveQuestionDlg::TChoice::Rename);
        // WHEN the user saves it under a new name and renames the report
        Click(Control(dialog, QStringLiteral("SaveBtn")));

        // THEN entry 2 shows the new name and stays selected
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Renamed", "Report 3"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 2);
        EXPECT_TRUE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        // AND file 2 holds the new name and the rows shown
        EXPECT_TRUE(Bytes(2).contains("Name=Renamed\r\n"));
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        EXPECT_EQ(RowTexts(dialog), rows);
        ExpectToolListsAsDialog(dialog);
        ExpectToolSqlAsDialog(dialog);
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    // AND no other file changed
    EXPECT_EQ(FilesInDir(), (QStringList{"Korvex11.KXR", "Korvex12.KXR", "Korvex13.KXR"}));
    EXPECT_EQ(Bytes(1), first);
    EXPECT_EQ(Bytes(3), third);
}

TEST_F(ReportCommandsTest, CancelInTheNameDialogChangesNothing)
{
    struct Case
    {
        const char *name;
        int report;
        std::function<void(TNameDlg &)> cancel;
    };
    const std::vector<Case> cases = {
        {"Cancel on a new report", 0, [](TNameDlg &d) { Click(d.CancelBtn()); }},
        {"Cancel on report 2", 2, [](TNameDlg &d) { Click(d.CancelBtn()); }},
        {"Escape on report 2", 2, [](TNameDlg &d) { QTest::keyClick(d.Edit(), Qt::Key_Escape); }},
        {"close box on a new report", 0, [](TNameDlg &d) { d.close(); }},
    };
    SaveReports(3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before[] = {Bytes(1), Bytes(2), Bytes(3)};
        RunDialog([&](TKorvexDlg &dialog) {
            if (c.report > 0)
                Pick(dialog, QStringLiteral("ReportNameCmb"), c.report);
            const bool deletable = Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled();
            ModalScripts modal;
            modal.Expect("TNameDlg", [&](platform::TForm &form) {
                auto &nameDlg = static_cast<TNameDlg &>(form);
                Retype(nameDlg.Edit(), QStringLiteral("Not taken"));
                c.cancel(nameDlg);
                EXPECT_FALSE(nameDlg.isVisible());
            });
            Click(Control(dialog, QStringLiteral("SaveBtn")));
            EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Report 2", "Report 3"}));
            EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), c.report);
            EXPECT_EQ(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled(), deletable);
            Click(Control(dialog, QStringLiteral("CancelBtn")));
        });
        EXPECT_EQ(FilesInDir(), (QStringList{"Korvex11.KXR", "Korvex12.KXR", "Korvex13.KXR"}));
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(Bytes(n), before[n - 1]) << "report " << n;
    }
}

TEST_F(ReportCommandsTest, SaveThatFailsWritesNothing)
{
    // The file system refuses the file: it may not grow beyond a few bytes.
    const QString unsavable = QStringLiteral("Not saved");
    struct Case
    {
        const char *name;
        int report;
        QStringList listedAfter;
        int selectedAfter;
    };
    const std::vector<Case> cases = {
        // A new report does not stay listed without its file: the next one would leave a gap.
        {"new report", 0, {"Report 1", "Report 2"}, 0},
        // A saved report shows the new name; its file keeps the old one until it is saved.
        {"report 2", 2, {"Report 1", unsavable}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SaveReports(2);
        const QByteArray before[] = {Bytes(1), Bytes(2)};
        RunDialog([&](TKorvexDlg &dialog) {
            if (c.report > 0)
                Pick(dialog, QStringLiteral("ReportNameCmb"), c.report);
            const bool deletable = Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled();
            ModalScripts modal;
            modal.Expect("TNameDlg", [&](platform::TForm &form) {
                auto &nameDlg = static_cast<TNameDlg &>(form);
                Retype(nameDlg.Edit(), unsavable);
                Click(nameDlg.OKBtn());
            });
            if (c.report > 0)
                AnswerSaveQuestion(modal, TSaveQuestionDlg::TChoice::Rename);
            MessageCapture messages;
            {
                ScopedFileSizeLimit limit(16);
                ASSERT_TRUE(limit.Active());
                Click(Control(dialog, QStringLiteral("SaveBtn")));
            }
            ASSERT_EQ(messages.Messages.size(), 1);
            EXPECT_TRUE(messages.Messages.first().contains(
                File(Korvex->ReportFileName(c.report > 0 ? c.report : 3))))
                << messages.Messages.first().toStdString();
            EXPECT_EQ(ListedNames(dialog), c.listedAfter);
            EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), c.selectedAfter);
            EXPECT_EQ(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled(), deletable);
            EXPECT_TRUE(dialog.isVisible());
            Click(Control(dialog, QStringLiteral("CancelBtn")));
        });
        EXPECT_EQ(FilesInDir(), (QStringList{"Korvex11.KXR", "Korvex12.KXR"}));
        EXPECT_EQ(Bytes(1), before[0]);
        EXPECT_EQ(Bytes(2), before[1]);
    }
}

// A name in any script: the name dialog takes it, the report's file becomes UTF-8, and the
// list, the tool and the renumbering after a Delete handle that file like the others.
TEST_F(ReportCommandsTest, ANameInAnyScriptIsSavedListedAndRenumbered)
{
    for (const TScriptSample &s : ScriptSamples()) {
        SCOPED_TRACE(s.What);
        TempDir caseDir;
        UseDir(caseDir.Path());
        SaveReports(3);
        const QByteArray third = Bytes(3);
        RunDialog([&](TKorvexDlg &dialog) {
            // GIVEN report 2 chosen
            Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
            const QStringList rows = RowTexts(dialog);
            ModalScripts modal;
            modal.Expect("TNameDlg", [&](platform::TForm &form) {
                auto &nameDlg = static_cast<TNameDlg &>(form);
                Retype(nameDlg.Edit(), s.Name);
                Click(nameDlg.OKBtn());
            });
            AnswerSaveQuestion(modal, TSaveQuestionDlg::TChoice::Rename);
            // WHEN the user saves it under a name in the script
            MessageCapture messages(platform::mrYes);
            Click(Control(dialog, QStringLiteral("SaveBtn")));
            EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'\n').toStdString();

            // THEN it is listed under that name, and its file is UTF-8 holding it
            EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", s.Name, "Report 3"}));
            const QByteArray renamed = Bytes(2);
            EXPECT_TRUE(renamed.startsWith("\xEF\xBB\xBF[MISC]\r\n"));
            EXPECT_TRUE(renamed.contains("\r\nName=" + s.Name.toUtf8() + "\r\n"));
            EXPECT_EQ(Bytes(3), third);
            ExpectToolListsAsDialog(dialog);
            ExpectToolSqlAsDialog(dialog);

            // WHEN report 1 is deleted
            Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
            Click(Control(dialog, QStringLiteral("DeleteBtn")));
            // THEN the UTF-8 file moved to number 1 unchanged and is listed first
            EXPECT_EQ(FilesInDir(), (QStringList{"Korvex11.KXR", "Korvex12.KXR"}));
            EXPECT_EQ(Bytes(1), renamed);
            EXPECT_EQ(Bytes(2), third);
            EXPECT_EQ(ListedNames(dialog), (QStringList{s.Name, "Report 3"}));
            // AND picking it shows its rows; the tool agrees
            Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
            EXPECT_EQ(RowTexts(dialog), rows);
            ExpectToolListsAsDialog(dialog);
            ExpectToolSqlAsDialog(dialog);
            Click(Control(dialog, QStringLiteral("CancelBtn")));
        });
        // AND the report can be made active by its name
        Korvex->SetActiveReport(s.Name);
        EXPECT_EQ(Korvex->ActiveReport(), s.Name);
    }
}

// Another name for a saved report asks whether it is renamed or saved as a new report beside
// it; Cancel there saves nothing.
TEST_F(ReportCommandsTest, SaveUnderAnotherNameAsANewReportKeepsTheChosenOne)
{
    SaveReports(3);
    const QByteArray second = Bytes(2);
    RunDialog([&](TKorvexDlg &dialog) {
        // GIVEN report 2 chosen and changed
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        CriterionMenu(dialog, 0, QStringLiteral("Delete criterion"));
        const QStringList rows = RowTexts(dialog);
        ModalScripts modal;
        modal.Expect("TNameDlg", [](platform::TForm &form) {
            Retype(static_cast<TNameDlg &>(form).Edit(), QStringLiteral("Copy of 2"));
            Click(static_cast<TNameDlg &>(form).OKBtn());
        });
        modal.Expect("TSaveQuestionDlg", [](platform::TForm &form) {
            auto &question = static_cast<TSaveQuestionDlg &>(form);
            // THEN the question names both names and offers the three answers
            EXPECT_EQ(question.windowTitle(), QStringLiteral("Save report"));
            EXPECT_EQ(question.QuestionLbl()->text(),
                      QStringLiteral("Save the selection as \"Copy of 2\": rename the report "
                                     "\"Report 2\", or save a new report and keep \"Report 2\" "
                                     "as it is?"));
            EXPECT_EQ(question.RenameBtn()->text(), QStringLiteral("&Rename this report"));
            EXPECT_EQ(question.SaveAsNewBtn()->text(), QStringLiteral("Save as a &new report"));
            EXPECT_EQ(question.CancelBtn()->text(), QStringLiteral("&Cancel"));
            EXPECT_TRUE(question.SaveAsNewBtn()->isDefault());
            Click(question.SaveAsNewBtn());
        });
        // WHEN it is saved as a new report
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        // THEN the new report is number 4 and chosen, with the rows shown
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Report 2", "Report 3", "Copy of 2"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 4);
        EXPECT_TRUE(Bytes(4).contains("Name=Copy of 2\r\n"));
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        Pick(dialog, QStringLiteral("ReportNameCmb"), 4);
        EXPECT_EQ(RowTexts(dialog), rows);
        ExpectToolListsAsDialog(dialog);
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    // AND report 2 is as it was
    EXPECT_EQ(Bytes(2), second);
}

TEST_F(ReportCommandsTest, CancelInSavesQuestionSavesNothing)
{
    SaveReports(2);
    const QByteArray before[] = {Bytes(1), Bytes(2)};
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        ModalScripts modal;
        modal.Expect("TNameDlg", [](platform::TForm &form) {
            Retype(static_cast<TNameDlg &>(form).Edit(), QStringLiteral("Other name"));
            Click(static_cast<TNameDlg &>(form).OKBtn());
        });
        AnswerSaveQuestion(modal, TSaveQuestionDlg::TChoice::Cancel);
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Report 2"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 2);
        // AND OK saves the report under its own name
        UnsetValuesAnswer goOn;
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    EXPECT_EQ(FilesInDir(), (QStringList{"Korvex11.KXR", "Korvex12.KXR"}));
    EXPECT_EQ(Bytes(1), before[0]);
    EXPECT_EQ(Bytes(2), before[1]);
    EXPECT_EQ(Korvex->ActiveReport(), QStringLiteral("Report 2"));
}

TEST_F(ReportCommandsTest, ANameIsTrimmedAndNeitherBlankNorTheUnsavedReportsEntry)
{
    SaveReports(1);
    RunDialog([&](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        MessageCapture messages;
        ModalScripts modal;
        modal.Expect("TNameDlg", [&](platform::TForm &form) {
            auto &nameDlg = static_cast<TNameDlg &>(form);
            // WHEN the name is blank, or the unsaved report's entry in any letter case
            // THEN it is refused with a message and the dialog stays open
            const struct
            {
                QString typed;
                QString message;
            } refused[] = {
                {QStringLiteral("   "), QStringLiteral("A report needs a name: please type one.")},
                {QStringLiteral("[New report]"),
                 QStringLiteral("\"[New report]\" stands for the unsaved report: please choose "
                                "another name.")},
                {QStringLiteral(" [NEW REPORT] "),
                 QStringLiteral("\"[NEW REPORT]\" stands for the unsaved report: please choose "
                                "another name.")},
            };
            for (const auto &r : refused) {
                messages.Messages.clear();
                Retype(nameDlg.Edit(), r.typed);
                Click(nameDlg.OKBtn());
                EXPECT_TRUE(nameDlg.isVisible()) << r.typed.toStdString();
                EXPECT_EQ(messages.Messages, QStringList{r.message});
            }
            // WHEN a name with blanks around it is typed THEN it is taken without them
            messages.Messages.clear();
            Retype(nameDlg.Edit(), QStringLiteral("  Padded  "));
            Click(nameDlg.OKBtn());
            EXPECT_FALSE(nameDlg.isVisible());
        });
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        EXPECT_TRUE(messages.Messages.isEmpty());
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Padded"}));
        EXPECT_TRUE(Bytes(2).contains("\r\nName=Padded\r\n"));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

// A report file that is read but holds no report: shown with its error, it stays chosen so
// that it can be deleted; nothing is saved over it.
TEST_F(ReportCommandsTest, ACorruptReportCanBeDeleted)
{
    SaveReports(3);
    QByteArray corrupt = Bytes(2);
    corrupt.replace("Top=0", "Top=7");
    WriteBytes(File(Korvex->ReportFileName(2)), corrupt);
    const QByteArray third = Bytes(3);
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        const QStringList rows = RowTexts(dialog);
        // WHEN the user chooses it THEN its error is shown, it stays chosen, Delete can be used
        {
            MessageCapture messages;
            Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
            ASSERT_EQ(messages.Messages.size(), 1);
            EXPECT_TRUE(messages.Messages.first().startsWith(QStringLiteral("List index out of bounds (7)")))
                << messages.Messages.first().toStdString();
        }
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 2);
        EXPECT_TRUE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        EXPECT_EQ(RowTexts(dialog), rows);
        // AND OK saves nothing over it and says why
        {
            MessageCapture messages;
            Click(Control(dialog, QStringLiteral("OKBtn")));
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(messages.Messages,
                      QStringList{QStringLiteral("The report \"Report 2\" could not be read, so "
                                                 "nothing is saved over it. Choose another "
                                                 "report, or delete this one with Delete.")});
            EXPECT_EQ(Bytes(2), corrupt);
        }
        // WHEN it is deleted, with the usual question THEN it goes, the reports after it
        // move down, and the rows shown stay, now those of a new report
        MessageCapture yes(platform::mrYes);
        Click(Control(dialog, QStringLiteral("DeleteBtn")));
        EXPECT_EQ(yes.Messages, QStringList{"Do you wish to delete\r\"Report 2\""});
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Report 3"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 0);
        EXPECT_FALSE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        EXPECT_EQ(RowTexts(dialog), rows);
        ExpectToolListsAsDialog(dialog);
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_EQ(FilesInDir(), (QStringList{"Korvex11.KXR", "Korvex12.KXR"}));
    EXPECT_EQ(Bytes(2), third);
}

TEST_F(ReportCommandsTest, SaveWithACorruptReportChosenSavesANewOne)
{
    SaveReports(2);
    QByteArray corrupt = Bytes(2);
    corrupt.replace("Top=0", "Top=7");
    WriteBytes(File(Korvex->ReportFileName(2)), corrupt);
    RunDialog([&](TKorvexDlg &dialog) {
        {
            MessageCapture messages;
            Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        }
        ModalScripts modal;
        modal.Expect("TNameDlg", [](platform::TForm &form) {
            auto &nameDlg = static_cast<TNameDlg &>(form);
            // The unread report's name is not offered, and stays another report's.
            EXPECT_TRUE(nameDlg.Edit()->text().isEmpty());
            Type(nameDlg.Edit(), QStringLiteral("Rescued"));
            Click(nameDlg.OKBtn());
        });
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Report 2", "Rescued"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 3);
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_EQ(Bytes(2), corrupt);
}

// ---------------------------------------------------------------------------------------
// Delete

TEST_F(ReportCommandsTest, DeleteReport2Of4RenumbersTheFilesAfterIt)
{
    // GIVEN four saved reports with report 2 chosen
    SaveReports(4);
    const QByteArray first = Bytes(1);
    const QByteArray third = Bytes(3);
    const QByteArray fourth = Bytes(4);
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        ASSERT_FALSE(RowTexts(dialog).isEmpty());
        // WHEN the user deletes it and answers Yes
        MessageCapture messages(platform::mrYes);
        Click(Control(dialog, QStringLiteral("DeleteBtn")));

        // THEN the question names the report in double quotes after a carriage return
        EXPECT_EQ(messages.Messages, QStringList{"Do you wish to delete\r\"Report 2\""});
        // AND files 3 and 4 became 2 and 3
        EXPECT_EQ(FilesInDir(), (QStringList{"Korvex11.KXR", "Korvex12.KXR", "Korvex13.KXR"}));
        EXPECT_EQ(Bytes(1), first);
        EXPECT_EQ(Bytes(2), third);
        EXPECT_EQ(Bytes(3), fourth);
        // AND the names are read again, "[New report]" is chosen, the editor is empty
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Report 3", "Report 4"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 0);
        EXPECT_TRUE(RowTexts(dialog).isEmpty());
        EXPECT_EQ(Control<QLabel>(dialog, QStringLiteral("AllLbl"))->text(), QStringLiteral("all"));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportTypeCmb")), 0);
        EXPECT_FALSE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        ExpectToolListsAsDialog(dialog);
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        ExpectToolSqlAsDialog(dialog);
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

TEST_F(ReportCommandsTest, DeleteTheLastReportRenamesNothing)
{
    // GIVEN three saved reports, a directory of the next report's name, and a leftover file
    // beyond the gap
    SaveReports(3);
    ASSERT_TRUE(QDir().mkdir(File(QStringLiteral("Korvex14.KXR"))));
    SaveReport(5, QStringLiteral("Leftover"));
    const QByteArray first = Bytes(1);
    const QByteArray second = Bytes(2);
    const QByteArray leftover = Bytes(5);
    RunDialog([&](TKorvexDlg &dialog) {
        ASSERT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Report 2", "Report 3"}));
        Pick(dialog, QStringLiteral("ReportNameCmb"), 3);
        // WHEN the user deletes the last report
        MessageCapture messages(platform::mrYes);
        Click(Control(dialog, QStringLiteral("DeleteBtn")));
        // THEN the list loses its last entry and the other files stay as they were
        EXPECT_EQ(messages.Messages, QStringList{"Do you wish to delete\r\"Report 3\""});
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Report 2"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 0);
        ExpectToolListsAsDialog(dialog);
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_EQ(FilesInDir(), (QStringList{"Korvex11.KXR", "Korvex12.KXR", "Korvex15.KXR"}));
    EXPECT_TRUE(QFileInfo(File(QStringLiteral("Korvex14.KXR"))).isDir());
    EXPECT_EQ(Bytes(1), first);
    EXPECT_EQ(Bytes(2), second);
    EXPECT_EQ(Bytes(5), leftover);
}

TEST_F(ReportCommandsTest, DeleteAnsweredNoOrOnNewReportChangesNothing)
{
    SaveReports(2);
    const QByteArray before[] = {Bytes(1), Bytes(2)};
    Korvex->SetActiveReport(QStringLiteral("Report 2"));
    RunDialog([&](TKorvexDlg &dialog) {
        // The dialog starts on the active report; "[New report]" cannot be deleted
        ASSERT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 2);
        Pick(dialog, QStringLiteral("ReportNameCmb"), 0);
        EXPECT_FALSE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        const QStringList rows = RowTexts(dialog);
        MessageCapture messages(platform::mrNo);
        Click(Control(dialog, QStringLiteral("DeleteBtn")));
        EXPECT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Report 1", "Report 2"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 2);
        EXPECT_EQ(RowTexts(dialog), rows);
        EXPECT_TRUE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_EQ(Bytes(1), before[0]);
    EXPECT_EQ(Bytes(2), before[1]);
    EXPECT_EQ(Korvex->ActiveReport(), QStringLiteral("Report 2"));
}

class UndeletableReportTest : public ReportCommandsTest
{
public:
    // Report 2 of 4 is chosen; then breakFile makes its file undeletable and the user
    // deletes it: the message names the file and the reason, and no file changes.
    void DeleteReport2(const std::function<void()> &breakFile, const QString &reason)
    {
        SaveReports(4);
        const QByteArray first = Bytes(1);
        const QByteArray third = Bytes(3);
        const QByteArray fourth = Bytes(4);
        RunDialog([&](TKorvexDlg &dialog) {
            Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
            const QStringList rows = RowTexts(dialog);
            breakFile();
            MessageCapture messages(platform::mrYes);
            Click(Control(dialog, QStringLiteral("DeleteBtn")));
            const QString file = File(QStringLiteral("Korvex12.KXR"));
            EXPECT_EQ(messages.Messages,
                      (QStringList{"Do you wish to delete\r\"Report 2\"",
                                   QStringLiteral("Cannot delete the report file '%1': %2. No "
                                                  "report file was changed.")
                                       .arg(file, reason)}));
            // The dialog still shows the report that was not deleted
            EXPECT_EQ(ListedNames(dialog),
                      (QStringList{"Report 1", "Report 2", "Report 3", "Report 4"}));
            EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 2);
            EXPECT_EQ(RowTexts(dialog), rows);
            EXPECT_TRUE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
            Click(Control(dialog, QStringLiteral("CancelBtn")));
        });
        EXPECT_EQ(Bytes(1), first);
        EXPECT_EQ(Bytes(3), third);
        EXPECT_EQ(Bytes(4), fourth);
    }
};

TEST_F(UndeletableReportTest, ADirectoryInPlaceOfTheFile)
{
    // Another program replaced the report file by a directory holding a file: the report
    // the user chose is no longer there, and nothing is deleted.
    SaveReports(4);
    const QByteArray first = Bytes(1);
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        const QStringList rows = RowTexts(dialog);
        const QString path = File(QStringLiteral("Korvex12.KXR"));
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkdir(path));
        WriteBytes(path + QStringLiteral("/inside"), "kept");
        MessageCapture messages(platform::mrYes);
        Click(Control(dialog, QStringLiteral("DeleteBtn")));
        EXPECT_EQ(messages.Messages,
                  (QStringList{"Do you wish to delete\r\"Report 2\"",
                               "Another user has changed the saved reports; the list is "
                               "brought up to date"}));
        // The list is read again (a directory ends it); the rows stay for a new save
        EXPECT_EQ(ListedNames(dialog), QStringList{"Report 1"});
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 0);
        EXPECT_EQ(RowTexts(dialog), rows);
        EXPECT_FALSE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_EQ(Bytes(1), first);
    EXPECT_EQ(ReadBytes(File(QStringLiteral("Korvex12.KXR/inside"))), "kept");
    EXPECT_EQ(FilesInDir(), (QStringList{"Korvex11.KXR", "Korvex13.KXR", "Korvex14.KXR"}));
}

TEST_F(UndeletableReportTest, AReadOnlyDirectory)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser deletes files in a read-only directory";
    const QByteArray dir = QFile::encodeName(DirPath);
    DeleteReport2([&] { ASSERT_EQ(::chmod(dir.constData(), 0555), 0); },
                  QString::fromLocal8Bit(std::strerror(EACCES)));
    ::chmod(dir.constData(), 0755);
    EXPECT_TRUE(QFile::exists(File(QStringLiteral("Korvex12.KXR"))));
}

TEST_F(ReportCommandsTest, AForeignFileInTheWayOfARenameIsNeverReplaced)
{
    // GIVEN four saved reports, and another program that writes a report file 2 of its own
    // the moment ours is deleted
    SaveReports(4);
    const QByteArray first = Bytes(1);
    const QByteArray third = Bytes(3);
    const QByteArray fourth = Bytes(4);
    const QByteArray foreign = ReportBytes(QStringLiteral("Foreign"));
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        gForeignWriter = {QFile::encodeName(File(QStringLiteral("Korvex12.KXR"))), foreign};
        // WHEN the user deletes report 2
        MessageCapture messages(platform::mrYes);
        Click(Control(dialog, QStringLiteral("DeleteBtn")));
        EXPECT_TRUE(gForeignWriter.Path.isEmpty()) << "the foreign program never wrote";
        // THEN the user is told which file is in the way
        EXPECT_EQ(messages.Messages,
                  (QStringList{"Do you wish to delete\r\"Report 2\"",
                               QStringLiteral("The file '%1' is in the way of the report file "
                                              "'%2' and was left as it is. The renumbering "
                                              "stopped there.")
                                   .arg(File(QStringLiteral("Korvex12.KXR")),
                                        File(QStringLiteral("Korvex13.KXR")))}));
        // AND the dialog lists what is on disk now
        EXPECT_EQ(ListedNames(dialog),
                  (QStringList{"Report 1", "Foreign", "Report 3", "Report 4"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportNameCmb")), 0);
        EXPECT_TRUE(RowTexts(dialog).isEmpty());
        ExpectToolListsAsDialog(dialog);
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    gForeignWriter = {};
    // AND the foreign file and the files after it are as they were
    EXPECT_EQ(Bytes(1), first);
    EXPECT_EQ(Bytes(2), foreign);
    EXPECT_EQ(Bytes(3), third);
    EXPECT_EQ(Bytes(4), fourth);
}

// ---------------------------------------------------------------------------------------
// Sorting

TEST_F(ReportCommandsTest, SortFieldsOutsideTheReportTypeAreDroppedOnOk)
{
    // GIVEN a saved report of type Orders sorted by fields inside and outside it and by one
    // the component no longer has
    WriteBytes(File(QStringLiteral("Korvex11.KXR")),
               ReportBytes(QStringLiteral("Sorted"), "0=CUSTOMER.DB->CITY\r\n"
                                                     "1=ORDERS.DB->STATUS\r\n"
                                                     "2=ORDERS.DB->GONE\r\n"
                                                     "3=CUSTOMER.DB->NAME\r\n"));
    RunDialog([&](TKorvexDlg &dialog) {
        {
            MessageCapture messages;
            Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
            ASSERT_TRUE(messages.Messages.isEmpty()) << messages.Messages.first().toStdString();
        }
        ASSERT_EQ(Control<QComboBox>(dialog, QStringLiteral("ReportTypeCmb"))->currentText(),
                  QStringLiteral("Orders"));
        const QStringList sqlBefore = SqlLines(dialog);
        ModalScripts modal;
        modal.Expect("TSortDlg", [](platform::TForm &form) {
            auto &sortDlg = static_cast<TSortDlg &>(form);
            // THEN the sort dialog offers the fields of the report type it knows, and shows
            // the sort order inside it
            EXPECT_EQ(sortDlg.windowTitle(),
                      QStringLiteral("Choose which fields the report should be sorted by"));
            EXPECT_EQ(sortDlg.SrcLbl()->text(), QStringLiteral("A&vailable fields:"));
            EXPECT_EQ(sortDlg.DstLbl()->text(), QStringLiteral("&Selected fields:"));
            EXPECT_EQ(sortDlg.SrcList()->Texts(), QStringList{"Amount"});
            EXPECT_EQ(sortDlg.DstList()->Texts(), (QStringList{"Status", "Name"}));
            EXPECT_EQ(FieldNames(sortDlg.DstList()),
                      (QStringList{"ORDERS.DB->STATUS", "CUSTOMER.DB->NAME"}));
            EXPECT_TRUE(sortDlg.IncludeBtn()->isEnabled());
            EXPECT_TRUE(sortDlg.ExcludeBtn()->isEnabled());
            EXPECT_FALSE(sortDlg.UpBtn()->isEnabled());
            // WHEN the user puts Name first and confirms
            ClickItem(sortDlg.DstList(), QStringLiteral("Name"));
            Click(sortDlg.UpBtn());
            Click(sortDlg.OKBtn());
        });
        // (the Sorting button works from the SQL page too, which follows the new order)
        Click(Control(dialog, QStringLiteral("SortBtn")));
        EXPECT_EQ(dialog.Report()->SortFields(),
                  (QStringList{"CUSTOMER.DB->NAME", "ORDERS.DB->STATUS"}));
        const QStringList sqlAfter =
            Control<QPlainTextEdit>(dialog, QStringLiteral("SQLMemo"))->toPlainText().split(u'\n');
        EXPECT_NE(sqlAfter, sqlBefore);
        EXPECT_EQ(sqlAfter, SqlLines(dialog));
        ShowVisualPage(dialog);
        UnsetValuesAnswer goOn;
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    // AND the saved report has the new order, which the tool uses too
    const QByteArray saved = Bytes(1);
    EXPECT_TRUE(saved.endsWith("[ORDER BY]\r\n0=CUSTOMER.DB->NAME\r\n1=ORDERS.DB->STATUS\r\n"))
        << saved.toStdString();
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        ExpectToolSqlAsDialog(dialog);
    });
}

TEST_F(ReportCommandsTest, AReportTypeFieldTheComponentLacksIsNotOffered)
{
    // GIVEN report type Orders naming a field the component no longer has (the statement
    // names its columns by field name, so the SQL page can still show it)
    Korvex->SetDisplayLabels(false);
    TKXReportTypes types;
    types.Assign(*Korvex->ReportTypes());
    types.Items(1)->Fields().insert(1, QStringLiteral("ORDERS.DB->GONE"));
    Korvex->SetReportTypes(types);
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportTypeCmb"), 1);
        ModalScripts modal;
        modal.Expect("TSortDlg", [](platform::TForm &form) {
            auto &sortDlg = static_cast<TSortDlg &>(form);
            // THEN the sort dialog offers the other fields only
            EXPECT_EQ(FieldNames(sortDlg.SrcList()),
                      (QStringList{"ORDERS.DB->AMOUNT", "CUSTOMER.DB->NAME", "ORDERS.DB->STATUS"}));
            EXPECT_TRUE(sortDlg.DstList()->Texts().isEmpty());
            SelectItems(sortDlg.SrcList(), {QStringLiteral("Status"), QStringLiteral("Amount")});
            Click(sortDlg.IncludeBtn());
            Click(sortDlg.OKBtn());
        });
        MessageCapture messages;
        Click(Control(dialog, QStringLiteral("SortBtn")));
        EXPECT_TRUE(messages.Messages.isEmpty());
        EXPECT_EQ(dialog.Report()->SortFields(),
                  (QStringList{"ORDERS.DB->AMOUNT", "ORDERS.DB->STATUS"}));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

TEST_F(ReportCommandsTest, SortingCancelledKeepsTheOrder)
{
    WriteBytes(File(QStringLiteral("Korvex11.KXR")),
               ReportBytes(QStringLiteral("Sorted"), "0=ORDERS.DB->AMOUNT\r\n"
                                                     "1=CUSTOMER.DB->NAME\r\n"));
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        ModalScripts modal;
        modal.Expect("TSortDlg", [](platform::TForm &form) {
            auto &sortDlg = static_cast<TSortDlg &>(form);
            Click(sortDlg.ExAllBtn());
            EXPECT_EQ(sortDlg.DstList()->count(), 0);
            Click(sortDlg.CancelBtn());
        });
        Click(Control(dialog, QStringLiteral("SortBtn")));
        EXPECT_EQ(dialog.Report()->SortFields(),
                  (QStringList{"ORDERS.DB->AMOUNT", "CUSTOMER.DB->NAME"}));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

// ---------------------------------------------------------------------------------------
// Fields

class CustomReportTypesTest : public ReportCommandsTest
{
public:
    void SetUp() override
    {
        ReportCommandsTest::SetUp();
        Korvex->SetCustomReportTypes(true);
        TKXReportTypes custom;
        TKXReportType *mine = custom.Add();
        mine->SetName(QStringLiteral("Mine"));
        mine->Fields() << QStringLiteral("CUSTOMER.DB->CITY");
        SaveCustomReportTypes(custom, *Korvex);
        RtyBefore = ReadBytes(RtyFile());
        ASSERT_FALSE(RtyBefore.isEmpty());
    }

    QByteArray RtyBefore;
};

TEST_F(CustomReportTypesTest, FieldsConfirmedRewritesTheFileAndRebuildsTheCombo)
{
    RunDialog([&](TKorvexDlg &dialog) {
        // GIVEN the design-time types and the custom one, with Orders chosen
        ASSERT_EQ(ComboItems(dialog, QStringLiteral("ReportTypeCmb")),
                  (QStringList{"Overview", "Orders", "Mine"}));
        Pick(dialog, QStringLiteral("ReportTypeCmb"), 1);
        ModalScripts modal;
        modal.Expect("TReportTypesDlg", [](platform::TForm &form) {
            auto &typesDlg = static_cast<TReportTypesDlg &>(form);
            // THEN the dialog lists the custom types only, by display label
            EXPECT_EQ(typesDlg.windowTitle(), QStringLiteral("Make Report Types"));
            EXPECT_EQ(typesDlg.ReportTypesLbx()->Texts(), QStringList{"Mine"});
            EXPECT_EQ(typesDlg.DstList()->Texts(), QStringList{"City"});
            // WHEN the user adds "Amounts" with the field Amount and confirms
            Click(typesDlg.AddBtn());
            Retype(typesDlg.ReportNameEdt(), QStringLiteral("Amounts"));
            ClickItem(typesDlg.SrcList(), QStringLiteral("Amount"));
            Click(typesDlg.IncludeBtn());
            Click(typesDlg.OKBtn());
        });
        Click(Control(dialog, QStringLiteral("FieldsBtn")));

        // THEN the file holds exactly the dialog's types
        TKXReportTypes stored;
        GetCustomReportTypes(stored, *Korvex);
        ASSERT_EQ(stored.Count(), 2);
        EXPECT_EQ(stored.Items(0)->Name(), QStringLiteral("Mine"));
        EXPECT_EQ(stored.Items(0)->Fields(), QStringList{"CUSTOMER.DB->CITY"});
        EXPECT_EQ(stored.Items(1)->Name(), QStringLiteral("Amounts"));
        EXPECT_EQ(stored.Items(1)->Fields(), QStringList{"ORDERS.DB->AMOUNT"});
        // AND the combo is rebuilt with the report's type, still there, chosen and used
        EXPECT_EQ(ComboItems(dialog, QStringLiteral("ReportTypeCmb")),
                  (QStringList{"Overview", "Orders", "Mine", "Amounts"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportTypeCmb")), 1);
        ASSERT_NE(dialog.Report()->RepType(), nullptr);
        EXPECT_EQ(dialog.Report()->RepType()->Name(), QStringLiteral("Orders"));
        EXPECT_TRUE(Control(dialog, QStringLiteral("SortBtn"))->isEnabled());

        // AND a report of the new type, once saved, reads back through the tool
        Pick(dialog, QStringLiteral("ReportTypeCmb"), 3);
        ModalScripts names;
        names.Expect("TNameDlg", [](platform::TForm &form) {
            auto &nameDlg = static_cast<TNameDlg &>(form);
            Type(nameDlg.Edit(), QStringLiteral("By amount"));
            Click(nameDlg.OKBtn());
        });
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        EXPECT_TRUE(SqlLines(dialog).join(u'\n').contains(QStringLiteral("\"AMOUNT\"")));
        ExpectToolListsAsDialog(dialog);
        ExpectToolSqlAsDialog(dialog);
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

// A report type name in any script: the report types dialog takes it, the custom report
// types file becomes UTF-8, and a report of that type reads back through the tool.
TEST_F(CustomReportTypesTest, AReportTypeNameInAnyScriptIsSaved)
{
    for (const TScriptSample &s : ScriptSamples()) {
        SCOPED_TRACE(s.What);
        TempDir caseDir;
        UseDir(caseDir.Path());
        MessageCapture messages;
        RunDialog([&](TKorvexDlg &dialog) {
            // GIVEN the report types dialog, WHEN the user adds a type named in the script
            ModalScripts modal;
            modal.Expect("TReportTypesDlg", [&](platform::TForm &form) {
                auto &typesDlg = static_cast<TReportTypesDlg &>(form);
                Click(typesDlg.AddBtn());
                Retype(typesDlg.ReportNameEdt(), s.Name);
                EXPECT_EQ(typesDlg.ReportTypesLbx()->Texts(), QStringList{s.Name});
                ClickItem(typesDlg.SrcList(), QStringLiteral("Amount"));
                Click(typesDlg.IncludeBtn());
                Click(typesDlg.OKBtn());
            });
            Click(Control(dialog, QStringLiteral("FieldsBtn")));

            // THEN the file is UTF-8 and holds it, and the combo offers it
            EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'\n').toStdString();
            const QByteArray rty = ReadBytes(RtyFile());
            EXPECT_TRUE(rty.startsWith("\xEF\xBB\xBF[MISC]\r\n"));
            EXPECT_TRUE(rty.contains("[ReportType 0]\r\nName=" + s.Name.toUtf8()
                                     + "\r\n0=ORDERS.DB->AMOUNT\r\n"));
            EXPECT_EQ(ComboItems(dialog, QStringLiteral("ReportTypeCmb")),
                      (QStringList{"Overview", "Orders", s.Name}));

            // AND a report of that type, once saved, reads back through the tool
            Pick(dialog, QStringLiteral("ReportTypeCmb"), 2);
            ModalScripts names;
            names.Expect("TNameDlg", [](platform::TForm &form) {
                auto &nameDlg = static_cast<TNameDlg &>(form);
                Type(nameDlg.Edit(), QStringLiteral("By amount"));
                Click(nameDlg.OKBtn());
            });
            Click(Control(dialog, QStringLiteral("SaveBtn")));
            EXPECT_TRUE(Bytes(1).contains("\r\nReportType=" + s.Name.toUtf8() + "\r\n"));
            EXPECT_TRUE(SqlLines(dialog).join(u'\n').contains(QStringLiteral("\"AMOUNT\"")));
            ExpectToolSqlAsDialog(dialog);
            Click(Control(dialog, QStringLiteral("CancelBtn")));
        });
        Korvex->SetActiveReport(QStringLiteral("By amount"));
        EXPECT_TRUE(Korvex->SQL().join(u'\n').contains(QStringLiteral("\"AMOUNT\"")));
    }
}

TEST_F(CustomReportTypesTest, AReportTypeThatGoesInFieldsGivesWayToTheFirst)
{
    RunDialog([&](TKorvexDlg &dialog) {
        // GIVEN the custom type "Mine" chosen
        Pick(dialog, QStringLiteral("ReportTypeCmb"), 2);
        ModalScripts modal;
        modal.Expect("TReportTypesDlg", [](platform::TForm &form) {
            auto &typesDlg = static_cast<TReportTypesDlg &>(form);
            // WHEN it is renamed and confirmed
            Retype(typesDlg.ReportNameEdt(), QStringLiteral("Yours"));
            Click(typesDlg.OKBtn());
        });
        Click(Control(dialog, QStringLiteral("FieldsBtn")));
        // THEN the report takes the first type, there being none of its name
        EXPECT_EQ(ComboItems(dialog, QStringLiteral("ReportTypeCmb")),
                  (QStringList{"Overview", "Orders", "Yours"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportTypeCmb")), 0);
        ASSERT_NE(dialog.Report()->RepType(), nullptr);
        EXPECT_EQ(dialog.Report()->RepType()->Name(), QStringLiteral("Overview"));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

TEST_F(CustomReportTypesTest, FieldsCancelledChangesNothing)
{
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportTypeCmb"), 2);
        const TKXReportType *inUse = dialog.Report()->RepType();
        ModalScripts modal;
        modal.Expect("TReportTypesDlg", [](platform::TForm &form) {
            auto &typesDlg = static_cast<TReportTypesDlg &>(form);
            Click(typesDlg.AddBtn());
            Click(typesDlg.IncAllBtn());
            Click(typesDlg.CancelBtn());
        });
        Click(Control(dialog, QStringLiteral("FieldsBtn")));
        EXPECT_EQ(ComboItems(dialog, QStringLiteral("ReportTypeCmb")),
                  (QStringList{"Overview", "Orders", "Mine"}));
        EXPECT_EQ(Selected(dialog, QStringLiteral("ReportTypeCmb")), 2);
        EXPECT_EQ(dialog.Report()->RepType(), inUse);
        EXPECT_TRUE(Control(dialog, QStringLiteral("SortBtn"))->isEnabled());
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_EQ(ReadBytes(RtyFile()), RtyBefore);
}

TEST_F(CustomReportTypesTest, DeletingTheLastTypeDisablesSorting)
{
    // GIVEN no design-time report types: the custom one is all there is
    Korvex->SetReportTypes(TKXReportTypes());
    RunDialog([&](TKorvexDlg &dialog) {
        ASSERT_EQ(ComboItems(dialog, QStringLiteral("ReportTypeCmb")), QStringList{"Mine"});
        ASSERT_TRUE(Control(dialog, QStringLiteral("SortBtn"))->isEnabled());
        ModalScripts modal;
        modal.Expect("TReportTypesDlg", [](platform::TForm &form) {
            auto &typesDlg = static_cast<TReportTypesDlg &>(form);
            MessageCapture messages(platform::mrYes);
            Click(typesDlg.DeleteBtn());
            EXPECT_EQ(typesDlg.ReportTypesLbx()->count(), 0);
            Click(typesDlg.OKBtn());
        });
        // WHEN the user deletes it and confirms
        Click(Control(dialog, QStringLiteral("FieldsBtn")));
        // THEN there is no report type left, and nothing to sort by
        EXPECT_TRUE(ComboItems(dialog, QStringLiteral("ReportTypeCmb")).isEmpty());
        EXPECT_EQ(dialog.Report()->RepType(), nullptr);
        EXPECT_FALSE(Control(dialog, QStringLiteral("SortBtn"))->isEnabled());
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    TKXReportTypes stored;
    GetCustomReportTypes(stored, *Korvex);
    EXPECT_EQ(stored.Count(), 0);
}

// ---------------------------------------------------------------------------------------
// What every command's dialog shares

TEST_F(CustomReportTypesTest, SubDialogsCarryTheGlyphsWhenGlyphsIsOnAndAreFreed)
{
    struct Command
    {
        const char *button;
        QByteArray dialogClass;
    };
    const Command commands[] = {
        {"SaveBtn", "TNameDlg"}, {"SortBtn", "TSortDlg"}, {"FieldsBtn", "TReportTypesDlg"}};
    for (const bool glyphs : {true, false}) {
        SCOPED_TRACE(glyphs ? "Glyphs on" : "Glyphs off");
        Korvex->SetGlyphs(glyphs);
        RunDialog([&](TKorvexDlg &dialog) {
            for (const Command &command : commands) {
                SCOPED_TRACE(command.button);
                ModalScripts modal;
                modal.Expect(command.dialogClass, [&](platform::TForm &form) {
                    auto *ok = Control<QPushButton>(form, QStringLiteral("OKBtn"));
                    auto *cancel = Control<QPushButton>(form, QStringLiteral("CancelBtn"));
                    EXPECT_EQ(!ok->icon().isNull(), glyphs);
                    EXPECT_EQ(!cancel->icon().isNull(), glyphs);
                    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
                    EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
                    Click(cancel);
                });
                Click(Control(dialog, QLatin1String(command.button)));
                EXPECT_TRUE(SubDialogsAlive().isEmpty())
                    << SubDialogsAlive().join(u',').toStdString();
            }
            Click(Control(dialog, QStringLiteral("CancelBtn")));
        });
    }
    EXPECT_EQ(ReadBytes(RtyFile()), RtyBefore);
    EXPECT_EQ(FilesInDir(), QStringList{"Korvex1.RTY"});
}

} // namespace
