// The name dialog: its texts, the focus, and OK that needs a name.

#include "dialog/NameDlg.h"

#include "DialogUser.h"
#include "ModalScripts.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace korvex;
using namespace korvex::test;

// Drives a bare TNameDlg through its own widgets and checks what the user would see and what the
// caller gets back. One test reads the layout, texts and focus, one runs a table of ways to close
// the dialog without a modal loop, and one goes through ShowModal with a scripted user. Across
// them the rule is that an empty edit blocks OK and Enter, while the cancelling routes work
// regardless.
TEST(NameDlgWidgetTest, ShowsTheTextsOfTheStringTableAndFocusesTheEdit)
{
    TNameDlg dlg;
    EXPECT_EQ(dlg.size(), QSize(236, 93));
    EXPECT_EQ(dlg.Edit()->geometry(), QRect(8, 28, 220, 21));
    EXPECT_EQ(dlg.OKBtn()->geometry(), QRect(66, 59, 75, 25));
    EXPECT_EQ(dlg.CancelBtn()->geometry(), QRect(152, 59, 75, 25));
    // A default-constructed QLineEdit supplies the expected limit, so the dialog must not impose a
    // shorter one of its own.
    EXPECT_EQ(dlg.Edit()->maxLength(), QLineEdit().maxLength());
    ShowActive(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Reportname"));
    EXPECT_EQ(dlg.ReportNameLbl()->text(), QStringLiteral("&Reportname:"));
    EXPECT_EQ(dlg.OKBtn()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dlg.CancelBtn()->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(QApplication::focusWidget(), dlg.Edit());
    // THEN the label's accelerator leads to the edit
    EXPECT_EQ(dlg.ReportNameLbl()->buddy(), dlg.Edit());
}

TEST(NameDlgWidgetTest, OKNeedsANameCancelNeverDoes)
{
    struct Case
    {
        const char *name;
        QString typed;
        std::function<void(TNameDlg &)> close;
        bool closes;
        int result;
    };
    const auto clickOk = [](TNameDlg &d) { Click(d.OKBtn()); };
    const auto enter = [](TNameDlg &d) { QTest::keyClick(d.Edit(), Qt::Key_Return); };
    // Only a truly empty text is refused here: three blanks close the dialog with mrOk. The Save
    // command's tests expect that same input to be refused with a message, so that check must not
    // move into the bare dialog.
    const std::vector<Case> cases = {
        {"OK with an empty name", QString(), clickOk, false, platform::mrNone},
        {"Enter with an empty name", QString(), enter, false, platform::mrNone},
        {"OK with a name of blanks", QStringLiteral("   "), clickOk, true, platform::mrOk},
        {"Enter with a name", QStringLiteral("Customers"), enter, true, platform::mrOk},
        {"Cancel with an empty name", QString(), [](TNameDlg &d) { Click(d.CancelBtn()); }, true,
         platform::mrCancel},
        {"Escape with an empty name", QString(),
         [](TNameDlg &d) { QTest::keyClick(d.Edit(), Qt::Key_Escape); }, true, platform::mrCancel},
        {"the close box with an empty name", QString(), [](TNameDlg &d) { d.close(); }, true,
         platform::mrCancel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MessageCapture messages;
        TNameDlg dlg;
        ShowActive(dlg);
        // For the cases with an empty QString this sends no keys, leaving the edit empty.
        QTest::keyClicks(dlg.Edit(), c.typed);
        c.close(dlg);
        EXPECT_EQ(!dlg.isVisible(), c.closes);
        EXPECT_EQ(dlg.ModalResult(), c.result);
        // The refusal is silent: the dialog stays open with mrNone and shows no message.
        EXPECT_TRUE(messages.Messages.isEmpty());
        EXPECT_EQ(dlg.Edit()->text(), c.typed);
    }
}

TEST(NameDlgWidgetTest, TheRefusedOKLeavesTheDialogUsable)
{
    // GIVEN the proposed name of the caller WHEN the user clears it and presses OK, then
    // types a new name and presses OK THEN the dialog closes with the new name
    ModalScripts scripts;
    // The script is registered before ShowModal, which returns only once the dialog has closed.
    scripts.Expect("TNameDlg", [](platform::TForm &f) {
        auto &dlg = static_cast<TNameDlg &>(f);
        EXPECT_EQ(dlg.Edit()->text(), QStringLiteral("Old name"));
        dlg.Edit()->selectAll();
        QTest::keyClick(dlg.Edit(), Qt::Key_Delete);
        Click(dlg.OKBtn());
        EXPECT_TRUE(dlg.isVisible());
        QTest::keyClicks(dlg.Edit(), QStringLiteral("New name"));
        Click(dlg.OKBtn());
        EXPECT_FALSE(dlg.isVisible());
    });
    TNameDlg dlg;
    dlg.Edit()->setText(QStringLiteral("Old name"));
    EXPECT_EQ(dlg.ShowModal(), platform::mrOk);
    EXPECT_EQ(dlg.Edit()->text(), QStringLiteral("New name"));
}
