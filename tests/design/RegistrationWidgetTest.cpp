// The design-time package as a designer loads it: its entry points, the palette page and
// pictures, and which editor each property of the components gets.

#include "FieldsProperty.h"
#include "JoinsProperty.h"
#include "KXReg.h"
#include "KorvexPackage.h"
#include "TablesProperty.h"

#include "combo/KVexSourceProperty.h"
#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "core/KorvexEditors.h"
#include "design/DesignRegistry.h"
#include "dialog/ReportTypesProperty.h"
#include "gui/Bitmaps.h"

#include "TestSupport.h"

#include <QApplication>
#include <QLibrary>
#include <QMetaProperty>

using namespace korvex;
using namespace korvex::platform;

namespace {

class RegistrationWidgetTest : public ::testing::Test
{
protected:
    // The registry is static and shared by the whole program. Clearing it first drops what earlier
    // tests registered, and TearDown clears it again so that later tests start empty.
    void SetUp() override
    {
        TDesignRegistry::Clear();
        KorvexPackageRegister();
    }
    void TearDown() override { TDesignRegistry::Clear(); }

    // The editor the designer makes for a property of component, or nullptr for the standard one.
    static std::unique_ptr<TPropertyEditor> EditorOf(QObject &component, const char *name)
    {
        // For an unknown name indexOfProperty gives -1 and the property is invalid. The
        // expectation reports that; otherwise a misspelt name would pass wherever no editor is
        // expected.
        const QMetaObject *meta = component.metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        EXPECT_TRUE(property.isValid()) << name;
        const TPropertyEditorClass editorClass = TDesignRegistry::FindEditor(meta, property);
        // The editor is made without a designer, with the component as its single edited object.
        return editorClass ? editorClass(nullptr, {&component}, property) : nullptr;
    }
    std::unique_ptr<TPropertyEditor> EditorOf(const char *name) { return EditorOf(Korvex, name); }

    TKorvex Korvex;
    TKXComboBox ComboBox;
};

} // namespace

// Has no fixture, because the registration must come from the loaded library and not from a direct
// call.
TEST(PackageTest, ADesignerFindsTheEntryPointsByName)
{
    // The library name comes from a macro, and a failed load ends the test with the loader's own
    // message.
    QLibrary package(QStringLiteral(KORVEXDT_LIBRARY));
    ASSERT_TRUE(package.load()) << package.errorString().toStdString();
    using Description = const char *(*)();
    using RegisterFn = void (*)();
    // resolve returns null for a name that is not exported with C linkage. The cast checks
    // nothing, so the two aliases above must match the real signatures.
    const auto description =
        reinterpret_cast<Description>(package.resolve("KorvexPackageDescription"));
    const auto registerFn = reinterpret_cast<RegisterFn>(package.resolve("KorvexPackageRegister"));
    ASSERT_TRUE(description);
    ASSERT_TRUE(registerFn);
    EXPECT_STREQ(description(), "TKorvex v1.5");

    // Without a fixture the test has to empty the shared registry itself, before and after.
    TDesignRegistry::Clear();
    registerFn();
    // The page shows up in the registry this program reads, so the loaded library and the test
    // work on the same one.
    ASSERT_EQ(TDesignRegistry::Pages().size(), 1u);
    EXPECT_EQ(TDesignRegistry::Pages().front().Name, "Korvex");
    TDesignRegistry::Clear();
}

TEST_F(RegistrationWidgetTest, ThePalettePageHoldsTheComponentsWithTheirPictures)
{
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(TDesignRegistry::Pages().size(), 1u);
    const TPalettePage &page = TDesignRegistry::Pages().front();
    EXPECT_EQ(page.Name, "Korvex");
    ASSERT_EQ(page.Classes.size(), 2u);
    // Compares addresses of the static meta objects, so the entry has to be the very class, and
    // the order on the page counts too.
    EXPECT_EQ(page.Classes.at(0), &TKorvex::staticMetaObject);
    EXPECT_EQ(page.Classes.at(1), &TKXComboBox::staticMetaObject);
    for (const QMetaObject *meta : page.Classes) {
        SCOPED_TRACE(meta->className());
        const QPixmap picture = LoadBitmap(TDesignRegistry::PalettePictureName(meta));
        // A picture that did not load would be a null pixmap of size 0 by 0, so the size also
        // shows that one was found.
        EXPECT_EQ(picture.size(), QSize(24, 24));
    }
}

TEST_F(RegistrationWidgetTest, RegisteringTwiceKeepsOneEntryPerComponent)
{
    // SetUp has already registered the package through its entry point, so this is the second
    // time.
    Register();
    ASSERT_EQ(TDesignRegistry::Pages().size(), 1u);
    EXPECT_EQ(TDesignRegistry::Pages().front().Classes.size(), 2u);
}

