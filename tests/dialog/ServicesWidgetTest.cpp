// The services that answer the selection dialog: those of the component when it has its own,
// else the application's; opening the dialog reads the report directory without changing it.

#include "core/Korvex.h"
#include "gui/ScopedServices_p.h"
#include "gui/Services.h"
#include "rtl/FileUtils.h"

#include "ModalScripts.h"
#include "TestSupport.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace korvex;
using namespace korvex::platform;
using namespace korvex::test;

namespace {

// Services that fail every request: what a component that must show nothing is given.
class RefusingServices : public TServices
{
public:
    int MessageDlg(const TMessage &message) override
    {
        Asked << QStringLiteral("message ") + message.Text;
        return mrCancel;
    }
    void ShowModal(TForm &form) override
    {
        Asked << QStringLiteral("form ") + form.windowTitle();
    }
    bool OpenFile(TOpenDialog &, QWidget *) override
    {
        Asked << QStringLiteral("open");
        return false;
    }
    QStringList Asked;
};

class ServicesWidgetTest : public ::testing::Test
{
protected:
    ServicesWidgetTest()
    {
        K.setObjectName(QStringLiteral("Korvex1"));
        K.SetTitle(QStringLiteral("Pick customers"));
        K.SetTables({QStringLiteral("CUSTOMER.DB")});
        TKXField *field = K.Fields()->Add();
        field->SetName(QStringLiteral("CUSTOMER.DB->NAME"));
        field->SetDisplayLabel(QStringLiteral("Name"));
        K.SetFileDir(Dir.path());
    }
    QTemporaryDir Dir;
    TKorvex K;
};

TEST_F(ServicesWidgetTest, TheComponentsOwnServicesAnswerItsDialog)
{
    // GIVEN application services that script the dialog, and refusing ones of the component
    ModalScripts scripts;
    RefusingServices own;
    TServices::SetServices(&K, &own);
    // WHEN the dialog opens
    const bool ok = K.Execute();
    // THEN the component's services were asked, and the application's never were
    EXPECT_FALSE(ok);
    EXPECT_EQ(own.Asked, QStringList{"form Pick customers"});
    EXPECT_TRUE(scripts.Shown.isEmpty());
    // AND without its own the component is served by the application's services again
    TServices::SetServices(&K, nullptr);
    scripts.Expect("TKorvexDlg", [](TForm &form) {
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("CancelBtn")),
                          Qt::LeftButton);
    });
    EXPECT_FALSE(K.Execute());
    EXPECT_EQ(own.Asked.size(), 1);
}

TEST_F(ServicesWidgetTest, TheComponentsOwnServicesAnswerTheDialogsItsDialogOpens)
{
    // GIVEN application services that script every form, and services of the component that
    // open Save's name dialog from the selection dialog and cancel both
    ModalScripts scripts;
    struct Opening : TServices
    {
        void ShowModal(TForm &form) override
        {
            Shown << form.metaObject()->className();
            if (Shown.size() == 1) {
                form.show();
                QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("SaveBtn")),
                                  Qt::LeftButton);
            }
            form.SetModalResult(mrCancel);
        }
        QStringList Shown;
    } own;
    TServices::SetServices(&K, &own);
    // WHEN the dialog opens
    K.Execute();
    TServices::SetServices(&K, nullptr);
    // THEN the form opened over it was the component's to show too
    EXPECT_EQ(own.Shown, (QStringList{"korvex::TKorvexDlg", "korvex::TNameDlg"}));
    EXPECT_TRUE(scripts.Shown.isEmpty());
}

TEST_F(ServicesWidgetTest, WithoutHelpAmongTheServicesTheDialogHidesItsHelpButton)
{
    struct WithHelp : TServices
    {
        using TServices::TServices;
        bool HelpAvailable() const override { return true; }
    };
    for (const bool help : {false, true}) {
        SCOPED_TRACE(help ? "with help" : "without help");
        ModalScripts scripts;
        WithHelp helping(TServices::ApplicationServices());
        if (help)
            TServices::SetServices(&K, &helping);
        bool shown = false;
        scripts.Expect("TKorvexDlg", [&shown](TForm &form) {
            shown = form.findChild<QPushButton *>(QStringLiteral("HelpBtn"))->isVisible();
            form.SetModalResult(mrCancel);
        });
        K.Execute();
        TServices::SetServices(&K, nullptr);
        EXPECT_EQ(shown, help);
    }
}

TEST_F(ServicesWidgetTest, OpeningTheDialogLeavesARelativeReportDirectoryAsSet)
{
    QTemporaryDir relative(platform::ExeDir() + QStringLiteral("quiet-dialog-XXXXXX"));
    ASSERT_TRUE(relative.isValid());
    K.SetFileDir(QDir(platform::ExeDir()).relativeFilePath(relative.path()));
    const QString stored = K.FileDir();
    QSignalSpy changed(&K, &TKorvex::FileDirChanged);
    ModalScripts scripts;
    scripts.Expect("TKorvexDlg", [](TForm &form) { form.SetModalResult(mrCancel); });
    K.Execute();
    EXPECT_EQ(K.FileDir(), stored);
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
