// A widget test program, with the shared main, whose tests run into dialogs that nobody
// answers. UnexpectedDialogTest runs it one test at a time and reads what it says: each of
// these tests must fail at once with the dialog's text instead of waiting for a user.

#include "gui/Form.h"
#include "gui/Guard.h"
#include "gui/OpenDialog.h"
#include "rtl/Exception.h"
#include "gui/Services.h"

#include "TestSupport.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace korvex;

namespace {

// Clicks a shown button whose click handler runs handler guarded, as the dialogs' handlers
// run; reached is set when the click has come back.
void ClickHandler(const std::function<void()> &handler, bool &reached)
{
    QPushButton button(QStringLiteral("Go"));
    QObject::connect(&button, &QPushButton::clicked, &button, platform::GuardedSlot(handler));
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    reached = true;
}

} // namespace

TEST(Unexpected, ClickHandlerRaises)
{
    bool reached = false;
    ClickHandler([] { throw platform::Exception(QStringLiteral("The disk is full")); }, reached);
    EXPECT_TRUE(reached);
}

TEST(Unexpected, ClickHandlerAsksAQuestion)
{
    int answer = platform::mrNone;
    bool reached = false;
    ClickHandler(
        [&answer] {
            answer = platform::MessageDlg(nullptr, QStringLiteral("Delete the report?\r\"Big customers\""),
                                          platform::TMsgDlgType::Confirmation,
                                          platform::mbYes | platform::mbNo);
        },
        reached);
    EXPECT_TRUE(reached);
    EXPECT_EQ(answer, platform::mrYes) << "answered with the first button";
}

TEST(Unexpected, ClickHandlerOpensAFormNobodyScripted)
{
    int result = -1;
    bool reached = false;
    ClickHandler(
        [&result] {
            platform::TForm form;
            form.setObjectName(QStringLiteral("NameDlg"));
            form.setWindowTitle(QStringLiteral("Save report"));
            result = form.ShowModal();
        },
        reached);
    EXPECT_TRUE(reached);
    EXPECT_EQ(result, platform::mrNone);
}

TEST(Unexpected, FileOpenDialogNobodyAnswers)
{
    platform::TOpenDialog dialog;
    dialog.SetTitle(QStringLiteral("Open Mask File"));
    EXPECT_FALSE(dialog.Execute());
}

TEST(Unexpected, QtBoxBypassingTheHooks)
{
    bool reached = false;
    ClickHandler(
        [] {
            QMessageBox::warning(nullptr, QStringLiteral("Korvex"),
                                 QStringLiteral("A box that bypasses the message hook"));
        },
        reached);
    EXPECT_TRUE(reached);
}

TEST(Expected, BoxAnsweredByTheTestThenTheGuardIsBack)
{
    {
        test::MessageCapture messages(platform::mrNo);
        bool reached = false;
        int answer = platform::mrNone;
        ClickHandler(
            [&answer] {
                answer = platform::MessageDlg(nullptr, QStringLiteral("Overwrite?"),
                                              platform::TMsgDlgType::Confirmation,
                                              platform::mbYes | platform::mbNo);
            },
            reached);
        EXPECT_EQ(messages.Messages, QStringList{QStringLiteral("Overwrite?")});
        EXPECT_EQ(answer, platform::mrNo);
    }
    bool reached = false;
    ClickHandler([] { platform::ShowMessage(nullptr, QStringLiteral("After the capture")); }, reached);
}
