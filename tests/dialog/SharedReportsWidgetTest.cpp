// The selection dialog on a report directory that other users change while it is open:
// they save, delete and end in the middle of a delete in processes of their own, and the
// dialog's Save, Delete and OK must neither lose nor overwrite nor hide their reports.

#include "core/KXReportTypes.h"
#include "dialog/NameDlg.h"
#include "dialog/SaveQuestionDlg.h"
#include "dialog/ReportTypesDlg.h"
#include "report/CustomReportTypes.h"

#include "DialogDriver.h"
#include "DialogUser.h"
#include "ReportUsers.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace korvex;
using namespace korvex::test;

namespace {

// Another program that writes its own unsaved selection right after this one wrote its own.
struct UnsavedWriter
{
    QByteArray Path;
    std::function<void()> Write;
};
UnsavedWriter gUnsavedWriter;

} // namespace

// Every rename of the process passes here; an armed writer runs right after the rename onto
// its path.
extern "C" __attribute__((visibility("default"))) int rename(const char *from,
                                                             const char *to) noexcept
{
    using Rename = int (*)(const char *, const char *);
    static const auto realRename = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const int result = realRename(from, to);
    if (result == 0 && !gUnsavedWriter.Path.isEmpty() && gUnsavedWriter.Path == to) {
        gUnsavedWriter.Path.clear();
        gUnsavedWriter.Write();
    }
    return result;
}

namespace {

const QString kChanged =
    QStringLiteral("Another user has changed the saved reports; the list is brought up to date");

QStringList ListedNames(QWidget &dialog)
{
    auto *combo = Control<QComboBox>(dialog, QStringLiteral("ReportNameCmb"));
    QStringList names;
    for (int i = 1; i < combo->count(); ++i)
        names << combo->itemText(i);
    return names;
}

int Selected(QWidget &dialog)
{
    return Control<QComboBox>(dialog, QStringLiteral("ReportNameCmb"))->currentIndex();
}

// Records every message box; a confirmation runs what another user does while the box is
// open, then is answered Yes.
class MessageScript
{
public:
    MessageScript()
    {
        FServices.Message = [this](const platform::TMessage &m) {
            Messages << m.Text;
            if (m.Type == platform::TMsgDlgType::Confirmation) {
                if (WhileConfirming)
                    std::exchange(WhileConfirming, {})();
                return int(platform::mrYes);
            }
            return platform::FirstButtonResult(m.Buttons);
        };
    }
    MessageScript(const MessageScript &) = delete;
    MessageScript &operator=(const MessageScript &) = delete;

