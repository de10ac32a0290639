// Execute with the application's window: the selection dialog is modal to that window and
// centred on it; without a window it stands on its own, as it always has.

#include "DialogDriver.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

using namespace korvex;
using namespace korvex::test;

namespace {

class ExecuteTest : public DialogFixture
{
public:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Away from the middle of the screen, so that a dialog centred on the screen instead
        // of the window is told apart, and near enough for the dialog to fit on the screen
        // around the window's middle (Qt moves a dialog that would stick out).
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_GE(screen.width(), 800);
        ASSERT_GE(screen.height(), 600);
        QRect frame(0, 0, 440, 320);
        frame.moveCenter(screen.center() + QPoint(-120, 60));
        Window.setGeometry(frame);
        Button = new QPushButton(QStringLiteral("Make selection..."), &Window);
        Window.setCentralWidget(Button);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }

    // Runs execute and records what the dialog it showed looked like.
    struct Shown
    {
        QWidget *Parent = nullptr;
        Qt::WindowModality Modality = Qt::NonModal;
        QWindow *TransientParent = nullptr;
        QRect Frame;
    };
    Shown Run(const std::function<bool()> &execute, bool &ok)
    {
        Shown shown;
        ModalScripts modal;
        modal.Expect("TKorvexDlg", [&](platform::TForm &form) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            shown.Parent = form.parentWidget();
            shown.Modality = form.windowHandle()->modality();
            shown.TransientParent = form.windowHandle()->transientParent();
            shown.Frame = form.frameGeometry();
            Click(Control(form, QStringLiteral("OKBtn")));
        });
        ok = execute();
        return shown;
    }

    QMainWindow Window;
    QPushButton *Button = nullptr;
};

TEST_F(ExecuteTest, TheDialogIsModalToTheWindowAndCentredOnIt)
{
    // GIVEN the application's main window, passed itself or through a widget inside it
    for (QWidget *parent : {static_cast<QWidget *>(&Window), static_cast<QWidget *>(Button)}) {
        SCOPED_TRACE(parent->metaObject()->className());
        // WHEN the selection dialog is opened from it and closed with OK
        bool ok = false;
        const Shown shown = Run([&] { return Korvex->Execute(parent); }, ok);
        // THEN it belonged to that window, blocked that window alone and stood in its middle
        EXPECT_EQ(shown.Parent, &Window);
        EXPECT_EQ(shown.Modality, Qt::WindowModal);
        EXPECT_EQ(shown.TransientParent, Window.windowHandle());
        const QPoint offset = shown.Frame.center() - Window.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2)
            << "dialog at " << shown.Frame.x() << "," << shown.Frame.y() << ", window at "
            << Window.frameGeometry().x() << "," << Window.frameGeometry().y();
        // and OK made the selection the active report, as without a window
        EXPECT_TRUE(ok);
        EXPECT_EQ(Korvex->ActiveReport(), QStringLiteral("[NEW REPORT]"));
        EXPECT_FALSE(Korvex->SQL().isEmpty());
    }
}

TEST_F(ExecuteTest, AnObjectThatIsNoWidgetOpensTheDialogWithoutAParent)
{
    QObject notAWindow;
    bool ok = false;
    const Shown shown = Run([&] { return Korvex->Execute(&notAWindow); }, ok);
    EXPECT_EQ(shown.Parent, nullptr);
    EXPECT_NE(shown.Modality, Qt::WindowModal);
    EXPECT_TRUE(ok);
}

TEST_F(ExecuteTest, WithoutAWindowTheDialogHasNoParent)
{
    QSignalSpy active(Korvex, &TKorvex::activeReportChanged);
    QSignalSpy sql(Korvex, &TKorvex::sqlChanged);
    bool ok = false;
    const Shown shown = Run([&] { return Korvex->Execute(); }, ok);
    EXPECT_EQ(shown.Parent, nullptr);
    EXPECT_NE(shown.Modality, Qt::WindowModal);
    // OK made the selection the active report, and said so once
    EXPECT_TRUE(ok);
    ASSERT_EQ(active.count(), 1);
    EXPECT_EQ(active.at(0).at(0).toString(), QStringLiteral("[NEW REPORT]"));
    EXPECT_EQ(sql.count(), 1);
}

} // namespace
