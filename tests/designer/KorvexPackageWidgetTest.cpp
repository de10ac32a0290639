// korvex-designer with the real design-time package korvexdt, loaded from where the designer
// looks by default, on the sample form and the sample database.

#include "DesignerSupport.h"

#include "ComponentPalette.h"
#include "FormDocument.h"

#include "ModalScripts.h"
#include "TestSupport.h"

#include "core/Korvex.h"
#include "db/Session.h"
#include "design/DesignRegistry.h"
#include "form/FormFile.h"
#include "gui/Bitmaps.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

using namespace korvex;
using namespace korvex::test;
using designer::TDesignerWindow;

namespace {

// GIVEN the designer with korvexdt loaded and a copy of the sample form open.
class KorvexPackageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::TDesignRegistry::Clear();
        Window = std::make_unique<TDesignerWindow>();
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        ASSERT_TRUE(Window->LoadPackage(designer::TDesignPackage::DefaultPath()))
            << Messages.Messages.join(u'\n').toStdString();
        File = Dir.File("sample.json");
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEX_EXAMPLES "/forms/sample.json"), File));
        QFile(File).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(Window->OpenForm(File)) << Messages.Messages.join(u'\n').toStdString();
    }

    void TearDown() override
    {
        Messages.Answers = {platform::mrNo};
        Window.reset();
        platform::TDesignRegistry::Clear();
    }

    TKorvex *Korvex() const
    {
        return Window->Document()->Form()->findChild<TKorvex *>(QStringLiteral("Korvex1"));
    }

    QToolButton *Ellipsis(const QString &property) const
    {
        QWidget *cell = Window->Grid()->ValueCell(property);
        return cell ? cell->findChild<QToolButton *>(property + QStringLiteral("Button")) : nullptr;
    }

    TempDir Dir;
    QString File;
    ScriptedMessages Messages;
    ScriptedFileDialogs Files;
    std::unique_ptr<TDesignerWindow> Window;
};

} // namespace

TEST_F(KorvexPackageTest, PackageIsInstalledWithItsDescriptionAndPalettePage)
{
    ASSERT_EQ(Window->Packages().size(), 1u);
    EXPECT_EQ(Window->Packages().front().Description(), QStringLiteral("TKorvex v1.5"));

    ASSERT_GE(Window->Palette()->count(), 1);
    EXPECT_EQ(Window->Palette()->tabText(0), QStringLiteral("Korvex"));
    auto *page = qobject_cast<QToolBar *>(Window->Palette()->widget(0));
    ASSERT_NE(page, nullptr);
    QStringList order;
    for (QToolButton *button : page->findChildren<QToolButton *>()) {
        if (!button->objectName().startsWith(QLatin1String("qt_")))
            order << button->objectName();
    }
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(order.first(), QStringLiteral("TKorvex"));
    for (const QString &name : order) {
        SCOPED_TRACE(name.toStdString());
        const QImage shown = page->findChild<QToolButton *>(name)->icon().pixmap(24, 24)
                                 .toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture = platform::LoadBitmap(name.toUpper()).toImage().convertToFormat(
            QImage::Format_ARGB32);
        EXPECT_EQ(picture.size(), QSize(24, 24));
        EXPECT_EQ(shown, picture);
    }
}

TEST_F(KorvexPackageTest, RegisteredEditorsServeTheirProperties)
{
    ASSERT_EQ(Window->Tray()->SelectedComponents(), QList<QObject *>{Korvex()});
    // DatabaseName: the session's aliases in a sorted drop-down.
    QStringList aliases;
    platform::Session().GetDatabaseNames(aliases);
    EXPECT_EQ(DropDownValues(*Window, QStringLiteral("DatabaseName")), aliases);
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("DatabaseName")), QStringLiteral("DBDEMOS"));
    // Joins: a dialog editor; its value names the collection and takes no typing.
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Joins")), QStringLiteral("(TKXJoins)"));
    EXPECT_TRUE(ValueEdit(*Window, QStringLiteral("Joins"))->isReadOnly());
    EXPECT_NE(Ellipsis(QStringLiteral("Joins")), nullptr);
    // A property without an editor of the package keeps the plain one.
    EXPECT_EQ(Ellipsis(QStringLiteral("Title")), nullptr);
    EXPECT_FALSE(ValueEdit(*Window, QStringLiteral("Title"))->isReadOnly());
}

TEST_F(KorvexPackageTest, SeveralTKorvexOfferNoDialogEditor)
{
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    ClickTray(*Window, QStringLiteral("Korvex1"), Qt::ControlModifier);
    ASSERT_EQ(Window->Tray()->SelectedComponents().size(), 2);
    const QStringList names = Window->Grid()->PropertyNames();
    EXPECT_TRUE(names.contains(QStringLiteral("DatabaseName")));
    EXPECT_FALSE(names.contains(QStringLiteral("Joins")));
}

TEST_F(KorvexPackageTest, JoinsEditedOnTheSampleDatabaseAreSavedAndReloaded)
{
    // WHEN the ellipsis of Joins opens the joins editor on the sample database and the user
    // replaces the join by another
    ModalScripts modal;
    QStringList linesBefore;
    modal.Expect("TJoinsDlg", [&](platform::TForm &form) {
        auto *lines = form.findChild<QListWidget *>(QStringLiteral("JoinsLst"));
        auto *first = form.findChild<QComboBox *>(QStringLiteral("RelCmb1"));
        auto *second = form.findChild<QComboBox *>(QStringLiteral("RelCmb2"));
        ASSERT_TRUE(lines && first && second);
        for (int i = 0; i < lines->count(); ++i)
            linesBefore << lines->item(i)->text();
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                          lines->visualItemRect(lines->item(0)).center());
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("DeleteBtn")),
                          Qt::LeftButton);
        first->setCurrentIndex(first->findText(QStringLiteral("ORDERS.DB->CUSTNO")));
        second->setCurrentIndex(second->findText(QStringLiteral("CUSTOMER.DB->CUSTNO")));
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("AddBtn")), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    ASSERT_NE(Ellipsis(QStringLiteral("Joins")), nullptr);
    QTest::mouseClick(Ellipsis(QStringLiteral("Joins")), Qt::LeftButton);
    ASSERT_TRUE(Messages.Messages.isEmpty()) << Messages.Messages.join(u'\n').toStdString();

    // THEN the component holds the new join and the form is modified
    EXPECT_EQ(linesBefore, QStringList{QStringLiteral("CUSTOMER.DB->CUSTNO = ORDERS.DB->CUSTNO")});
    ASSERT_EQ(Korvex()->Joins()->Count(), 1);
    EXPECT_EQ(Korvex()->Joins()->Items(0)->Field1(), QStringLiteral("ORDERS.DB->CUSTNO"));
    EXPECT_EQ(Korvex()->Joins()->Items(0)->Field2(), QStringLiteral("CUSTOMER.DB->CUSTNO"));
    EXPECT_TRUE(Window->Document()->IsModified());
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("sample.json* - Korvex Designer"));

    // WHEN saved and opened again, THEN the same properties
    const QByteArray edited = platform::TFormFile::Write(*Window->Document()->Form());
    Trigger(*Window, "SaveAction");
    ASSERT_FALSE(Window->Document()->IsModified());
    ASSERT_TRUE(Window->OpenForm(File));
    EXPECT_EQ(platform::TFormFile::Write(*Window->Document()->Form()), edited);
    EXPECT_EQ(Korvex()->Joins()->Items(0)->Field1(), QStringLiteral("ORDERS.DB->CUSTNO"));
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