    QStringList Messages;
    std::function<void()> WhileConfirming;

private:
    platform::TScopedServices FServices;
};

// Answers the name dialog with name; before, another user may act.
void AnswerName(ModalScripts &modal, const QString &name, std::function<void()> meanwhile = {})
{
    modal.Expect("TNameDlg", [=](platform::TForm &form) {
        auto &nameDlg = static_cast<TNameDlg &>(form);
        nameDlg.Edit()->selectAll();
        Type(nameDlg.Edit(), name);
        if (meanwhile)
            meanwhile();
        Click(nameDlg.OKBtn());
    });
}

// Answers the question of a saved report saved under another name: it is renamed.
void AnswerRename(ModalScripts &modal)
{
    modal.Expect("TSaveQuestionDlg", [](platform::TForm &form) {
        Click(static_cast<TSaveQuestionDlg &>(form).RenameBtn());
    });
}

class SharedReportsTest : public DialogFixture
{
public:
    // Reports R1..Rcount; report n selects the customers named vn.
    void SaveReports(int count)
    {
        for (int n = 1; n <= count; ++n) {
            WriteBytes(File(Korvex->ReportFileName(n)),
                       ReportUserBytes(QStringLiteral("R%1").arg(n), QStringLiteral("v%1").arg(n)));
        }
    }
    QByteArray Bytes(int number) const { return ReadBytes(File(Korvex->ReportFileName(number))); }
    // number -> report name, for every numbered file of the directory.
    QStringList NamesOnDisk() const
    {
        QStringList names;
        for (int n = 1; QFileInfo::exists(File(Korvex->ReportFileName(n))); ++n) {
            const QByteArray bytes = Bytes(n);
            const qsizetype at = bytes.indexOf("Name=");
            names << QString::fromLatin1(bytes.mid(at + 5, bytes.indexOf('\r', at) - at - 5));
        }
        return names;
    }
    QString Other(const QStringList &command) { return UserDoes(DirPath, command); }
};

// ---------------------------------------------------------------------------------------
// Save, OK and Delete while another user changes the list

TEST_F(SharedReportsTest, TwoNewReportsSavedAtOnceAreBothKept)
{
    // GIVEN the dialog listing two reports, and another user who saves a new report while
    // this one types its name
    SaveReports(2);
    RunDialog([&](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        ModalScripts modal;
        AnswerName(modal, QStringLiteral("Mine"), [&] {
            EXPECT_EQ(Other({QStringLiteral("save-new"), QStringLiteral("Theirs"), QStringLiteral("t")}),
                      QStringLiteral("done 3"));
        });
        // WHEN this user saves the new report
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        // THEN it takes the next free number and the list shows both new reports
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", "R2", "Theirs", "Mine"}));
        EXPECT_EQ(Selected(dialog), 4);
        EXPECT_TRUE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_EQ(NamesOnDisk(), (QStringList{"R1", "R2", "Theirs", "Mine"}));
    EXPECT_EQ(Bytes(3), ReportUserBytes(QStringLiteral("Theirs"), QStringLiteral("t")));
}

TEST_F(SharedReportsTest, OkOrSaveAfterAnotherUsersDeleteOverwritesNoOtherReport)
{
    struct Case
    {
        const char *Title;
        std::function<void(TKorvexDlg &)> Save;
    };
    const Case cases[] = {
        {"OK", [](TKorvexDlg &d) { Click(Control(d, QStringLiteral("OKBtn"))); }},
        {"Save under its name",
         [](TKorvexDlg &d) {
             ModalScripts modal;
             AnswerName(modal, QStringLiteral("R3"));
             Click(Control(d, QStringLiteral("SaveBtn")));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Title);
        TempDir caseDir;
        UseDir(caseDir.Path());
        // GIVEN reports 1 to 5 with "R3" chosen and edited
        SaveReports(5);
        const QByteArray fourth = Bytes(4);
        const QByteArray fifth = Bytes(5);
        MessageScript messages;
        const bool ok = RunDialog([&](TKorvexDlg &dialog) {
            Pick(dialog, QStringLiteral("ReportNameCmb"), 3);
            StartMenu(dialog, QStringLiteral("New criterion"));
            const QStringList rows = RowTexts(dialog);
            // AND another user deletes "R2", so that file 3 now holds R4
            EXPECT_EQ(Other({QStringLiteral("delete"), QStringLiteral("R2")}), QStringLiteral("done 0"));

            // WHEN this user saves (meaning the new criterion without a value)
            UnsetValuesAnswer goOn;
            c.Save(dialog);
            // THEN nothing is written, the user is told, the list is read again with R3
            // chosen at its new number, and the rows stay
            EXPECT_EQ(messages.Messages, QStringList{kChanged});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(NamesOnDisk(), (QStringList{"R1", "R3", "R4", "R5"}));
            EXPECT_EQ(Bytes(3), fourth);
            EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", "R3", "R4", "R5"}));
            EXPECT_EQ(Selected(dialog), 2);
            EXPECT_EQ(RowTexts(dialog), rows);
            EXPECT_TRUE(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled());

            // AND OK now saves R3 where it is
            Click(Control(dialog, QStringLiteral("OKBtn")));
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_TRUE(ok);
        EXPECT_EQ(messages.Messages, QStringList{kChanged});
        EXPECT_EQ(NamesOnDisk(), (QStringList{"R1", "R3", "R4", "R5"}));
        EXPECT_TRUE(Bytes(2).contains("#1:__")) << "the new criterion";
        EXPECT_EQ(Bytes(3), fourth);
        EXPECT_EQ(Bytes(4), fifth);
        EXPECT_EQ(Korvex->ActiveReport(), QStringLiteral("R3"));
    }
}

TEST_F(SharedReportsTest, DeleteAfterAnotherUsersDeleteDeletesNoOtherReport)
{
    // GIVEN reports 1 to 5 with "R4" chosen
    SaveReports(5);
    const QByteArray fifth = Bytes(5);
    MessageScript messages;
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 4);
        const QStringList rows = RowTexts(dialog);
        // WHEN the user deletes it, and another user deletes "R2" while the question is open
        messages.WhileConfirming = [&] {
            EXPECT_EQ(Other({QStringLiteral("delete"), QStringLiteral("R2")}), QStringLiteral("done 0"));
        };
        Click(Control(dialog, QStringLiteral("DeleteBtn")));
        // THEN nothing is deleted: R5, now at number 4, is still there
        EXPECT_EQ(messages.Messages, (QStringList{"Do you wish to delete\r\"R4\"", kChanged}));
        EXPECT_EQ(NamesOnDisk(), (QStringList{"R1", "R3", "R4", "R5"}));
        EXPECT_EQ(Bytes(4), fifth);
        // AND the list is up to date, with R4 still chosen and its rows shown
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", "R3", "R4", "R5"}));
        EXPECT_EQ(Selected(dialog), 3);
        EXPECT_EQ(RowTexts(dialog), rows);

        // WHEN the user deletes it again THEN R4 goes, and only R4
        messages.Messages.clear();
        Click(Control(dialog, QStringLiteral("DeleteBtn")));
        EXPECT_EQ(messages.Messages, QStringList{"Do you wish to delete\r\"R4\""});
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", "R3", "R5"}));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_EQ(NamesOnDisk(), (QStringList{"R1", "R3", "R5"}));
    EXPECT_EQ(Bytes(3), fifth);
}

TEST_F(SharedReportsTest, ANewReportSavedAfterAnotherUsersDeleteIsListedAndActivates)
{
    // GIVEN the dialog listing five reports, of which another user then deletes one
    SaveReports(5);
    MessageScript messages;
    const bool ok = RunDialog([&](TKorvexDlg &dialog) {
        ASSERT_EQ(ListedNames(dialog).size(), 5);
        EXPECT_EQ(Other({QStringLiteral("delete"), QStringLiteral("R2")}), QStringLiteral("done 0"));
        StartMenu(dialog, QStringLiteral("New criterion"));
        ModalScripts modal;
        AnswerName(modal, QStringLiteral("Mine"));
        // WHEN this user saves a new report
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        // THEN it follows the four left, without a gap
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", "R3", "R4", "R5", "Mine"}));
        EXPECT_EQ(Selected(dialog), 5);
        // AND OK makes it the active report
        UnsetValuesAnswer goOn;
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'\n').toStdString();
    EXPECT_EQ(NamesOnDisk(), (QStringList{"R1", "R3", "R4", "R5", "Mine"}));
    EXPECT_EQ(Korvex->ActiveReport(), QStringLiteral("Mine"));
    EXPECT_FALSE(Korvex->SQL().isEmpty());
}

TEST_F(SharedReportsTest, ADeleteKilledHalfwayIsFinishedByTheDialogsNextChange)
{
    // GIVEN another user's delete of R2 of 6, killed after two of its renames
    SaveReports(6);
    // (the lock, the journal, the delete of file 2, the renames 3 -> 2 and 4 -> 3)
    const UserRun killed = RunUser(DirPath, {QStringLiteral("delete"), QStringLiteral("R2")}, 5);
    ASSERT_TRUE(killed.Killed);
    ASSERT_FALSE(QFileInfo::exists(File(Korvex->ReportFileName(4))));
    RunDialog([&](TKorvexDlg &dialog) {
        // THEN the dialog lists every report left
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", "R3", "R4", "R5", "R6"}));
        Pick(dialog, QStringLiteral("ReportNameCmb"), 5);
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to v6"});
        // AND its next save finishes the renumbering first
        Pick(dialog, QStringLiteral("ReportNameCmb"), 0);
        ModalScripts modal;
        AnswerName(modal, QStringLiteral("Mine"));
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", "R3", "R4", "R5", "R6", "Mine"}));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_EQ(NamesOnDisk(), (QStringList{"R1", "R3", "R4", "R5", "R6", "Mine"}));
    EXPECT_EQ(QDir(DirPath).entryList(QDir::Hidden | QDir::Files | QDir::System),
              (QStringList{".Korvex1.lock", "Korvex11.KXR", "Korvex12.KXR", "Korvex13.KXR",
                           "Korvex14.KXR", "Korvex15.KXR", "Korvex16.KXR"}));
}

TEST_F(SharedReportsTest, OkOnTheUnsavedSelectionActivatesItWhateverAnotherUserWritesThen)
{
    // GIVEN another user who writes an unsaved selection of its own right after this one
    const QString unsaved = File(Korvex->NewReportFileName());
    gUnsavedWriter = {QFile::encodeName(unsaved), [&] {
                          EXPECT_EQ(Other({QStringLiteral("write-unsaved"), QStringLiteral("Theirs")}),
                                    QStringLiteral("done 0"));
                      }};
    // WHEN this user selects the customers named Mine and presses OK
    const bool ok = RunDialog([&](TKorvexDlg &dialog) {
        StartMenu(dialog, QStringLiteral("New criterion"));
        EnterValue(dialog, 0, QStringLiteral("ValueLbl"), QStringLiteral("Mine"));
        ASSERT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to Mine"});
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    ASSERT_TRUE(gUnsavedWriter.Path.isEmpty()) << "the other user never wrote";
    gUnsavedWriter = {};
    // THEN the active report is this user's selection, although the file now holds the other's
    EXPECT_TRUE(ok);
    EXPECT_EQ(Korvex->ActiveReport(), QStringLiteral("[NEW REPORT]"));
    const QString sql = Korvex->SQL().join(u'\n');
    EXPECT_TRUE(sql.contains(QStringLiteral("'Mine'"))) << sql.toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("'Theirs'"))) << sql.toStdString();
    EXPECT_EQ(ReportUserValue(ReadBytes(unsaved)), QStringLiteral("Theirs"));
    // AND it is the statement its file would give
    EXPECT_EQ(Other({QStringLiteral("write-unsaved"), QStringLiteral("Mine")}), QStringLiteral("done 0"));
    QStringList fromFile;
    Korvex->GetReport(Korvex->NewReportFileName(), fromFile);
    EXPECT_EQ(Korvex->SQL(), fromFile);
}

TEST_F(SharedReportsTest, ALockKeptByAnotherProgramGivesAClearErrorAndSavesNothing)
{
    SaveReports(1);
    const std::unique_ptr<QProcess> holder = StartUser(DirPath, {QStringLiteral("hold-lock")});
    ASSERT_TRUE(holder->waitForReadyRead(30000));
    MessageScript messages;
    RunDialog([&](TKorvexDlg &dialog) {
        ModalScripts modal;
        AnswerName(modal, QStringLiteral("Mine"));
        // WHEN the user saves while another program keeps the lock
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        // THEN after a few seconds the user is told, nothing is saved, the dialog goes on
        EXPECT_EQ(messages.Messages,
                  QStringList{QStringLiteral(
                                  "The saved reports in '%1' are being changed by another "
                                  "program, which has held their lock '%1.Korvex1.lock' for "
                                  "over 5 seconds. Nothing was changed; please try again.")
                                  .arg(DirPath)});
        EXPECT_EQ(ListedNames(dialog), QStringList{"R1"});
        EXPECT_EQ(Selected(dialog), 0);
        holder->closeWriteChannel();
        Finish(*holder);
        AnswerName(modal, QStringLiteral("Mine"));
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", "Mine"}));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
}

// ---------------------------------------------------------------------------------------
// Names

TEST_F(SharedReportsTest, ANameAnotherReportHasIsRefusedWhateverItsLetterCase)
{
    WriteBytes(File(Korvex->ReportFileName(1)), ReportUserBytes(QStringLiteral("Sales"), QStringLiteral("s")));
    WriteBytes(File(Korvex->ReportFileName(2)), ReportUserBytes(QStringLiteral("Other"), QStringLiteral("o")));
    const QString refused = QStringLiteral("A saved report is already called \"%1\" (names are "
                                           "compared without regard to letter case). Please "
                                           "choose another name.");
    RunDialog([&](TKorvexDlg &dialog) {
        // GIVEN a new report WHEN the user names it SALES THEN the name dialog says why it
        // stays open, and a name of its own is taken
        MessageScript messages;
        {
            ModalScripts modal;
            modal.Expect("TNameDlg", [&](platform::TForm &form) {
                auto &nameDlg = static_cast<TNameDlg &>(form);
                Type(nameDlg.Edit(), QStringLiteral("SALES"));
                Click(nameDlg.OKBtn());
                EXPECT_TRUE(nameDlg.isVisible());
                EXPECT_EQ(messages.Messages, QStringList{refused.arg(QStringLiteral("SALES"))});
                nameDlg.Edit()->selectAll();
                Type(nameDlg.Edit(), QStringLiteral("Sales 2"));
                Click(nameDlg.OKBtn());
                EXPECT_FALSE(nameDlg.isVisible());
            });
            Click(Control(dialog, QStringLiteral("SaveBtn")));
        }
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Sales", "Other", "Sales 2"}));

        // GIVEN report "Other" WHEN it is renamed to "sales" THEN that is refused; its own
        // name in other letters is not another report's
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        messages.Messages.clear();
        {
            ModalScripts modal;
            modal.Expect("TNameDlg", [&](platform::TForm &form) {
                auto &nameDlg = static_cast<TNameDlg &>(form);
                nameDlg.Edit()->selectAll();
                Type(nameDlg.Edit(), QStringLiteral("sales"));
                Click(nameDlg.OKBtn());
                EXPECT_TRUE(nameDlg.isVisible());
                nameDlg.Edit()->selectAll();
                Type(nameDlg.Edit(), QStringLiteral("OTHER"));
                Click(nameDlg.OKBtn());
                EXPECT_FALSE(nameDlg.isVisible());
            });
            AnswerRename(modal);
            Click(Control(dialog, QStringLiteral("SaveBtn")));
        }
        EXPECT_EQ(messages.Messages, QStringList{refused.arg(QStringLiteral("sales"))});
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Sales", "OTHER", "Sales 2"}));

        // WHEN another user saves "BUDGET" after the name dialog took "Budget" THEN this
        // user is told, and nothing is saved
        Pick(dialog, QStringLiteral("ReportNameCmb"), 0);
        messages.Messages.clear();
        {
            ModalScripts modal;
            AnswerName(modal, QStringLiteral("Budget"), [&] {
                Other({QStringLiteral("save-new"), QStringLiteral("BUDGET"), QStringLiteral("b")});
            });
            Click(Control(dialog, QStringLiteral("SaveBtn")));
        }
        EXPECT_EQ(messages.Messages, QStringList{refused.arg(QStringLiteral("Budget"))});
        EXPECT_EQ(ListedNames(dialog), (QStringList{"Sales", "OTHER", "Sales 2", "BUDGET"}));
        EXPECT_EQ(Selected(dialog), 0);

        // AND a rename refused so keeps the report's name, also when OK saves it then
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        messages.Messages.clear();
        {
            ModalScripts modal;
            AnswerName(modal, QStringLiteral("Plan"), [&] {
                Other({QStringLiteral("save-new"), QStringLiteral("PLAN"), QStringLiteral("p")});
            });
            AnswerRename(modal);
            Click(Control(dialog, QStringLiteral("SaveBtn")));
        }
        EXPECT_EQ(messages.Messages, QStringList{refused.arg(QStringLiteral("Plan"))});
        EXPECT_EQ(Selected(dialog), 2);
        Click(Control(dialog, QStringLiteral("OKBtn")));
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(NamesOnDisk(), (QStringList{"Sales", "OTHER", "Sales 2", "BUDGET", "PLAN"}));
    EXPECT_EQ(Korvex->ActiveReport(), QStringLiteral("OTHER"));
}

// ---------------------------------------------------------------------------------------
// Links and files that cannot be read

TEST_F(SharedReportsTest, ALinkToNowhereIsListedAndNeverWrittenThrough)
{
    // GIVEN two reports and, as report 3, a link to a file that does not exist
    SaveReports(2);
    TempDir elsewhere;
    const QString target = elsewhere.File(QStringLiteral("created.KXR"));
    const QString link = File(Korvex->ReportFileName(3));
    ASSERT_TRUE(QFile::link(target, link));
    MessageScript messages;
    RunDialog([&](TKorvexDlg &dialog) {
        // THEN the link is listed under its path
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", "R2", link}));
        StartMenu(dialog, QStringLiteral("New criterion"));
        ModalScripts modal;
        AnswerName(modal, QStringLiteral("Mine"));
        // WHEN the user saves a new report THEN it goes after the link, and the user is told
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", "R2", link, "Mine"}));
        EXPECT_EQ(Selected(dialog), 4);
        EXPECT_EQ(messages.Messages,
                  QStringList{QStringLiteral("'%1' is a symbolic link to a file that does not "
                                             "exist; it keeps its number, and the new report "
                                             "took a later one.")
                                  .arg(link)});
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    // AND nothing was written through the link
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(Bytes(4).contains("Name=Mine\r\n"));
}

TEST_F(SharedReportsTest, AReportThatIsALinkIsReadButNeverSavedThrough)
{
    // GIVEN report 1 a link to a report kept elsewhere
    TempDir elsewhere;
    const QString target = elsewhere.File(QStringLiteral("kept.KXR"));
    const QByteArray kept = ReportUserBytes(QStringLiteral("Kept"), QStringLiteral("k"));
    WriteBytes(target, kept);
    const QString link = File(Korvex->ReportFileName(1));
    ASSERT_TRUE(QFile::link(target, link));
    MessageScript messages;
    RunDialog([&](TKorvexDlg &dialog) {
        Pick(dialog, QStringLiteral("ReportNameCmb"), 1);
        EXPECT_EQ(RowTexts(dialog), QStringList{"0 Name is equal to k"});
        StartMenu(dialog, QStringLiteral("New criterion"));
        // WHEN the user presses OK THEN the dialog says why it cannot save, and stays
        UnsetValuesAnswer goOn;
        Click(Control(dialog, QStringLiteral("OKBtn")));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages.Messages,
                  QStringList{QStringLiteral("Cannot save the file '%1': it is a symbolic link, "
                                             "and a link is never written through")
                                  .arg(link)});
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    EXPECT_EQ(ReadBytes(target), kept);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

struct UnreadableCase
{
    const char *Title;
    void (*Make)(const QString &path);
    QString Message; // "<path>": the file's path
    bool NeedsUser;  // the superuser reads every file
    // A file read but holding no report stays chosen, so that Delete can remove it; one that
    // cannot be read at all is no report to delete.
    bool Corrupt = false;
};

class UnreadableReportTest : public SharedReportsTest,
                             public ::testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(UnreadableReportTest, TheDialogOpensWholeAndTheFileFailsOnlyWhenChosen)
{
    const UnreadableCase &c = GetParam();
    if (c.NeedsUser && ::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    // GIVEN report 2 of 3 a file that cannot be read
    SaveReports(3);
    const QString path = File(Korvex->ReportFileName(2));
    QFile::remove(path);
    c.Make(path);
    MessageScript messages;
    const bool ok = RunDialog([&](TKorvexDlg &dialog) {
        // THEN the dialog opens without a word, listing it under its path
        EXPECT_TRUE(messages.Messages.isEmpty()) << messages.Messages.join(u'\n').toStdString();
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", path, "R3"}));
        // WHEN the user chooses it THEN its error is shown and the choice goes back, unless
        // it can be deleted
        Pick(dialog, QStringLiteral("ReportNameCmb"), 2);
        EXPECT_EQ(messages.Messages, QStringList{QString(c.Message).replace(QStringLiteral("<path>"), path)});
        EXPECT_EQ(Selected(dialog), c.Corrupt ? 2 : 0);
        EXPECT_EQ(Control(dialog, QStringLiteral("DeleteBtn"))->isEnabled(), c.Corrupt);
        // AND Save and OK work as ever
        StartMenu(dialog, QStringLiteral("New criterion"));
        ModalScripts modal;
        AnswerName(modal, QStringLiteral("Mine"));
        Click(Control(dialog, QStringLiteral("SaveBtn")));
        EXPECT_EQ(ListedNames(dialog), (QStringList{"R1", path, "R3", "Mine"}));
        UnsetValuesAnswer goOn;
        Click(Control(dialog, QStringLiteral("OKBtn")));
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Korvex->ActiveReport(), QStringLiteral("Mine"));
    EXPECT_TRUE(Bytes(4).contains("Name=Mine\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableReportTest,
    ::testing::Values(
        UnreadableCase{"Fifo",
                       [](const QString &path) {
                           ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                       },
                       QStringLiteral("Cannot read the file '<path>': it is not a regular file"),
                       false},
        UnreadableCase{"Utf8MarkWithoutUtf8",
                       [](const QString &path) {
                           WriteBytes(path, "\xEF\xBB\xBF[MISC]\r\nName=Caf\xE9\r\n");
                       },
                       QStringLiteral("Cannot read the file '<path>': it starts with a UTF-8 byte "
                                      "order mark, but the rest is not UTF-8"),
                       false, true},
        UnreadableCase{"NoReadPermission",
                       [](const QString &path) {
                           WriteBytes(path, "[MISC]\r\nName=Secret\r\n");
                           ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
                       },
                       QStringLiteral("Cannot read the file '<path>': Permission denied"), true}),
    [](const auto &info) { return std::string(info.param.Title); });

TEST_F(SharedReportsTest, AReportDirectoryThatCannotBeReadClosesTheDialogAsCancel)
{
    // GIVEN a report directory behind a link that leads to itself
    const QString loop = DirPath + QStringLiteral("loop");
    ASSERT_TRUE(QFile::link(loop, loop));
    UseDir(loop + u'/');
    MessageScript messages;
    // WHEN the dialog opens THEN it says why and closes at once, and Execute returns false
    bool closed = false;
    {
        ModalScripts modal;
        modal.Expect("TKorvexDlg", [&](platform::TForm &form) { closed = !form.isVisible(); });
        EXPECT_FALSE(Korvex->Execute());
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(messages.Messages,
              QStringList{QStringLiteral("Cannot read the report directory '%1/': %2")
                              .arg(loop, QString::fromLocal8Bit(std::strerror(ELOOP)))});
    EXPECT_TRUE(Korvex->ActiveReport().isEmpty());
}

// ---------------------------------------------------------------------------------------
// Custom report types

TEST_F(SharedReportsTest, ReportTypesAnotherUserChangedMeanwhileAreNotOverwritten)
{
    // GIVEN a custom report type
    Korvex->SetCustomReportTypes(true);
    TKXReportTypes custom;
    TKXReportType *mine = custom.Add();
    mine->SetName(QStringLiteral("Mine"));
    mine->Fields() << QStringLiteral("CUSTOMER.DB->CITY");
    SaveCustomReportTypes(custom, *Korvex);
    MessageScript messages;
    RunDialog([&](TKorvexDlg &dialog) {
        ModalScripts modal;
        modal.Expect("TReportTypesDlg", [&](platform::TForm &form) {
            auto &typesDlg = static_cast<TReportTypesDlg &>(form);
            // AND another user who saves a set of his own while this one edits
            TKXReportTypes theirs;
            TKXReportType *type = theirs.Add();
            type->SetName(QStringLiteral("Theirs"));
            type->Fields() << QStringLiteral("ORDERS.DB->AMOUNT");
            SaveCustomReportTypes(theirs, *Korvex);
            Click(typesDlg.OKBtn());
        });
        // WHEN this user confirms THEN the other's set is kept and offered
        Click(Control(dialog, QStringLiteral("FieldsBtn")));
        EXPECT_EQ(messages.Messages,
                  QStringList{QStringLiteral("Another user has changed the custom report types; "
                                             "the list is brought up to date")});
        auto *types = Control<QComboBox>(dialog, QStringLiteral("ReportTypeCmb"));
        QStringList offered;
        for (int i = 0; i < types->count(); ++i)
            offered << types->itemText(i);
        EXPECT_EQ(offered, (QStringList{"Overview", "Orders", "Theirs"}));
        Click(Control(dialog, QStringLiteral("CancelBtn")));
    });
    TKXReportTypes stored;
    GetCustomReportTypes(stored, *Korvex);
    ASSERT_EQ(stored.Count(), 1);
    EXPECT_EQ(stored.Items(0)->Name(), QStringLiteral("Theirs"));
}

} // namespace
