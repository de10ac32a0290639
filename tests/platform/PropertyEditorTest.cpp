// The designer's property-editor framework over the published properties of a component.

#include "core/Korvex.h"
#include "design/DesignRegistry.h"
#include "design/PropertyEditor.h"
#include "rtl/Exception.h"

#include "TestSupport.h"

#include <QMetaProperty>

using namespace korvex;
using namespace korvex::platform;

namespace {

// Lets the tests check that an accepted value is reported once, however many components are
// selected, and a refused one not at all.
class TCountingDesigner : public TDesigner
{
public:
    void Modified() override { ++Changes; }
    int Changes = 0;
};

// The lookup is case-sensitive. An unknown name gives index -1, for which property() returns an
// invalid QMetaProperty rather than failing.
QMetaProperty PropertyOf(const QObject &object, const char *name)
{
    const QMetaObject *meta = object.metaObject();
    return meta->property(meta->indexOfProperty(name));
}

// The list must not be empty, as the property is looked up on its first component; the same
// QMetaProperty then serves all the others.
template<class Editor = TPropertyEditor>
std::unique_ptr<TPropertyEditor> EditorFor(TDesigner *designer, QList<QObject *> components,
                                           const char *name)
{
    return std::make_unique<Editor>(designer, components, PropertyOf(*components.first(), name));
}

// Behaves just like its base; it exists to be a different class, so that the registry test can
// tell which of two registrations was found.
class TOtherEditor : public TStringProperty
{
public:
    using TStringProperty::TStringProperty;
};

} // namespace

TEST(PropertyEditorTest, ValuesAreShownAndTypedByTheirType)
{
    TCountingDesigner designer;
    TKorvex first, second;
    QList<QObject *> both{&first, &second};

    struct Case
    {
        const char *property;
        QString shown;
        QString typed;
        QString shownAfter;
    };
    // The last column differs from the typed one where the value is normalized: " 42 " loses its
    // spaces, false is accepted in any case but shown as False, and dbdemos comes back in upper
    // case.
    const std::vector<Case> cases = {
        {"Title", QStringLiteral("Make selection"), QStringLiteral("Pick customers"),
         QStringLiteral("Pick customers")},
        {"HelpContext", QStringLiteral("0"), QStringLiteral(" 42 "), QStringLiteral("42")},
        {"Glyphs", QStringLiteral("True"), QStringLiteral("false"), QStringLiteral("False")},
        {"TableType", QStringLiteral("ttDefault"), QStringLiteral("ttDBase"),
         QStringLiteral("ttDBase")},
        {"DatabaseName", QString(), QStringLiteral("dbdemos"), QStringLiteral("DBDEMOS")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.property);
        auto editor = EditorFor(&designer, both, c.property);
        EXPECT_EQ(editor->GetName(), QString::fromLatin1(c.property));
        EXPECT_EQ(editor->GetValue(), c.shown);
        // The designer is shared by all cases and its count keeps growing, so each case compares
        // with the count just before its own write.
        const int before = designer.Changes;
        editor->SetValue(c.typed);
        EXPECT_EQ(editor->GetValue(), c.shownAfter);
        EXPECT_TRUE(editor->AllEqual()) << "both selected components were written";
        EXPECT_EQ(designer.Changes, before + 1);
    }
}

// The exception quotes the text as typed, for example '4x', and the value read afterwards is the
// old one. One designer serves all three cases, so the zero at the end covers them together.
TEST(PropertyEditorTest, BadTypedValuesAreRefusedAndChangeNothing)
{
    TCountingDesigner designer;
    TKorvex korvex;
    for (auto [property, typed] : {std::pair{"HelpContext", "4x"}, std::pair{"Glyphs", "yes"},
                                   std::pair{"TableType", "ttExcel"}}) {
        SCOPED_TRACE(property);
        auto editor = EditorFor(&designer, {&korvex}, property);
        const QString before = editor->GetValue();
        try {
            editor->SetValue(QString::fromLatin1(typed));
            ADD_FAILURE() << "no exception";
        } catch (const EInvalidOperation &e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Invalid property value: '%1'").arg(QLatin1String(typed)));
        }
        EXPECT_EQ(editor->GetValue(), before);
    }
    EXPECT_EQ(designer.Changes, 0);
}

