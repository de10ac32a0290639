// A dialog that no test answers ends the test that ran into it at once, with the dialog's
// text, instead of leaving the widget test program waiting for a user until ctest gives up.
// The tests of korvex-unexpected-dialogs run into such dialogs; each runs alone here.

#include "CoreApplication.h"
#include "TestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Row
{
    const char *name;
    const char *test;   // of korvex-unexpected-dialogs
    const char *says;   // the one failure of the test
    const char *absent; // what it must not say, or nullptr
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

using UnexpectedDialogTest = ::testing::TestWithParam<Row>;

TEST_P(UnexpectedDialogTest, FailsTheTestAtOnceWithWhatTheDialogSays)
{
    const Row &row = GetParam();
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(KORVEX_UNEXPECTED_DIALOGS),
                  {QStringLiteral("--gtest_filter=") + QLatin1String(row.test)});
    // A dialog waiting for a user would never let the program end by itself.
    const bool ended = program.waitForFinished(60000);
    if (!ended)
        program.kill();
    program.waitForFinished();
    const std::string out = program.readAll().toStdString();
    ASSERT_TRUE(ended) << "still waiting after a minute:\n" << out;

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << out;
    EXPECT_EQ(program.exitCode(), 1) << out;
    EXPECT_NE(out.find(std::string("[  FAILED  ] ") + row.test), std::string::npos) << out;
    EXPECT_NE(out.find(row.says), std::string::npos) << out;
    // The dialog was answered and the test went on to its end without another failure.
    std::size_t failures = 0;
    for (std::size_t at = out.find(": Failure"); at != std::string::npos;
         at = out.find(": Failure", at + 1))
        ++failures;
    EXPECT_EQ(failures, 1u) << out;
    if (row.absent) {
        EXPECT_EQ(out.find(row.absent), std::string::npos) << out;
    }
}

const Row Rows[] = {
    {"ExceptionInAClickHandler", "Unexpected.ClickHandlerRaises",
     "unexpected message box: The disk is full", nullptr},
    {"QuestionAnsweredWithItsFirstButton", "Unexpected.ClickHandlerAsksAQuestion",
     "unexpected message box: Delete the report?\n\"Big customers\"", nullptr},
    {"ModalFormWithoutScript", "Unexpected.ClickHandlerOpensAFormNobodyScripted",
     "unexpected modal form TForm NameDlg \"Save report\"", nullptr},
    {"FileOpenDialog", "Unexpected.FileOpenDialogNobodyAnswers",
     "unexpected file-open dialog \"Open Mask File\"", nullptr},
    {"QtBoxBypassingTheHooks", "Unexpected.QtBoxBypassingTheHooks",
     "unexpected modal window QMessageBox \"Korvex\": A box that bypasses the message hook",
     nullptr},
    {"GuardReturnsAfterACapture", "Expected.BoxAnsweredByTheTestThenTheGuardIsBack",
     "unexpected message box: After the capture", "Overwrite?"},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, UnexpectedDialogTest, ::testing::ValuesIn(Rows),
                         korvex::test::RowName());

} // namespace
