// korvex-designer through its window: packages, palette, tray, property grid and the form
// file, driven with clicks and keys on the offscreen platform.

#include "DesignerSupport.h"

#include "ComponentPalette.h"
#include "FormDocument.h"
#include "PackagesDialog.h"

#include "ModalScripts.h"
#include "TestSupport.h"

#include "core/Korvex.h"
#include "db/Session.h"
#include "design/DesignRegistry.h"
#include "form/FormFile.h"
#include "gui/Bitmaps.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

using namespace korvex;
using namespace korvex::test;
using designer::TDesignerWindow;

namespace {

// The path comes from a macro that must expand to a string literal, because QStringLiteral builds
// its data at compile time. Messages about the package quote the path as it was passed, so the
// tests compare against this same constant.
const QString kTestPackage = QStringLiteral(KORVEX_TEST_PACKAGE);

// Adjacent string literals are joined at compile time, so KORVEX_EXAMPLES must be a literal too.
// The tests that use this form open a CopyOf it, because they edit and save what they open and the
// example itself has to stay as it is.
QString ExampleForm()
{
    return QStringLiteral(KORVEX_EXAMPLES "/forms/sample.json");
}

// GIVEN a designer window with the test package loaded.
class DesignerTest : public ::testing::Test
{
protected:
    // Builds the window that the tests drive. The ASSERT macros matter here: after a fatal failure
    // in SetUp, GoogleTest skips the test body but still runs TearDown, so a test never starts
    // with a window that is not on screen or a package that did not load.
    void SetUp() override
    {
        // The registry is reached through static calls and so outlives a single test. It is
        // emptied before the window is built, so that classes and editors registered for an
        // earlier test cannot show up in this one.
        platform::TDesignRegistry::Clear();
        Window = std::make_unique<TDesignerWindow>();
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        ASSERT_TRUE(Window->LoadPackage(kTestPackage))
            << Messages.Messages.join(u'\n').toStdString();
        // The tests compare the whole message list, often with an exact count of one, so anything
        // recorded while loading has to go first.
        Messages.Messages.clear();
    }

    // Assigning the queue, rather than appending to it, also drops answers that a test queued and
    // did not use up. The window goes before the registry is cleared, the reverse of SetUp, so
    // that it is not left standing on an emptied registry.
    void TearDown() override
    {
        // Whatever a test left unsaved is given up without asking.
        Messages.Answers = {platform::mrNo};
        Window.reset();
        platform::TDesignRegistry::Clear();
    }

    // Opens a form through the File menu. The file name must be queued before the action runs,
    // because the scripted dialog answers at once and treats an empty queue as a cancel. Call it
    // with an unmodified form: otherwise the question about unsaved changes comes first. A failed
    // ASSERT here leaves this helper but not the calling test.
    void Open(const QString &fileName)
    {
        Files.Answers.push_back(fileName);
        Trigger(*Window, "OpenAction");
        ASSERT_EQ(Window->Document()->FileName(), fileName)
            << Messages.Messages.join(u'\n').toStdString();
    }

    // A copy of a form file in the test's directory.
    QString CopyOf(const QString &source, const QString &name = QStringLiteral("form.json"))
    {
        // QFile::copy does not overwrite. A second call with the same name within one test
        // therefore returns the file already there, with whatever the test has written to it
        // since.
        const QString target = Dir.File(name);
        QFile::copy(source, target);
        // QFile::copy carries the source's permissions over, so a copy of a read-only example
        // would be read-only as well and the save tests could not write to it.
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return target;
    }

    // Components are direct children of the form. Limiting the search to them keeps a nested child
    // widget with the same object name from being found. The result is null when no component has
    // the name, which the deletion test relies on.
    QObject *Component(const QString &name) const
    {
        return Window->Document()->Form()->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    }

    // Members are destroyed in reverse order, so the window would go first, while the scripted
    // message and file handlers are still installed and the directory still exists. Keep Window
    // last when adding members.
    TempDir Dir;
    ScriptedMessages Messages;
    ScriptedFileDialogs Files;
    std::unique_ptr<TDesignerWindow> Window;
};

// The stored properties of every component of a form, as its form file holds them.
QByteArray Stored(const QObject &form)
{
    // The tests take these bytes as a snapshot of a form and compare them with the saved file and
    // with the reopened form. That works because the same form gives the same bytes and saving
    // writes exactly this output.
    return platform::TFormFile::Write(form);
}

} // namespace

// --- packages ---

TEST_F(DesignerTest, LoadedPackageIsListedWithItsDescription)
{
    ASSERT_EQ(Window->Packages().size(), 1u);
    EXPECT_EQ(Window->Packages().front().Description(),
              QStringLiteral("Korvex designer test package"));

    // WHEN the user opens Component > Install Packages
    ModalScripts modal;
    // Filled inside the script and read right after Trigger returns. The script is therefore
    // registered before the action runs, and it must close the dialog itself, since nobody else is
    // there to do so.
    QStringList shown;
    modal.Expect("TPackagesDialog", [&](platform::TForm &form) {
        auto *list = form.findChild<QTreeWidget *>(QStringLiteral("PackageList"));
        ASSERT_NE(list, nullptr);
        // Each row becomes one string, description, file name and tool tip joined with bars, so a
        // single list comparison checks the columns and the number of rows together.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            shown << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1)
                         + u'|' + list->topLevelItem(i)->toolTip(1);
        const QList<QPushButton *> buttons = form.findChildren<QPushButton *>();
        ASSERT_FALSE(buttons.isEmpty());
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
    });
    Trigger(*Window, "PackagesAction");
    // THEN it lists the package with its description and file
    const QFileInfo file(kTestPackage);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Korvex designer test package|") + file.fileName()
                                 + u'|' + file.absoluteFilePath()});
}

