// Modal forms, the exception guard and the help hook of the widget platform.

#include "gui/DesignedForm.h"
#include "gui/Form.h"
#include "gui/Guard.h"
#include "gui/ScopedServices_p.h"
#include "rtl/Exception.h"

#include "ModalScripts.h"
#include "RecordedHelp.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

using namespace korvex;
using platform::TForm;

namespace {

// A form with OK and Cancel buttons whose close can be refused or can fail.
class TSampleForm : public TForm
{
    Q_OBJECT

public:
    // The buttons and the edit get the form as parent, so they are deleted with it and the raw
    // pointers below stay usable as long as the form lives. Cancel and the edit are moved apart so
    // that simulated clicks land on one widget only.
    TSampleForm()
    {
        OKBtn = new QPushButton(QStringLiteral("OK"), this);
        OKBtn->setObjectName(QStringLiteral("OKBtn"));
        CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
        CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
        CancelBtn->move(80, 0);
        Edit = new QLineEdit(this);
        Edit->move(0, 40);
        SetButtonResult(OKBtn, platform::mrOk);
        SetButtonResult(CancelBtn, platform::mrCancel);
        SetClientSize(200, 80);
    }

    QPushButton *OKBtn;
    QPushButton *CancelBtn;
    QLineEdit *Edit;
    bool RefuseClose = false;
    bool FailClose = false;
    // Counts the calls of FormShow, so a test can tell one showing from several.
    int Shows = 0;
    // The modal result at each close that went through, in order. A close that FormClose fails
    // adds nothing.
    QList<int> Closes;

protected:
    void FormShow() override { ++Shows; }
    bool FormCloseQuery() override { return !RefuseClose; }
    // Throws before recording, so Closes holds only completed closes. The result is already set
    // when this runs, which is why ModalResult() can be read here.
    void FormClose() override
    {
        if (FailClose)
            throw platform::EFileError(QStringLiteral("Disk full: Korvex1.KXR"));
        Closes << ModalResult();
    }
};

} // namespace

TEST(FormWidgetTest, ButtonsCloseWithTheirModalResult)
{
    struct Case
    {
        const char *name;
        std::function<void(TSampleForm &)> act;
        int result;
    };
    // The last three cases press no button: Escape goes to the edit, the close box calls close(),
    // and the last script does nothing at all. Each must still end as mrCancel.
    const std::vector<Case> cases = {
        {"OK button", [](TSampleForm &f) { QTest::mouseClick(f.OKBtn, Qt::LeftButton); },
         platform::mrOk},
        {"Cancel button",
         [](TSampleForm &f) { QTest::mouseClick(f.CancelBtn, Qt::LeftButton); },
         platform::mrCancel},
        {"Escape", [](TSampleForm &f) { QTest::keyClick(f.Edit, Qt::Key_Escape); },
         platform::mrCancel},
        {"close box", [](TSampleForm &f) { f.close(); }, platform::mrCancel},
        {"left open", [](TSampleForm &) {}, platform::mrCancel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TSampleForm form;
        test::ModalScripts scripts;
        // Registered before ShowModal, which does not return until the form has closed. The script
        // captures c and form by reference; both outlive the call.
        scripts.Expect("TSampleForm", [&](platform::TForm &) { c.act(form); });
        EXPECT_EQ(form.ShowModal(), c.result);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Shows, 1);
        // Exactly one entry means FormClose ran once, and it saw the same result that ShowModal
        // returned.
        EXPECT_EQ(form.Closes, QList<int>{c.result});
    }
}