// GetValues hands the values to the callback one at a time. A null designer is enough here, as
// nothing is written.
TEST(PropertyEditorTest, ValueListsOfBooleansAndEnumerations)
{
    TKorvex korvex;
    QStringList glyphs, tableTypes;
    auto glyphEditor = EditorFor(nullptr, {&korvex}, "Glyphs");
    glyphEditor->GetValues([&](const QString &v) { glyphs << v; });
    EXPECT_EQ(glyphs, QStringList({"False", "True"}));
    EXPECT_TRUE(glyphEditor->GetAttributes() & paValueList);
    EditorFor(nullptr, {&korvex}, "TableType")->GetValues([&](const QString &v) {
        tableTypes << v;
    });
    EXPECT_EQ(tableTypes.size(), 5);
    EXPECT_FALSE(EditorFor(nullptr, {&korvex}, "Title")->GetAttributes() & paValueList);
}

// Only the title of the second component was changed, so the titles differ while EntityName still
// has the same default in both.
TEST(PropertyEditorTest, AllEqualComparesEverySelectedComponent)
{
    TKorvex first, second;
    second.SetTitle(QStringLiteral("Other"));
    EXPECT_FALSE(EditorFor(nullptr, {&first, &second}, "Title")->AllEqual());
    EXPECT_TRUE(EditorFor(nullptr, {&first, &second}, "EntityName")->AllEqual());
}

// The editor must notice that its component is gone instead of keeping a dangling pointer: reading
// then gives an empty value, and writing does nothing and raises no error.
TEST(PropertyEditorTest, ADestroyedComponentIsNoLongerEdited)
{
    auto korvex = std::make_unique<TKorvex>();
    auto editor = EditorFor(nullptr, {korvex.get()}, "Title");
    EXPECT_EQ(editor->GetComponent(0), korvex.get());
    korvex.reset();
    EXPECT_EQ(editor->GetComponent(0), nullptr);
    EXPECT_EQ(editor->GetValue(), QString());
    EXPECT_NO_THROW(editor->SetValue(QStringLiteral("ignored")));
}

TEST(PropertyEditorTest, TheMostSpecificRegistrationWins)
{
    // The registry is static and shared by the whole program, so the test clears it before and
    // after; otherwise registrations from elsewhere could decide the result.
    TDesignRegistry::Clear();
    TKorvex korvex;
    const QMetaProperty title = PropertyOf(korvex, "Title");
    const QMetaProperty entity = PropertyOf(korvex, "EntityName");
    EXPECT_EQ(TDesignRegistry::FindEditor(korvex.metaObject(), title), nullptr);

    const TPropertyEditorClass anyString = EditorClassOf<TStringProperty>();
    const TPropertyEditorClass forTitle = EditorClassOf<TOtherEditor>();
    // The specific entry goes in first and the general one second, so the later checks show that
    // specificity decides and not the order. The name title also finds the property Title, so case
    // is ignored. A null class stands for any class and an empty name for any property.
    RegisterPropertyEditor(QMetaType::fromType<QString>(), &TKorvex::staticMetaObject,
                           QStringLiteral("title"), forTitle);
    RegisterPropertyEditor(QMetaType::fromType<QString>(), nullptr, QString(), anyString);
    EXPECT_EQ(TDesignRegistry::FindEditor(korvex.metaObject(), title), forTitle);
    EXPECT_EQ(TDesignRegistry::FindEditor(korvex.metaObject(), entity), anyString);
    // Another class's component does not get the editor registered for TKorvex.
    QObject plain;
    plain.setObjectName(QStringLiteral("Title"));
    // The property is still the one of TKorvex; only the class passed in differs. The entry for
    // TKorvex must be ruled out by that class, which leaves the general string editor.
    EXPECT_EQ(TDesignRegistry::FindEditor(plain.metaObject(), title), anyString);
    TDesignRegistry::Clear();
}

TEST(PropertyEditorTest, PalettePagesKeepTheirOrderAndPicturesAreNamedAfterTheClass)
{
    TDesignRegistry::Clear();
    RegisterComponents(QStringLiteral("Korvex"), {&TKorvex::staticMetaObject});
    RegisterComponents(QStringLiteral("Other"), {&QObject::staticMetaObject});
    // Registering on an existing page appends to it and skips classes already listed: TKorvex
    // keeps its first place and QObject follows, and the page itself stays ahead of Other.
    RegisterComponents(QStringLiteral("Korvex"),
                       {&QObject::staticMetaObject, &TKorvex::staticMetaObject});
    const auto &pages = TDesignRegistry::Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Name, QStringLiteral("Korvex"));
    EXPECT_EQ(pages[0].Classes,
              (std::vector<const QMetaObject *>{&TKorvex::staticMetaObject,
                                                &QObject::staticMetaObject}));
    EXPECT_EQ(TDesignRegistry::PalettePictureName(&TKorvex::staticMetaObject),
              QStringLiteral("TKORVEX"));
    TDesignRegistry::Clear();
}