// Goes through the stages at which loading can fail, from a missing path to a package loaded
// twice. Each refusal must return false and give exactly one message, so the record is cleared
// before each attempt.
TEST_F(DesignerTest, PackageThatCannotBeLoadedIsReported)
{
    // The file exists and has a library's suffix, so it gets past the checks for a missing path
    // and for a directory and is refused only when the loader tries to read it.
    WriteBytes(Dir.File("notes.so"), "not a library\n");
    struct Case
    {
        QString path;
        QString reason;
    };
    // The third entry is a real library that loads but does not export the package's description
    // function. It shows that being loadable is not enough to count as a package.
    const std::vector<Case> cases = {
        {Dir.File("missing.so"), QStringLiteral("the file does not exist.")},
        {Dir.Path(), QStringLiteral("it is not a file.")},
        {QStringLiteral(KORVEX_CORE_LIBRARY),
         QStringLiteral("it is not a design-time package (it lacks KorvexPackageDescription).")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Messages.Messages.clear();
        EXPECT_FALSE(Window->LoadPackage(c.path));
        ASSERT_EQ(Messages.Messages.size(), 1);
        // The two-argument form of arg() fills both places in one pass, so a percent sign followed
        // by a digit in the path is not mistaken for a placeholder. Chained calls would not give
        // that.
        EXPECT_EQ(Messages.Messages.first(),
                  QStringLiteral("Cannot load the package %1: %2").arg(c.path, c.reason));
    }
    // A file that is no library at all: the loader's own reason follows the file name.
    Messages.Messages.clear();
    EXPECT_FALSE(Window->LoadPackage(Dir.File("notes.so")));
    ASSERT_EQ(Messages.Messages.size(), 1);
    // Only the start is compared, because the rest is the system loader's wording, which differs
    // between platforms.
    EXPECT_TRUE(Messages.Messages.first().startsWith(
        QStringLiteral("Cannot load the package %1: ").arg(Dir.File("notes.so"))))
        << Messages.Messages.first().toStdString();
    // The same package twice is refused too.
    Messages.Messages.clear();
    EXPECT_FALSE(Window->LoadPackage(kTestPackage));
    const QString installed = QStringLiteral("The package %1 is already installed.");
    EXPECT_EQ(Messages.Messages, QStringList{installed.arg(kTestPackage)});
    // Nothing of it was installed.
    EXPECT_EQ(Window->Packages().size(), 1u);
}

// --- palette ---

TEST_F(DesignerTest, PaletteShowsTheRegisteredClassesInOrderWithTheirPictures)
{
    QTabWidget *palette = Window->Palette();
    ASSERT_EQ(palette->count(), 1);
    EXPECT_EQ(palette->tabText(0), QStringLiteral("Korvex"));
    auto *page = qobject_cast<QToolBar *>(palette->widget(0));
    ASSERT_NE(page, nullptr);

    // The order of the buttons is what is being checked: findChildren returns them in the order
    // they were added to the page. QToolBar also owns an internal extension button whose name
    // starts with qt_, and it would be counted as a class if it were not filtered out.
    QStringList order;
    for (QToolButton *button : page->findChildren<QToolButton *>()) {
        if (!button->objectName().startsWith(QLatin1String("qt_")))
            order << button->objectName();
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("TKorvex"), QStringLiteral("TSampleComponent"),
                                  QStringLiteral("TKXComboBox")}));

    for (const QString &name : order) {
        SCOPED_TRACE(name.toStdString());
        auto *button = page->findChild<QToolButton *>(name);
        // Image comparison takes the pixel format into account, so both sides are converted to the
        // same one. Otherwise equal pictures could differ merely because the icon and the bitmap
        // store their pixels differently.
        const QImage shown = button->icon().pixmap(24, 24).toImage().convertToFormat(
            QImage::Format_ARGB32);
        // The picture is looked up by the class name in upper case, so the button named TKorvex
        // must show the bitmap TKORVEX.
        const QImage picture =
            platform::LoadBitmap(name.toUpper()).toImage().convertToFormat(QImage::Format_ARGB32);
        // This also guards the comparison after it: two null images would compare equal, and a
        // picture of another size could be scaled for the icon and then differ.
        EXPECT_EQ(picture.size(), QSize(24, 24));
        EXPECT_EQ(shown, picture);
    }
}