TEST_F(RegistrationWidgetTest, EachRegisteredPropertyGetsItsOwnEditor)
{
    struct Case
    {
        QObject *component;
        const char *property;
        // Tells by dynamic_cast whether the editor is of the wanted class; the pointer turns into
        // false when it is not. The string after it serves the failure messages alone.
        std::function<bool(TPropertyEditor *)> isExpected;
        const char *editor;
    };
    const Case cases[] = {
        {&Korvex, "DatabaseName",
         [](TPropertyEditor *e) { return dynamic_cast<TKXDatabaseNameProperty *>(e); },
         "TKXDatabaseNameProperty"},
        {&Korvex, "ReportTypes",
         [](TPropertyEditor *e) { return dynamic_cast<TKXReportTypesProperty *>(e); },
         "TKXReportTypesProperty"},
        {&Korvex, "Tables",
         [](TPropertyEditor *e) { return dynamic_cast<TKXTablesProperty *>(e); },
         "TKXTablesProperty"},
        {&Korvex, "Fields",
         [](TPropertyEditor *e) { return dynamic_cast<TKXFieldsProperty *>(e); },
         "TKXFieldsProperty"},
        {&Korvex, "Joins",
         [](TPropertyEditor *e) { return dynamic_cast<TKXJoinsProperty *>(e); },
         "TKXJoinsProperty"},
        {&ComboBox, "KVexSource",
         [](TPropertyEditor *e) { return dynamic_cast<TKXKVexSourceProperty *>(e); },
         "TKXKVexSourceProperty"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.property);
        const std::unique_ptr<TPropertyEditor> editor = EditorOf(*c.component, c.property);
        // Stops at a missing editor, as there would be nothing to check the type of.
        ASSERT_TRUE(editor) << "no editor registered; expected " << c.editor;
        EXPECT_TRUE(c.isExpected(editor.get())) << "expected " << c.editor;
    }
}

TEST_F(RegistrationWidgetTest, TheOtherPropertiesKeepTheStandardEditors)
{
    // A null result is what is wanted here. EditorOf still fails for a name the component does not
    // have, so each entry must be a real property.
    for (const char *name : {"Title", "EntityName", "TableType", "HelpContext", "FileDir",
                             "CustomReportTypes", "Glyphs", "DisplayLabels", "PreviewButton",
                             "HelpButton", "StartWithActiveReport", "OnPreview", "SQLDialect"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(EditorOf(name));
    }
    for (const char *name : {"Left", "Top", "Width", "DropDownCount", "Enabled", "Hint"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(EditorOf(ComboBox, name));
    }
}

TEST_F(RegistrationWidgetTest, TheDialogEditorsReadTheirTypeAndStayOffForSeveralComponents)
{
    struct Case { const char *property; const char *value; };
    // None of the four has paMultiSelect, which is what keeps them off when several components are
    // selected.
    for (const Case &c : {Case{"ReportTypes", "(TKXReportTypes)"}, Case{"Fields", "(TKXFields)"},
                          Case{"Tables", "(TStrings)"}, Case{"Joins", "(TKXJoins)"}}) {
        SCOPED_TRACE(c.property);
        const std::unique_ptr<TPropertyEditor> editor = EditorOf(c.property);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->GetValue(), c.value);
        EXPECT_EQ(editor->GetAttributes(), paDialog | paReadOnly);
    }
    const std::unique_ptr<TPropertyEditor> source = EditorOf(ComboBox, "KVexSource");
    ASSERT_TRUE(source);
    // This one is a drop-down list and not a dialog, and it does carry paMultiSelect.
    EXPECT_EQ(source->GetAttributes(), paValueList | paMultiSelect | paSortList);
}

TEST_F(RegistrationWidgetTest, TheDatabaseNameDropDownListsTheSessionsAliasesSorted)
{
    const std::unique_ptr<TPropertyEditor> editor = EditorOf("DatabaseName");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->GetAttributes(), paValueList | paMultiSelect | paSortList);
    QStringList values;
    // The editor hands over its values one at a time through the callback, so the order collected
    // is the order of the list.
    editor->GetValues([&values](const QString &value) { values << value; });
    EXPECT_TRUE(values.contains(QStringLiteral("DBDEMOS")));
    QStringList sorted = values;
    // Sorts a copy without regard to letter case; if the editor's list was in that order already,
    // the two are equal.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(values, sorted);
    // Typed in lower case, the alias ends up in the component with the spelling the session has.
    editor->SetValue(QStringLiteral("dbdemos"));
    EXPECT_EQ(Korvex.DatabaseName(), "DBDEMOS");
}
