// The combo box in form files: widget forms hold it as a child widget beside its source,
// its reference is resolved in either order, and its published properties stream like the
// component's.

#include "combo/KXComboBox.h"
#include "core/Korvex.h"
#include "form/FormFile.h"
#include "gui/WidgetForm.h"

#include "TestSupport.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <ostream>

using namespace korvex;
using platform::EFormFileError;
using platform::TFormFile;

namespace {

// KORVEX_TEST_DATA has to be a string literal macro, because the compiler joins it to "/forms/"
// before the name is appended at run time.
QString FormFixture(const char *name)
{
    return QStringLiteral(KORVEX_TEST_DATA "/forms/") + QLatin1String(name);
}

// Looks only at the form's direct children, so a component nested deeper, or one of another class
// than T, gives null. Callers assert on the pointer before they use it.
template<class T>
T *Component(const QObject &form, const char *name)
{
    return form.findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Turns the outcome of a load into text that can be compared. A load that succeeds gives the
// placeholder at the end, so an expected error that never came shows up as a readable mismatch.
// Exceptions of other types pass through and fail the test.
QString LoadError(const std::function<void()> &load)
{
    try {
        load();
    } catch (const EFormFileError &e) {
        return e.Message();
    }
    return QStringLiteral("(no EFormFileError)");
}

TEST(ComboFormWidgetTest, TheComboBoxFindsItsSourceBeforeOrAfterIt)
{
    for (const char *fixture : {"ComboBeforeSource.json", "ComboAfterSource.json"}) {
        // Both fixtures run through the same assertions, so the trace is what tells which of them
        // failed.
        SCOPED_TRACE(fixture);
        const std::unique_ptr<QWidget> form = platform::LoadWidgetForm(FormFixture(fixture));
        EXPECT_EQ(form->objectName(), QStringLiteral("CustomerForm"));
        auto *combo = Component<TKXComboBox>(*form, "KXComboBox1");
        auto *source = Component<TKorvex>(*form, "Korvex1");
        // A failed ASSERT returns from the whole test, so the pointers are not dereferenced below
        // and the remaining fixture is not tried.
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(source, nullptr);

        // A child widget of the form, and the component a non-visual child of the same form.
        EXPECT_EQ(combo->parentWidget(), form.get());
        EXPECT_EQ(source->parent(), form.get());
        // Compares addresses: the reference must end at the very object this form owns, not at an
        // equal one.
        EXPECT_EQ(combo->KVexSource(), source);

        EXPECT_EQ(combo->geometry(), QRect(96, 12, 280, 24));
        EXPECT_EQ(combo->Hint(), QStringLiteral("The saved reports of the customer selection"));
        EXPECT_EQ(combo->DropDownCount(), 8);
        EXPECT_FALSE(combo->isEditable());
        EXPECT_EQ(source->Fields()->Count(), 5);
        EXPECT_EQ(source->Title(), QStringLiteral("Customers"));
    }
}

TEST(ComboFormWidgetTest, SaveLoadSaveGivesTheSameBytes)
{
    for (const char *fixture : {"ComboBeforeSource.json", "ComboAfterSource.json"}) {
        SCOPED_TRACE(fixture);
        korvex::test::TempDir dir;
        const QString first = dir.File(QStringLiteral("first.json"));
        const QString second = dir.File(QStringLiteral("second.json"));

        // The loaded form is a temporary that lives until the end of the statement. It is gone
        // before the next line, which therefore builds its form from first.json alone.
        TFormFile::Save(*platform::LoadWidgetForm(FormFixture(fixture)), first);
        TFormFile::Save(*platform::LoadWidgetForm(first), second);
        // Holds only while the fixture is laid out exactly as the writer does it, including
        // property order and indentation. A fixture edited by hand in another layout fails here
        // even if it loads well.
        EXPECT_EQ(korvex::test::ReadBytes(first), korvex::test::ReadBytes(FormFixture(fixture)));
        EXPECT_EQ(korvex::test::ReadBytes(second), korvex::test::ReadBytes(first));
    }
}

struct PublishedRow
{
    const char *name;
    // Each entry is one bare line without indentation or comma, in the order in which the writer
    // puts them out.
    QList<QByteArray> stored; // the lines after Class and Name
    std::function<void(TKXComboBox &)> change;
    // Several rows ask Qt's own getters, which shows that the value reached the widget. The form
    // is never shown, so isVisible() would be false for every row; isHidden() still tells a box
    // that was hidden itself.
    std::function<bool(const TKXComboBox &)> readBack;
    // GoogleTest finds this by argument lookup and prints the row's name in place of its raw
    // bytes.
    friend void PrintTo(const PublishedRow &r, std::ostream *os) { *os << r.name; }
};

using ComboFormPropertyWidgetTest = ::testing::TestWithParam<PublishedRow>;

TEST_P(ComboFormPropertyWidgetTest, IsStoredWhenNotItsDefaultAndReadBack)
{
    const PublishedRow &row = GetParam();
    QWidget form;
    form.setObjectName(QStringLiteral("Form1"));
    // The form owns the box and deletes it when the test ends.
    auto *combo = new TKXComboBox(&form);
    combo->setObjectName(QStringLiteral("KXComboBox1"));
    row.change(*combo);

    // The comma goes in front of each line, so a row with nothing stored leaves the Name line
    // without one. The Position row gives ",\n      "Left": 8,\n      "Top": -4".
    QByteArray properties;
    for (const QByteArray &line : row.stored)
        properties += ",\n      " + line;
    const QByteArray bytes = TFormFile::Write(form);
    // The whole text is compared, so a property that is written although it still has its default
    // fails the row too.
    EXPECT_EQ(bytes, "{\n"
                     "  \"Name\": \"Form1\",\n"
                     "  \"Components\": [\n"
                     "    {\n"
                     "      \"Class\": \"TKXComboBox\",\n"
                     "      \"Name\": \"KXComboBox1\""
                         + properties + "\n"
                     "    }\n"
                     "  ]\n"
                     "}\n");

    const std::unique_ptr<QWidget> loaded =
        platform::ReadWidgetForm(bytes, QStringLiteral("Form1.json"));
    const auto *back = Component<TKXComboBox>(*loaded, "KXComboBox1");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(row.readBack(*back));
    // Writing the loaded form again also catches a property that reading changed but readBack does
    // not look at.
    EXPECT_EQ(TFormFile::Write(*loaded), bytes);
}

const PublishedRow PublishedRows[] = {
    {"Defaults", {},
     [](TKXComboBox &) {},
     [](const TKXComboBox &c) {
         // None of these values is in the file, so they must come from a newly made box.
         return c.geometry() == QRect(0, 0, 145, 24) && c.DropDownCount() == 8 && c.Enabled()
             && c.TabStop() && c.Visible() && c.Hint().isEmpty();
     }},
    {"Position", {R"("Left": 8)", R"("Top": -4)"},
     [](TKXComboBox &c) {
         c.SetLeft(8);
         c.SetTop(-4);
     },
     [](const TKXComboBox &c) { return c.pos() == QPoint(8, -4); }},
    {"Size", {R"("Width": 200)", R"("Height": 30)"},
     [](TKXComboBox &c) {
         // Neither number is the default of 145 by 24, so both lines are stored, while Left and
         // Top stay at 0 and are left out.
         c.SetWidth(200);
         c.SetHeight(30);
     },
     [](const TKXComboBox &c) { return c.size() == QSize(200, 30); }},
    {"DropDownCount", {R"("DropDownCount": 12)"},
     [](TKXComboBox &c) { c.SetDropDownCount(12); },
     [](const TKXComboBox &c) { return c.maxVisibleItems() == 12; }},
    {"Disabled", {R"("Enabled": false)"},
     [](TKXComboBox &c) { c.SetEnabled(false); },
     [](const TKXComboBox &c) { return !c.isEnabledTo(c.parentWidget()); }},
    {"Hint", {R"("Hint": "Saved reports")"},
     [](TKXComboBox &c) { c.SetHint(QStringLiteral("Saved reports")); },
     [](const TKXComboBox &c) { return c.toolTip() == QStringLiteral("Saved reports"); }},
    {"NoTabStop", {R"("TabStop": false)"},
     [](TKXComboBox &c) { c.SetTabStop(false); },
     [](const TKXComboBox &c) { return c.focusPolicy() == Qt::ClickFocus; }},
    {"Hidden", {R"("Visible": false)"},
     [](TKXComboBox &c) { c.SetVisible(false); },
     [](const TKXComboBox &c) { return c.isHidden(); }},
};

INSTANTIATE_TEST_SUITE_P(Published, ComboFormPropertyWidgetTest,
                         ::testing::ValuesIn(PublishedRows), korvex::test::RowName());

TEST(ComboFormWidgetTest, BadFormFilesNameTheComponentAndPropertyAndKeepNothing)
{
    struct Case
    {
        const char *json;
        const char *error; // after "Form1.json: "
    };
    // In the first case a TKorvex exists under another name, so the reference must match by name
    // and not by class. In the second the name is found, but further down the file and with the
    // wrong class.
    const Case cases[] = {
        {R"({"Name": "F", "Components": [)"
         R"({"Class": "TKXComboBox", "Name": "KXComboBox1", "KVexSource": "Korvex2"},
                                          {"Class": "TKorvex", "Name": "Korvex1"}]})",
         R"(component "KXComboBox1", property "KVexSource": )"
         R"(refers to the missing component "Korvex2")"},
        {R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "Korvex1"},
                                          {"Class": "TKXComboBox", "Name": "KXComboBox1", )"
         R"("KVexSource": "KXComboBox2"},
                                          {"Class": "TKXComboBox", "Name": "KXComboBox2"}]})",
         R"(component "KXComboBox1", property "KVexSource": )"
         R"(component "KXComboBox2" is a TKXComboBox, which does not fit)"},
        {R"({"Name": "F", "Components": [)"
         R"({"Class": "TKXComboBox", "Name": "KXComboBox1", "KVexSource": 1}]})",
         R"(component "KXComboBox1", property "KVexSource": )"
         R"(expected a component name, got number)"},
        {R"({"Name": "F", "Components": [)"
         R"({"Class": "TKXComboBox", "Name": "KXComboBox1", "Width": "wide"}]})",
         R"(component "KXComboBox1", property "Width": expected a number, got string)"},
        {R"({"Name": "F", "Components": [)"
         R"({"Class": "TKXComboBox", "Name": "KXComboBox1", "Items": ["A"]}]})",
         R"(component "KXComboBox1", property "Items": TKXComboBox has no such property)"},
    };
    // Counted once before the first load, so a widget left behind by one case also fails the cases
    // after it.
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        // Were a load to succeed, the returned form would be destroyed at once and the placeholder
        // of LoadError compared.
        EXPECT_EQ(LoadError(
                      [&] { platform::ReadWidgetForm(c.json, QStringLiteral("Form1.json")); }),
                  QStringLiteral("Form1.json: ") + QString::fromUtf8(c.error));
        EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore); // nothing of it survives
    }
}

// The same fixture loads through LoadWidgetForm in the first test, so the refusal comes from the
// way of loading and not from the file's content.
TEST(ComboFormWidgetTest, AFormWithoutWidgetsCannotOwnTheComboBox)
{
    const QString path = FormFixture("ComboAfterSource.json");
    EXPECT_EQ(LoadError([&] { TFormFile::Load(path); }),
              path
                  + QStringLiteral(": component \"KXComboBox1\": TKXComboBox is a widget and needs "
                                   "a widget form to own it"));
}

} // namespace