TEST_F(DesignerTest, PaletteClicksAddComponentsWithFreshNames)
{
    // WHEN the user clicks TKorvex twice and the sample component once
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    ClickPalette(*Window, QStringLiteral("TSampleComponent"));
    ClickPalette(*Window, QStringLiteral("TKXComboBox"));
    // THEN the tray lists them with fresh names, the newest selected, the form modified
    EXPECT_EQ(TrayNames(*Window), (QStringList{QStringLiteral("Korvex1"), QStringLiteral("Korvex2"),
                                               QStringLiteral("SampleComponent1"),
                                               QStringLiteral("KXComboBox1")}));
    // Adding a component replaces the selection instead of extending it. After four clicks the
    // list holds just the last component, and the grid checked below therefore shows the combo
    // box's properties.
    EXPECT_EQ(Window->Tray()->SelectedComponents(),
              QList<QObject *>{Component(QStringLiteral("KXComboBox1"))});
    // The combo box, a widget component, lives on the form like the others.
    EXPECT_EQ(Window->Grid()->PropertyNames().value(0), QStringLiteral("KVexSource"));
    // ShownValue also returns an empty string when there is no cell, but it records a failure in
    // that case, so this line cannot pass for a missing property.
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("KVexSource")), QString());
    EXPECT_TRUE(qobject_cast<korvex::TKorvex *>(Component(QStringLiteral("Korvex2"))));
    EXPECT_TRUE(Window->Document()->IsModified());
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Untitled* - Korvex Designer"));

    // WHEN Korvex1 is deleted and TKorvex clicked again, the first free name is used again
    ClickTray(*Window, QStringLiteral("KXComboBox1"));
    // The action deletes whatever is selected in the tray. A click without Ctrl replaces the
    // selection, so each pair of click and delete removes one component.
    Trigger(*Window, "DeleteAction");
    ClickTray(*Window, QStringLiteral("Korvex1"));
    Trigger(*Window, "DeleteAction");
    EXPECT_EQ(TrayNames(*Window),
              (QStringList{QStringLiteral("Korvex2"), QStringLiteral("SampleComponent1")}));
    // The lookup is made straight after the action, so the component must have left the form by
    // then and not merely be waiting for deletion. With nothing selected the grid is empty as
    // well.
    EXPECT_EQ(Component(QStringLiteral("Korvex1")), nullptr);
    EXPECT_TRUE(Window->Grid()->PropertyNames().isEmpty());
    // Korvex2 still exists and Korvex1 is free, so the lowest free number gives Korvex1. Counting
    // the existing TKorvex components and adding one would give 1 + 1 = 2 and clash with Korvex2.
    // The tray keeps the order of adding, so Korvex1 comes last.
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    EXPECT_EQ(TrayNames(*Window), (QStringList{QStringLiteral("Korvex2"),
                                               QStringLiteral("SampleComponent1"),
                                               QStringLiteral("Korvex1")}));
}

// --- tray ---