TEST(FormWidgetTest, EnterClicksOnlyTheDefaultButton)
{
    // GIVEN a form without a default button: Enter in the edit does nothing
    TSampleForm form;
    test::ModalScripts scripts;
    scripts.Expect("TSampleForm", [&](platform::TForm &) {
        form.Edit->setFocus();
        QTest::keyClick(form.Edit, Qt::Key_Return);
        // Checked between the two key presses: had the first Enter closed the form, the second
        // would prove nothing about the default button.
        EXPECT_TRUE(form.isVisible());
        // WHEN OK becomes the default button THEN Enter closes with OK
        form.SetDefaultButton(form.OKBtn);
        QTest::keyClick(form.Edit, Qt::Key_Return);
    });
    EXPECT_EQ(form.ShowModal(), platform::mrOk);
}

TEST(FormWidgetTest, ARefusedOrFailedCloseKeepsTheFormOpen)
{
    TSampleForm form;
    test::MessageCapture messages;
    test::ModalScripts scripts;
    scripts.Expect("TSampleForm", [&](platform::TForm &) {
        form.RefuseClose = true;
        QTest::mouseClick(form.OKBtn, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        // A refused close must put the result back to mrNone, or the mrOk of this click would
        // linger in a form that is still open.
        EXPECT_EQ(form.ModalResult(), platform::mrNone);

        form.RefuseClose = false;
        form.FailClose = true;
        // Now the query agrees but FormClose throws. The exception must not leave the click: the
        // form stays open and its result is reset as after a refusal.
        QTest::mouseClick(form.OKBtn, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.ModalResult(), platform::mrNone);

        form.FailClose = false;
        QTest::mouseClick(form.CancelBtn, Qt::LeftButton);
    });
    // The two earlier clicks on OK leave no trace; the result comes from the click that closed the
    // form.
    EXPECT_EQ(form.ShowModal(), platform::mrCancel);
    // One message for three clicks: the failed close shows its text, the refused one shows
    // nothing.
    EXPECT_EQ(messages.Messages, QStringList{QStringLiteral("Disk full: Korvex1.KXR")});
}

TEST(FormWidgetTest, TheGuardShowsEveryExceptionAsWrittenAndStaysSilentForEAbort)
{
    test::MessageCapture messages;
    EXPECT_TRUE(platform::Guarded([] {}));
    EXPECT_FALSE(platform::Guarded([] { throw platform::EAbort(); }));
    EXPECT_FALSE(platform::Guarded(
        [] { throw platform::EInvalidOperation(QStringLiteral("Tromsø is not a number")); }));
    // The text of a standard exception arrives as plain bytes, so the ø checks that they are
    // decoded properly.
    EXPECT_FALSE(platform::Guarded([] { throw std::runtime_error("Tromsø: bad value"); }));
    // An int carries no text, so a fixed sentence is shown in its place.
    EXPECT_FALSE(platform::Guarded([] { throw 42; }));
    // Four calls fail but three messages appear, in the order thrown; EAbort adds none.
    EXPECT_EQ(messages.Messages,
              QStringList({QStringLiteral("Tromsø is not a number"),
                           QStringLiteral("Tromsø: bad value"),
                           QStringLiteral("An unknown error occurred")}));
}

TEST(FormWidgetTest, AGuardedSlotKeepsExceptionsOutOfTheEventLoop)
{
    test::MessageCapture messages;
    QPushButton button;
    int clicks = 0;
    // The count goes up before the throw, so it shows that the slot ran. Qt does not support
    // exceptions that escape from a slot into its event loop.
    QObject::connect(&button, &QPushButton::clicked, &button, platform::GuardedSlot([&] {
        ++clicks;
        throw platform::EFileError(QStringLiteral("cannot write"));
    }));
    QTest::mouseClick(&button, Qt::LeftButton);
    // The second click shows that the connection still works after an exception.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(messages.Messages.size(), 2);
}

TEST(FormWidgetTest, HelpRequestsReachTheApplicationsServices)
{
    QList<int> asked;
    QObject component;
    // The services are looked up anew at each call, so the same component meets different ones as
    // the recorder comes and goes.
    const auto help = [&component](int context) {
        platform::TServices::Of(&component).ShowHelp(context);
    };
    help(7); // no help among the services: nothing happens
    {
        test::RecordedHelp recorded;
        help(26040);
        // Copied out because the recorder is destroyed at the end of this block.
        asked = recorded.Asked;
    }
    help(8);
    EXPECT_EQ(asked, QList<int>{26040});
}

TEST(FormWidgetTest, F1ClicksTheHelpButtonWhileItIsShown)
{
    test::RecordedHelp help;
    TSampleForm form;
    form.SetHelpContext(26040);
    auto *helpButton = new QPushButton(QStringLiteral("&Help"), &form);
    int clicks = 0;
    QObject::connect(helpButton, &QPushButton::clicked, &form, [&] { ++clicks; });
    form.SetHelpButton(helpButton);
    form.show();

    // The key goes to the edit, not to the button, so the form has to pick it up from a child.
    QTest::keyClick(form.Edit, Qt::Key_F1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(help.Asked.isEmpty()) << "the button asks, as its click does";
    // without its button shown, F1 asks for the form's help topic itself
    helpButton->hide();
    QTest::keyClick(form.Edit, Qt::Key_F1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(help.Asked, QList<int>{26040});
    EXPECT_TRUE(form.isVisible());
}

TEST(FormWidgetTest, F1InAFormWithoutATopicAsksForTheTopicOfTheFormItWasShownOver)
{
    test::RecordedHelp help;
    TSampleForm outer;
    outer.SetHelpContext(120);
    TSampleForm inner; // no topic of its own
    TSampleForm unrelated;
    test::ModalScripts modal;
    modal.Expect("TSampleForm", [&](TForm &) {
        // The inner script is registered only once the outer one is running, just before inner
        // opens. Both forms have the same class name, so the name alone could not tell the scripts
        // apart.
        modal.Expect("TSampleForm", [&](TForm &) {
            QTest::keyClick(inner.Edit, Qt::Key_F1);
            QTest::mouseClick(inner.CancelBtn, Qt::LeftButton);
        });
        // Returns after the inner script has clicked Cancel; only then is the outer form closed.
        inner.ShowModal();
        QTest::mouseClick(outer.CancelBtn, Qt::LeftButton);
    });
    outer.ShowModal();
    EXPECT_EQ(help.Asked, QList<int>{120});

    // shown on its own, a form without a topic asks for none
    modal.Expect("TSampleForm", [&](TForm &) {
        QTest::keyClick(unrelated.Edit, Qt::Key_F1);
        QTest::mouseClick(unrelated.CancelBtn, Qt::LeftButton);
    });
    unrelated.ShowModal();
    // Still the single 120 from before: the F1 in unrelated added no request, as outer was already
    // closed.
    EXPECT_EQ(help.Asked, QList<int>{120});
}

// A button's caption is measured as it reads: "&&" shows one "&", a single "&" marks the
// accelerator and takes no room.
TEST(FormWidgetTest, AButtonNeedsTheWidthOfTheCaptionItShows)
{
    const struct
    {
        const char *caption;
        const char *shown;
    } cases[] = {{"&Save", "Save"}, {"Save && Close", "Save & Close"},
                 {"&Save && &Close", "Save & Close"}, {"Fish &&& Chips", "Fish & Chips"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(platform::ShownCaption(QString::fromLatin1(c.caption)),
                  QString::fromLatin1(c.shown));
        // A baseline with the same frame and margins. Subtracting its width leaves only the
        // difference between the captions: for "&Save" that is 0, since both show "Save".
        QPushButton plain(QStringLiteral("Save"));
        QPushButton button(QString::fromLatin1(c.caption));
        const QFontMetrics metrics = button.fontMetrics();
        EXPECT_EQ(platform::TextWidthNeeded(&button) - platform::TextWidthNeeded(&plain),
                  metrics.horizontalAdvance(QString::fromLatin1(c.shown))
                      - metrics.horizontalAdvance(QStringLiteral("Save")));
    }
}

#include "FormWidgetTest.moc"