TEST_F(DesignerTest, TrayRenamesInPlaceAndRefusesBadNames)
{
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    ClickPalette(*Window, QStringLiteral("TSampleComponent"));
    struct Case
    {
        QString typed;
        QString message; // empty: accepted
        QString nameAfter;
    };
    // The cases build on one another, because all of them rename the same component. The first
    // makes it Customers, the five refusals must leave it so, and the last makes it Sample_2. The
    // refusal of korvex1 shows that names are compared without regard to case, and that of Form1
    // that the form's own name is taken too.
    const std::vector<Case> cases = {
        {QStringLiteral("Customers"), QString(), QStringLiteral("Customers")},
        {QStringLiteral("Korvex1"), QStringLiteral("A component named Korvex1 already exists"),
         QStringLiteral("Customers")},
        {QStringLiteral("korvex1"), QStringLiteral("A component named korvex1 already exists"),
         QStringLiteral("Customers")},
        {QStringLiteral("Form1"), QStringLiteral("A component named Form1 already exists"),
         QStringLiteral("Customers")},
        {QStringLiteral("9Lives"),
         QStringLiteral("'9Lives' is not a valid component name: use letters, digits and _, "
                        "not starting with a digit"),
         QStringLiteral("Customers")},
        {QStringLiteral("Two words"),
         QStringLiteral("'Two words' is not a valid component name: use letters, digits and _, "
                        "not starting with a digit"),
         QStringLiteral("Customers")},
        {QStringLiteral("Sample_2"), QString(), QStringLiteral("Sample_2")},
    };
    // Kept as a pointer because the name changes in the loop: after the first case a lookup of
    // SampleComponent1 would find nothing.
    QObject *sample = Component(QStringLiteral("SampleComponent1"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Messages.Messages.clear();
        // WHEN the user presses F2 on the sample component's row and types a name
        ClickTray(*Window, sample->objectName());
        QTest::keyClick(Window->Tray()->viewport(), Qt::Key_F2);
        auto *editor = Window->Tray()->viewport()->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        // Selecting the whole text first makes the typed name replace the old one, whatever part
        // of it the editor had selected on opening.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits after the key; then the closed editor goes, so that the next
        // edit finds its own.
        QApplication::processEvents();
        // processEvents does not deliver deferred deletions when no event loop is running around
        // it, so they are sent explicitly. A leftover editor would still be a child of the
        // viewport, and findChild could return it in the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // THEN
        EXPECT_EQ(sample->objectName(), c.nameAfter);
        EXPECT_EQ(TrayNames(*Window), (QStringList{QStringLiteral("Korvex1"), c.nameAfter}));
        // An accepted name must give no message at all and a refused one exactly one, quoting the
        // name as typed: korvex1 is reported in lower case although the existing component is
        // Korvex1.
        EXPECT_EQ(Messages.Messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(DesignerTest, TraySelectsSeveralComponentsWithControlClick)
{
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    ClickPalette(*Window, QStringLiteral("TSampleComponent"));
    ClickTray(*Window, QStringLiteral("Korvex2"));
    ClickTray(*Window, QStringLiteral("Korvex1"), Qt::ControlModifier);
    // Korvex2 was clicked first, yet Korvex1 comes first in the result: the selection is reported
    // in the order of the tray rows, not of the clicks.
    EXPECT_EQ(Window->Tray()->SelectedComponents(),
              (QList<QObject *>{Component(QStringLiteral("Korvex1")),
                                Component(QStringLiteral("Korvex2"))}));
    // Deleting removes both; the third stays.
    Trigger(*Window, "DeleteAction");
    EXPECT_EQ(TrayNames(*Window), QStringList{QStringLiteral("SampleComponent1")});
}

// --- property grid ---

TEST_F(DesignerTest, GridListsThePublishedPropertiesInDeclarationOrder)
{
    ClickPalette(*Window, QStringLiteral("TSampleComponent"));
    EXPECT_EQ(Window->Grid()->PropertyNames(),
              (QStringList{QStringLiteral("Caption"), QStringLiteral("Active"),
                           QStringLiteral("Shape"), QStringLiteral("Count"),
                           QStringLiteral("Serial")}));

    ClickPalette(*Window, QStringLiteral("TKorvex"));
    QStringList declared;
    const QMetaObject &meta = TKorvex::staticMetaObject;
    // Starting at propertyOffset leaves out inherited properties such as QObject's objectName. The
    // equality below thus also proves that the grid does not list them.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        declared << QString::fromLatin1(meta.property(i).name());
    EXPECT_EQ(Window->Grid()->PropertyNames(), declared);
    // The comparison above takes its expected names from the class itself, so it would follow any
    // reordering there. The fixed names here pin down the first four.
    EXPECT_EQ(Window->Grid()->PropertyNames().mid(0, 4),
              (QStringList{QStringLiteral("Title"), QStringLiteral("EntityName"),
                           QStringLiteral("DatabaseName"), QStringLiteral("Tables")}));
}

TEST_F(DesignerTest, ValueCellsOfferWhatTheirEditorsAllow)
{
    ClickPalette(*Window, QStringLiteral("TSampleComponent"));
    // Strings and numbers are typed; Booleans and enumerations are picked from a sorted list
    // (or typed); a value without a writer is shown but cannot be typed.
    ASSERT_NE(ValueEdit(*Window, QStringLiteral("Caption")), nullptr);
    EXPECT_FALSE(ValueEdit(*Window, QStringLiteral("Caption"))->isReadOnly());
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Count")), QStringLiteral("0"));
    EXPECT_EQ(DropDownValues(*Window, QStringLiteral("Active")),
              (QStringList{QStringLiteral("False"), QStringLiteral("True")}));
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Active")), QStringLiteral("True"));
    // The entries are in alphabetical order, which need not be the order in which the enumeration
    // declares them.
    EXPECT_EQ(DropDownValues(*Window, QStringLiteral("Shape")),
              (QStringList{QStringLiteral("ssCircle"), QStringLiteral("ssHexagon"),
                           QStringLiteral("ssSquare"), QStringLiteral("ssTriangle")}));
    ASSERT_NE(ValueEdit(*Window, QStringLiteral("Serial")), nullptr);
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Serial")), QStringLiteral("S-0001"));
    EXPECT_TRUE(ValueEdit(*Window, QStringLiteral("Serial"))->isReadOnly());

    ClickPalette(*Window, QStringLiteral("TKorvex"));
    // A dialog editor: its type in parentheses, not typable, an ellipsis button.
    QLineEdit *tables = ValueEdit(*Window, QStringLiteral("Tables"));
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->text(), QStringLiteral("(TStrings)"));
    EXPECT_TRUE(tables->isReadOnly());
    // The ellipsis button is found by the property's name followed by Button, inside the
    // property's own cell. The tests that open the dialog editor use the same name.
    EXPECT_NE(Window->Grid()->ValueCell(QStringLiteral("Tables"))
                  ->findChild<QToolButton *>(QStringLiteral("TablesButton")),
              nullptr);
    // Collections without an editor of their own are shown, never typed.
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Fields")), QStringLiteral("(TKXFields)"));
    EXPECT_TRUE(ValueEdit(*Window, QStringLiteral("Fields"))->isReadOnly());
    // The registered drop-down of DatabaseName: the session's aliases.
    QStringList aliases;
    // The expected entries are asked of the session at run time, so the check does not depend on
    // which aliases happen to be configured.
    platform::Session().GetDatabaseNames(aliases);
    EXPECT_EQ(DropDownValues(*Window, QStringLiteral("DatabaseName")), aliases);
    EXPECT_TRUE(ValueBox(*Window, QStringLiteral("DatabaseName"))->isEditable());
}

// Follows a value all the way round: from the cell into the component, from there to the file, and
// from the file back into a cell. Values are both typed and picked, since the two go through
// different widgets.
TEST_F(DesignerTest, EditedPropertiesAreSavedAndReloaded)
{
    const QString file = CopyOf(ExampleForm());
    Open(file);
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("form.json - Korvex Designer"));
    ClickPalette(*Window, QStringLiteral("TSampleComponent"));

    // WHEN the user edits strings, Booleans, enumerations and numbers in the grid
    ClickTray(*Window, QStringLiteral("Korvex1"));
    TypeValue(*Window, QStringLiteral("Title"), QStringLiteral("Big customers"));
    PickValue(*Window, QStringLiteral("Glyphs"), QStringLiteral("False"));
    PickValue(*Window, QStringLiteral("TableType"), QStringLiteral("ttParadox"));
    TypeValue(*Window, QStringLiteral("HelpContext"), QStringLiteral("42"));
    ClickTray(*Window, QStringLiteral("SampleComponent1"));
    TypeValue(*Window, QStringLiteral("Caption"), QStringLiteral("Hello"));
    // Typed in lower case into the editable drop-down. It must be accepted, and the cell must
    // afterwards show the list's own spelling, False, which is checked below.
    TypeValue(*Window, QStringLiteral("Active"), QStringLiteral("false"));
    PickValue(*Window, QStringLiteral("Shape"), QStringLiteral("ssHexagon"));
    TypeValue(*Window, QStringLiteral("Count"), QStringLiteral("7"));
    // A refused edit is reported through a message box, so an empty record shows that all the
    // edits above were taken. Checking it here gives the reason for a failure instead of just a
    // wrong value further down.
    ASSERT_TRUE(Messages.Messages.isEmpty()) << Messages.Messages.join(u'\n').toStdString();

    // THEN the components hold the values and the cells show them
    auto *korvex = qobject_cast<TKorvex *>(Component(QStringLiteral("Korvex1")));
    ASSERT_NE(korvex, nullptr);
    EXPECT_EQ(korvex->Title(), QStringLiteral("Big customers"));
    EXPECT_FALSE(korvex->Glyphs());
    EXPECT_EQ(korvex->TableType(), platform::ttParadox);
    EXPECT_EQ(korvex->HelpContext(), 42);
    // ttParadox keeps the .DB tables of the sample.
    EXPECT_EQ(korvex->Tables(),
              (QStringList{QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")}));
    QObject *sample = Component(QStringLiteral("SampleComponent1"));
    EXPECT_EQ(sample->property("Caption").toString(), QStringLiteral("Hello"));
    EXPECT_FALSE(sample->property("Active").toBool());
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Active")), QStringLiteral("False"));
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Shape")), QStringLiteral("ssHexagon"));
    EXPECT_EQ(sample->property("Count").toInt(), 7);
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("form.json* - Korvex Designer"));

    // WHEN saved and opened again
    const QByteArray before = Stored(*Window->Document()->Form());
    Trigger(*Window, "SaveAction");
    EXPECT_FALSE(Window->Document()->IsModified());
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("form.json - Korvex Designer"));
    // The snapshot was taken before saving, so this shows two things: the file holds exactly what
    // the form held, and saving did not alter the form on the way.
    EXPECT_EQ(ReadBytes(file), before);
    // The form has just been saved and is unmodified, so no question comes up. The korvex and
    // sample pointers belong to the form before this call and must not be used after it, which is
    // why the checks below go through the window.
    Open(file);
    // THEN the form holds the same properties
    EXPECT_EQ(Stored(*Window->Document()->Form()), before);
    ClickTray(*Window, QStringLiteral("Korvex1"));
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Title")), QStringLiteral("Big customers"));
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("TableType")), QStringLiteral("ttParadox"));
    ClickTray(*Window, QStringLiteral("SampleComponent1"));
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Shape")), QStringLiteral("ssHexagon"));
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Count")), QStringLiteral("7"));
}

TEST_F(DesignerTest, RefusedValuesAreReportedAndTheOldValueShown)
{
    ClickPalette(*Window, QStringLiteral("TSampleComponent"));
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    ClickPalette(*Window, QStringLiteral("TSampleComponent"));
    // Nothing has been edited yet: only adding marked the form.
    Window->Document()->Save(Dir.File("saved.json"));
    // The loop checks that a refused value leaves the form unmodified, which would mean nothing if
    // adding the components had already marked it. Saving through the document clears the mark
    // without a file dialog.
    ASSERT_FALSE(Window->Document()->IsModified());

    struct Case
    {
        const char *component;
        const char *property;
        QString typed;
        QString message;
        QString shown;
    };
    // Two kinds of refusal are covered. The text -5 is a valid number and is turned down by the
    // component, whose message names it. The others cannot be converted at all: 12x is refused as
    // a whole and not read as 12.
    const std::vector<Case> cases = {
        {"SampleComponent1", "Count", QStringLiteral("-5"),
         QStringLiteral("Count of SampleComponent1 cannot be negative: -5"), QStringLiteral("0")},
        {"SampleComponent1", "Count", QStringLiteral("many"),
         QStringLiteral("Invalid property value: 'many'"), QStringLiteral("0")},
        {"SampleComponent1", "Shape", QStringLiteral("ssOval"),
         QStringLiteral("Invalid property value: 'ssOval'"), QStringLiteral("ssCircle")},
        {"SampleComponent1", "Active", QStringLiteral("maybe"),
         QStringLiteral("Invalid property value: 'maybe'"), QStringLiteral("True")},
        {"Korvex1", "HelpContext", QStringLiteral("12x"),
         QStringLiteral("Invalid property value: '12x'"), QStringLiteral("0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.property);
        Messages.Messages.clear();
        QObject *component = Component(QString::fromLatin1(c.component));
        // Read before typing, so the loop can tell an untouched value from one that was changed
        // and only displayed wrongly. Cell, component and modified mark are checked separately.
        const QVariant before = component->property(c.property);
        ClickTray(*Window, QString::fromLatin1(c.component));
        TypeValue(*Window, QString::fromLatin1(c.property), c.typed);
        EXPECT_EQ(Messages.Messages, QStringList{c.message});
        EXPECT_EQ(ShownValue(*Window, QString::fromLatin1(c.property)), c.shown);
        EXPECT_EQ(component->property(c.property), before);
        EXPECT_FALSE(Window->Document()->IsModified());
    }
}

TEST_F(DesignerTest, SeveralSelectedComponentsOfferOnlyMultipleSelectionEditors)
{
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    ClickPalette(*Window, QStringLiteral("TSampleComponent"));
    ClickTray(*Window, QStringLiteral("Korvex1"));
    TypeValue(*Window, QStringLiteral("Title"), QStringLiteral("First"));
    // Shows that Tables is offered for a single component, so its absence below can only come from
    // the second one joining the selection.
    ASSERT_TRUE(Window->Grid()->PropertyNames().contains(QStringLiteral("Tables")));

    // WHEN both TKorvex components are selected
    ClickTray(*Window, QStringLiteral("Korvex2"), Qt::ControlModifier);
    const QStringList names = Window->Grid()->PropertyNames();
    // THEN the dialog editor of Tables is not offered; the others are
    EXPECT_FALSE(names.contains(QStringLiteral("Tables")));
    EXPECT_TRUE(names.contains(QStringLiteral("DatabaseName")));
    EXPECT_TRUE(names.contains(QStringLiteral("Glyphs")));
    // Different values show none; one typed value goes to both.
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Title")), QString());
    // Before this the titles were First and the default Make selection, so the cell was empty.
    // Typing into it must write to both components and not just to the one clicked last.
    TypeValue(*Window, QStringLiteral("Title"), QStringLiteral("Both"));
    // PickValue needs the entry to be in the list, so the session must know an alias DBDEMOS.
    PickValue(*Window, QStringLiteral("DatabaseName"), QStringLiteral("DBDEMOS"));
    for (const char *name : {"Korvex1", "Korvex2"}) {
        auto *korvex = qobject_cast<TKorvex *>(Component(QString::fromLatin1(name)));
        EXPECT_EQ(korvex->Title(), QStringLiteral("Both")) << name;
        EXPECT_EQ(korvex->DatabaseName(), QStringLiteral("DBDEMOS")) << name;
    }
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Title")), QStringLiteral("Both"));

    // Components of different classes share none of these properties.
    ClickTray(*Window, QStringLiteral("SampleComponent1"), Qt::ControlModifier);
    // Confirms that all three components really are selected, so the empty grid below means that
    // they have no property in common and not that the selection was lost.
    EXPECT_EQ(Window->Tray()->SelectedComponents().size(), 3);
    EXPECT_TRUE(Window->Grid()->PropertyNames().isEmpty());
}

TEST_F(DesignerTest, DialogEditorWritesThroughTheComponentsWriter)
{
    const QString file = CopyOf(ExampleForm());
    Open(file);
    ClickTray(*Window, QStringLiteral("Korvex1"));
    auto *korvex = qobject_cast<TKorvex *>(Component(QStringLiteral("Korvex1")));
    // The starting count for the pruning: of these five fields, two belong to ORDERS.DB and must
    // be gone once that table is removed, leaving three.
    ASSERT_EQ(korvex->Fields()->Count(), 5);

    // WHEN the ellipsis of Tables opens the editor and the user keeps only CUSTOMER.DB
    ModalScripts modal;
    QString offered;
    modal.Expect("TTablesListDlg", [&](platform::TForm &form) {
        auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("TablesMemo"));
        ASSERT_NE(memo, nullptr);
        // The text is copied out while the dialog is open, to be checked after it has closed. The
        // memo holds one table per line.
        offered = memo->toPlainText();
        memo->selectAll();
        QTest::keyClicks(memo, QStringLiteral("CUSTOMER.DB"));
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    QWidget *cell = Window->Grid()->ValueCell(QStringLiteral("Tables"));
    QTest::mouseClick(cell->findChild<QToolButton *>(QStringLiteral("TablesButton")),
                      Qt::LeftButton);

    // THEN the writer pruned the fields and joins of ORDERS.DB, and the form is modified
    EXPECT_EQ(offered, QStringLiteral("CUSTOMER.DB\nORDERS.DB"));
    // The dialog handed over nothing but a new table list. That fields and joins changed too shows
    // that the value went through the component's own setter and was not stored past it.
    EXPECT_EQ(korvex->Tables(), QStringList{QStringLiteral("CUSTOMER.DB")});
    EXPECT_EQ(korvex->Fields()->Count(), 3);
    EXPECT_EQ(korvex->Joins()->Count(), 0);
    EXPECT_TRUE(Window->Document()->IsModified());
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Tables")), QStringLiteral("(TStrings)"));

    // WHEN saved and reopened, the pruned configuration is what the file holds
    const QByteArray before = Stored(*Window->Document()->Form());
    Trigger(*Window, "SaveAction");
    Open(file);
    EXPECT_EQ(Stored(*Window->Document()->Form()), before);
    // Looked up again because reopening reads the form from the file, and the earlier pointer
    // belongs to the form that was replaced.
    korvex = qobject_cast<TKorvex *>(Component(QStringLiteral("Korvex1")));
    EXPECT_EQ(korvex->Fields()->Count(), 3);
}

TEST_F(DesignerTest, DialogEditorCancelledChangesNothing)
{
    Open(CopyOf(ExampleForm()));
    ClickTray(*Window, QStringLiteral("Korvex1"));
    ModalScripts modal;
    modal.Expect("TTablesListDlg", [&](platform::TForm &form) {
        // The memo is emptied before cancelling, so that an editor which wrote its text regardless
        // would leave no tables. The two that remain show that the text was dropped.
        form.findChild<QPlainTextEdit *>(QStringLiteral("TablesMemo"))->clear();
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("CancelBtn")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(Window->Grid()->ValueCell(QStringLiteral("Tables"))
                          ->findChild<QToolButton *>(QStringLiteral("TablesButton")),
                      Qt::LeftButton);
    auto *korvex = qobject_cast<TKorvex *>(Component(QStringLiteral("Korvex1")));
    EXPECT_EQ(korvex->Tables().size(), 2);
    EXPECT_FALSE(Window->Document()->IsModified());
}

TEST_F(DesignerTest, GridFollowsTheComponentsChangeSignals)
{
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    auto *korvex = qobject_cast<TKorvex *>(Component(QStringLiteral("Korvex1")));
    // Remembered so that the check below can tell an update in place from a rebuilt grid, which
    // would hold a new widget for the same property.
    QWidget *titleCell = Window->Grid()->ValueCell(QStringLiteral("Title"));

    // WHEN the component changes without the grid (code, another editor)
    korvex->SetTitle(QStringLiteral("Changed elsewhere"));
    korvex->SetGlyphs(false);
    korvex->SetTableType(platform::ttDBase);
    // THEN the same cells show the new values at once
    EXPECT_EQ(Window->Grid()->ValueCell(QStringLiteral("Title")), titleCell);
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Title")), QStringLiteral("Changed elsewhere"));
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("Glyphs")), QStringLiteral("False"));
    EXPECT_EQ(ShownValue(*Window, QStringLiteral("TableType")), QStringLiteral("ttDBase"));
}

// --- the form file ---

TEST_F(DesignerTest, NewFormIsSavedUnderTheChosenName)
{
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    // Cancelling the dialog saves nothing.
    Trigger(*Window, "SaveAction");
    // No answer is queued, so the scripted dialog returns an empty name, which stands for cancel.
    // The recorded request proves that the dialog was reached and that nothing else stopped the
    // save.
    ASSERT_EQ(Files.Requests.size(), 1u);
    EXPECT_EQ(Files.Requests.back().Kind, designer::TFileDialogKind::Save);
    EXPECT_TRUE(Window->Document()->IsModified());

    const QString file = Dir.File("new.json");
    Files.Answers.push_back(file);
    // The cancelled attempt left the form without a file name, so the same action asks for one
    // again and now gets it from the queue.
    Trigger(*Window, "SaveAction");
    EXPECT_FALSE(Window->Document()->IsModified());
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("new.json - Korvex Designer"));
    // Compared byte for byte, layout included. For a new TKorvex only the title and the entity
    // name are written, although the grid lists further properties such as DatabaseName and
    // Tables.
    EXPECT_EQ(ReadBytes(file),
              QByteArray("{\n  \"Name\": \"Form1\",\n  \"Components\": [\n    {\n"
                         "      \"Class\": \"TKorvex\",\n      \"Name\": \"Korvex1\",\n"
                         "      \"Title\": \"Make selection\",\n      \"EntityName\": \"rows\"\n"
                         "    }\n"
                         "  ]\n}\n"));
}

TEST_F(DesignerTest, FailedSaveIsReportedAndTheFormStaysModified)
{
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    // A missing parent folder makes the save fail for any user, whereas a write-protected file
    // would not stop an account with full rights.
    const QString file = Dir.File("no-such-folder/form.json");
    Files.Answers.push_back(file);
    Trigger(*Window, "SaveAsAction");
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_TRUE(Messages.Messages.first().contains(QStringLiteral("form.json")))
        << Messages.Messages.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(Window->Document()->IsModified());
    // The chosen name is taken over only once the save has succeeded. Otherwise the title would
    // show a file that does not exist, and the next Save would go there without asking.
    EXPECT_EQ(Window->Document()->FileName(), QString());
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Untitled* - Korvex Designer"));
}

TEST_F(DesignerTest, FormFileThatCannotBeOpenedIsReportedAndTheFormKept)
{
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    Window->Document()->Save(Dir.File("kept.json"));
    WriteBytes(Dir.File("broken.json"),
               "{ \"Name\": \"Form1\", \"Components\": [ { \"Class\": \"TNoSuch\" } ] }");

    // The name is queued by hand because the Open helper asserts success. The file is well-formed
    // JSON and fails only on the unknown class. The form was saved just before, so the one message
    // counted below is the error and not a question about unsaved changes.
    Files.Answers.push_back(Dir.File("broken.json"));
    Trigger(*Window, "OpenAction");
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_TRUE(Messages.Messages.first().contains(QStringLiteral("broken.json")))
        << Messages.Messages.first().toStdString();
    EXPECT_TRUE(Messages.Messages.first().contains(QStringLiteral("TNoSuch")))
        << Messages.Messages.first().toStdString();
    EXPECT_EQ(Window->Document()->FileName(), Dir.File("kept.json"));
    // The component is still there, so a form that cannot be read completely does not displace the
    // current one.
    EXPECT_EQ(TrayNames(*Window), QStringList{QStringLiteral("Korvex1")});
}

TEST_F(DesignerTest, SavingOverAFormFileAnotherProgramChangedAsksFirst)
{
    struct Case
    {
        const char *title;
        void (*change)(const QString &file);
    };
    // The two ways a file can change under the designer: another file is renamed over it, or the
    // same file grows. The lambdas capture nothing, which lets them be stored as plain function
    // pointers.
    const Case changes[] = {
        {"replaced",
         [](const QString &file) {
             const QString other = file + QStringLiteral(".other");
             WriteBytes(other, ReadBytes(file).replace("Make selection", "Theirs"));
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(),
                                QFile::encodeName(file).constData()),
                       0);
         }},
        {"written in place",
         [](const QString &file) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::Append));
             // A trailing newline is white space to JSON, so the file counts as changed but can
             // still be opened in a later round.
             f.write("\n");
         }},
    };
    for (const Case &c : changes) {
        for (const int answer : {int(platform::mrNo), int(platform::mrYes)}) {
            SCOPED_TRACE(std::string(c.title) + (answer == platform::mrYes ? ", Yes" : ", No"));
            // GIVEN a form opened and edited here, and its file changed by another program
            const QString file = CopyOf(ExampleForm(), QStringLiteral("shared.json"));
            Open(file);
            ClickTray(*Window, QStringLiteral("Korvex1"));
            TypeValue(*Window, QStringLiteral("Title"), QStringLiteral("Mine"));
            c.change(file);
            // Read after the change and before the save, so the branch for No can show that the
            // other program's bytes were left alone.
            const QByteArray theirs = ReadBytes(file);
            Messages.Messages.clear();
            Messages.Answers = {answer};
            // WHEN the user saves THEN the designer asks; No keeps the other program's file
            Trigger(*Window, "SaveAction");
            EXPECT_EQ(Messages.Messages,
                      QStringList{QStringLiteral("The form file '%1' has been changed or "
                                                 "replaced by another program since it was "
                                                 "opened here. Save over it?")
                                      .arg(file)});
            if (answer == platform::mrNo) {
                EXPECT_EQ(ReadBytes(file), theirs);
                EXPECT_TRUE(Window->Document()->IsModified());
            } else {
                EXPECT_TRUE(ReadBytes(file).contains("\"Title\": \"Mine\""));
                // A confirmed save makes the file the designer's own again. What it remembers of
                // the file must be brought up to date at this point, or the next save would take
                // its own writing for someone else's.
                EXPECT_FALSE(Window->Document()->IsModified());
                // AND the next save of its own file asks nothing
                Messages.Messages.clear();
                ClickTray(*Window, QStringLiteral("Korvex1"));
                TypeValue(*Window, QStringLiteral("Title"), QStringLiteral("Again"));
                Trigger(*Window, "SaveAction");
                EXPECT_TRUE(Messages.Messages.isEmpty());
            }
            // After No the form is still modified, and the next round's Open would run into the
            // question about unsaved changes. A new form clears that state.
            Window->Document()->NewForm();
        }
    }
}

TEST_F(DesignerTest, ClosingWithUnsavedChangesAsks)
{
    struct Case
    {
        const char *title;
        int answer;
        bool closed;
        bool saved;
    };
    const std::vector<Case> cases = {
        {"Save", platform::mrYes, true, true},
        {"Discard", platform::mrNo, true, false},
        {"Cancel", platform::mrCancel, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // Each case has a file named after it, so the question can be checked with its name: the
        // first round expects "Save changes to Save.json?".
        const QString file = CopyOf(ExampleForm(), QString::fromLatin1(c.title) + ".json");
        const QByteArray original = ReadBytes(file);
        // An earlier round may have closed the window, and its widgets have to be visible again to
        // take clicks and keys.
        Window->show();
        Open(file);
        ClickTray(*Window, QStringLiteral("Korvex1"));
        TypeValue(*Window, QStringLiteral("Title"), QStringLiteral("Unsaved"));
        Messages.Messages.clear();

        Messages.Answers = {c.answer};
        const bool closed = Window->close();
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(Messages.Messages,
                  QStringList{QStringLiteral("Save changes to %1.json?").arg(c.title)});
        // The file may differ from the original exactly when the case expects a save, so this also
        // catches a write after Discard or Cancel.
        EXPECT_EQ(ReadBytes(file) != original, c.saved);
        // Discard closes the window but leaves the form marked as modified; of the three answers,
        // only saving clears the mark.
        EXPECT_EQ(Window->Document()->IsModified(), !c.saved);
        // Reset for the next case.
        Window->Document()->Open(file);
    }

    // An unchanged form closes without asking.
    Messages.Messages.clear();
    Window->show();
    EXPECT_TRUE(Window->close());
    EXPECT_TRUE(Messages.Messages.isEmpty());
}

TEST_F(DesignerTest, OpeningAnotherFormAsksFirst)
{
    ClickPalette(*Window, QStringLiteral("TKorvex"));
    Messages.Answers = {platform::mrCancel};
    Trigger(*Window, "OpenAction");
    // A form that has never been saved has no file name, so the question uses the form's own name,
    // Form1. Saved forms are asked about by file name.
    EXPECT_EQ(Messages.Messages, QStringList{QStringLiteral("Save changes to Form1?")});
    // Cancelling must stop the action before the file dialog appears. An empty request list proves
    // that order, which an unchanged tray alone would not.
    EXPECT_TRUE(Files.Requests.empty());
    EXPECT_EQ(TrayNames(*Window), QStringList{QStringLiteral("Korvex1")});
}
