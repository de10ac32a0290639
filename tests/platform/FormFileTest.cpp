/*
 * Checks how forms, a QObject with named components as children, are written to JSON and read
 * back. Most tests build a form in memory, compare the bytes of TFormFile::Write with exact text,
 * read them again and look up the components by name. References between components get tests of
 * their own, because they can be resolved only after the component they name exists. The later
 * tests feed in broken files and unstorable forms and compare whole error messages, which carry
 * the path, the component and the property. TSourceUser serves throughout as the second component
 * class, and its instance count shows whether a failed load left objects behind.
 */
#include "TestSupport.h"

#include "core/Korvex.h"
#include "form/FormFile.h"
#include "gui/WidgetForm.h"

#include <QObject>
#include <QPointer>

#include <ostream>

#include <sys/stat.h>

using korvex::TKorvex;
using korvex::platform::EFormFileError;
using korvex::platform::TFormFile;

// A component that refers to a TKorvex, as the combo box does; it also records whether its
// writer ran while the form was loading and what its source looked like then.
class TSourceUser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(korvex::TKorvex *Source READ Source WRITE SetSource)

public:
    explicit TSourceUser(QObject *owner = nullptr)
        : QObject(owner)
    {
        // Counts live instances over the whole program, so a test that leaked one would make the
        // zero check of the bad file tests fail.
        ++Alive;
    }
    ~TSourceUser() override { --Alive; }

    TKorvex *Source() const { return FSource; }
    void SetSource(TKorvex *source)
    {
        FSource = source;
        // Recorded inside the setter, as the loading state has ended by the time Read returns and
        // could not be seen from the test any more.
        WrittenWhileLoading = korvex::platform::IsLoading(this);
        // A copy of the title at this moment. Asking the source later would give the finished
        // title even if the reference had been set too early.
        SourceTitleWhenWritten = source ? source->Title() : QString();
    }

    static inline int Alive = 0;
    bool WrittenWhileLoading = false;
    QString SourceTitleWhenWritten;

private:
    // Does not own the source. Both are usually children of one form, which deletes them one after
    // the other; the pointer turns null if the source goes first.
    QPointer<TKorvex> FSource;
};

namespace {

// Registration has to run before a test reads or writes a TSourceUser, so it hangs on the
// initializer of a constant. The comma expression gives that constant a value whatever the call
// returns.
const bool kSourceUserRegistered = (korvex::platform::RegisterFormClass<TSourceUser>(), true);

QString FixturePath(const char *name)
{
    // KORVEX_TEST_DATA must be a string literal from the build, since it is joined with "/forms/"
    // at compile time.
    return QStringLiteral(KORVEX_TEST_DATA "/forms/") + QLatin1String(name);
}

template<class T>
T *Component(const QObject &form, const char *name)
{
    // Loaded components are direct children of the form, so the search stays on that level; an
    // object nested deeper would not count as found.
    T *component = form.findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    // ASSERT_NE would need a function returning void. This one reports the missing name and still
    // returns null, so callers that use the result check it again.
    EXPECT_NE(component, nullptr) << name;
    return component;
}

// The component of Configured.json; the table type does not fit ORDERS.DB, so any check
// run while loading would show.
void Configure(TKorvex &k)
{
    // The setters run in an order that matters for the table type and the tables. The expected
    // bytes of the fixture depend on each value here, so a change needs the same change in
    // Configured.json.
    k.SetName(QStringLiteral("Korvex1"));
    k.SetTitle(QStringLiteral("Customer selection"));
    k.SetEntityName(QStringLiteral("customers"));
    k.SetDatabaseName(QStringLiteral("dbdemos"));
    k.SetTableType(korvex::platform::ttDBase);
    k.SetTables({QStringLiteral("CUSTOMER.DBF"), QStringLiteral("ORDERS.DB")});

    // The three fields differ in what they set: the first has a length and a mask, the second an
    // enumeration with values, the third just a name. An item that picked up a property of its
    // neighbour would show in the comparison.
    korvex::TKXField *name = k.Fields()->Add();
    name->SetName(QStringLiteral("CUSTOMER.DBF->NAME"));
    name->SetDisplayLabel(QStringLiteral("Name"));
    name->SetMaxLength(30);
    name->SetEditMask(QStringLiteral(">LL"));
    korvex::TKXField *state = k.Fields()->Add();
    state->SetName(QStringLiteral("ORDERS.DB->STATE"));
    // The non-ASCII letter checks that text survives the trip through the file and matches the
    // bytes of the fixture.
    state->SetDisplayLabel(QStringLiteral("Straße"));
    state->SetEnumerated(true);
    state->SetValues({QStringLiteral("CA"), QStringLiteral("NY")});
    k.Fields()->Add()->SetName(QStringLiteral("CUSTOMER.DBF->CUSTNO"));

    k.SetHelpContext(120);
    korvex::TKXReportType *overview = k.ReportTypes()->Add();
    overview->SetName(QStringLiteral("Overview"));
    overview->SetFields({QStringLiteral("CUSTOMER.DBF->NAME"), QStringLiteral("ORDERS.DB->STATE")});
    k.SetFileDir(QStringLiteral("/srv/reports"));
    korvex::TKXJoin *join = k.Joins()->Add();
    join->SetField1(QStringLiteral("CUSTOMER.DBF->CUSTNO"));
    join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));

    k.SetCustomReportTypes(true);
    k.SetGlyphs(false);
    k.SetDisplayLabels(false);
    k.SetPreviewButton(false);
    k.SetHelpButton(false);
    k.SetStartWithActiveReport(false);
    // The handler is kept as a name, a plain string that the file can hold.
    k.SetOnPreviewName(QStringLiteral("Korvex1Preview"));
}

void ExpectSameConfiguration(const TKorvex &a, const TKorvex &b)
{
    // Takes the properties one by one, so a failure names the one that differs, where a byte
    // comparison would just show two long texts. A property added to the component has to be added
    // here too. The Distinct flag of a report type is not compared; it has a test of its own.
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.Title(), b.Title());
    EXPECT_EQ(a.EntityName(), b.EntityName());
    EXPECT_EQ(a.DatabaseName(), b.DatabaseName());
    EXPECT_EQ(a.Tables(), b.Tables());
    EXPECT_EQ(a.TableType(), b.TableType());
    // Equal counts keep the loop from asking b for an item it does not have. A failed ASSERT
    // leaves this helper but not the test that called it.
    ASSERT_EQ(a.Fields()->Count(), b.Fields()->Count());
    for (int i = 0; i < a.Fields()->Count(); ++i) {
        // Adds the index to failure messages from this pass of the loop; without it they would not
        // tell which field was meant.
        SCOPED_TRACE(i);
        const korvex::TKXField *fa = a.Fields()->Items(i);
        const korvex::TKXField *fb = b.Fields()->Items(i);
        EXPECT_EQ(fa->Name(), fb->Name());
        EXPECT_EQ(fa->DisplayLabel(), fb->DisplayLabel());
        EXPECT_EQ(fa->MaxLength(), fb->MaxLength());
        EXPECT_EQ(fa->Enumerated(), fb->Enumerated());
        EXPECT_EQ(fa->EditMask(), fb->EditMask());
        EXPECT_EQ(fa->Values(), fb->Values());
    }
    EXPECT_EQ(a.HelpContext(), b.HelpContext());
    ASSERT_EQ(a.ReportTypes()->Count(), b.ReportTypes()->Count());
    for (int i = 0; i < a.ReportTypes()->Count(); ++i) {
        EXPECT_EQ(a.ReportTypes()->Items(i)->Name(), b.ReportTypes()->Items(i)->Name());
        EXPECT_EQ(a.ReportTypes()->Items(i)->Fields(), b.ReportTypes()->Items(i)->Fields());
    }
    EXPECT_EQ(a.FileDir(), b.FileDir());
    ASSERT_EQ(a.Joins()->Count(), b.Joins()->Count());
    for (int i = 0; i < a.Joins()->Count(); ++i) {
        EXPECT_EQ(a.Joins()->Items(i)->Field1(), b.Joins()->Items(i)->Field1());
        EXPECT_EQ(a.Joins()->Items(i)->Field2(), b.Joins()->Items(i)->Field2());
    }
    EXPECT_EQ(a.CustomReportTypes(), b.CustomReportTypes());
    EXPECT_EQ(a.Glyphs(), b.Glyphs());
    EXPECT_EQ(a.DisplayLabels(), b.DisplayLabels());
    EXPECT_EQ(a.PreviewButton(), b.PreviewButton());
    EXPECT_EQ(a.HelpButton(), b.HelpButton());
    EXPECT_EQ(a.StartWithActiveReport(), b.StartWithActiveReport());
    EXPECT_EQ(a.OnPreviewName(), b.OnPreviewName());
}

QString LoadError(const QString &path)
{
    try {
        // Returns the message so that callers can compare it whole. Other exception types are not
        // caught here and fail the test through googletest.
        TFormFile::Load(path);
    } catch (const EFormFileError &e) {
        return e.Message();
    }
    // FAIL would return without a value, which this function cannot do. The empty string returned
    // next also fails the caller's comparison.
    ADD_FAILURE() << "no EFormFileError for " << path.toStdString();
    return {};
}

} // namespace

TEST(FormFileTest, NewComponentStoresOnlyTitleAndEntityName)
{
    QObject form;
    form.setObjectName(QStringLiteral("Form1"));
    (new TKorvex(&form))->SetName(QStringLiteral("Korvex1"));

    // The comparison is exact to the byte: key order, two spaces per level and the newline at the
    // end are part of the format. Properties other than these two are left out while they have
    // their defaults.
    EXPECT_EQ(TFormFile::Write(form),
              QByteArray("{\n"
                         "  \"Name\": \"Form1\",\n"
                         "  \"Components\": [\n"
                         "    {\n"
                         "      \"Class\": \"TKorvex\",\n"
                         "      \"Name\": \"Korvex1\",\n"
                         "      \"Title\": \"Make selection\",\n"
                         "      \"EntityName\": \"rows\"\n"
                         "    }\n"
                         "  ]\n"
                         "}\n"));
}

// An empty string is not written, and a missing key leaves the property as the constructor set it.
// An emptied title therefore does not survive: it goes out as nothing and comes back as "Make
// selection".
TEST(FormFileTest, EmptiedTitleIsNotStoredAndReadsTheDefaultAgain)
{
    QObject form;
    form.setObjectName(QStringLiteral("Form1"));
    auto *k = new TKorvex(&form);
    k->SetName(QStringLiteral("Korvex1"));
    k->SetTitle(QString());

    const QByteArray bytes = TFormFile::Write(form);
    EXPECT_EQ(bytes, QByteArray("{\n"
                                "  \"Name\": \"Form1\",\n"
                                "  \"Components\": [\n"
                                "    {\n"
                                "      \"Class\": \"TKorvex\",\n"
                                "      \"Name\": \"Korvex1\",\n"
                                "      \"EntityName\": \"rows\"\n"
                                "    }\n"
                                "  ]\n"
                                "}\n"));

    // The second argument is a label for error messages; the bytes come from memory and no such
    // file is needed.
    const std::unique_ptr<QObject> loaded = TFormFile::Read(bytes, QStringLiteral("Form1.json"));
    const TKorvex *back = Component<TKorvex>(*loaded, "Korvex1");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Title(), QStringLiteral("Make selection"));
    EXPECT_EQ(back->EntityName(), QStringLiteral("rows"));
}

TEST(FormFileTest, ConfiguredComponentRoundTripsUnpruned)
{
    QObject form;
    form.setObjectName(QStringLiteral("CustomerForm"));
    auto *original = new TKorvex(&form);
    Configure(*original);
    ASSERT_EQ(original->Tables().size(), 2); // set after TableType, so nothing was pruned

    const QByteArray expected = korvex::test::ReadBytes(FixturePath("Configured.json"));
    // Tells an unreadable or empty fixture apart from a wrong result of the writer.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(TFormFile::Write(form), expected);

    korvex::test::TempDir dir;
    const QString path = dir.File(QStringLiteral("CustomerForm.json"));
    // Save must give the same bytes on disk as Write gives in memory; the load below then reads
    // that file and not the fixture.
    TFormFile::Save(form, path);
    EXPECT_EQ(korvex::test::ReadBytes(path), expected);

    const std::unique_ptr<QObject> loaded = TFormFile::Load(path);
    EXPECT_EQ(loaded->objectName(), QStringLiteral("CustomerForm"));
    // Just the one component may hang on the form, so the loader must not leave helper objects
    // behind as children.
    ASSERT_EQ(loaded->children().size(), 1);
    const TKorvex *back = Component<TKorvex>(*loaded, "Korvex1");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->parent(), loaded.get());
    // The loading state has to end with the load. A component stuck in it would go on behaving as
    // if half read.
    EXPECT_FALSE(korvex::platform::IsLoading(back));
    ExpectSameConfiguration(*original, *back);
    // Writing the loaded form again closes the circle. It also covers what the property comparison
    // leaves out.
    EXPECT_EQ(TFormFile::Write(*loaded), expected);
}

TEST(FormFileTest, AReportTypeStoresDistinctOnlyWhenTrue)
{
    QObject form;
    form.setObjectName(QStringLiteral("Form1"));
    auto *k = new TKorvex(&form);
    k->SetName(QStringLiteral("Korvex1"));
    // True comes first, so item 0 below is the distinct one and item 1 is not.
    for (const bool distinct : {true, false}) {
        korvex::TKXReportType *type = k->ReportTypes()->Add();
        type->SetName(distinct ? QStringLiteral("Cities") : QStringLiteral("Names"));
        type->SetFields({distinct ? QStringLiteral("C.DB->CITY") : QStringLiteral("C.DB->NAME")});
        type->SetDistinct(distinct);
    }
    const QByteArray bytes = TFormFile::Write(form);
    // Includes the neighbouring lines to pin the place of the key: after Fields, as the last one
    // of its item.
    EXPECT_TRUE(bytes.contains("\"Name\": \"Cities\",\n"
                               "          \"Fields\": [\n"
                               "            \"C.DB->CITY\"\n"
                               "          ],\n"
                               "          \"Distinct\": true\n"))
        << bytes.toStdString();
    // One occurrence for two report types: the false value is left out, and reading takes the
    // missing key as false.
    EXPECT_EQ(bytes.count("Distinct"), 1);

    const std::unique_ptr<QObject> loaded = TFormFile::Read(bytes, QStringLiteral("Form1.json"));
    const TKorvex *back = Component<TKorvex>(*loaded, "Korvex1");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->ReportTypes()->Count(), 2);
    EXPECT_TRUE(back->ReportTypes()->Items(0)->Distinct());
    EXPECT_FALSE(back->ReportTypes()->Items(1)->Distinct());
}

TEST(FormFileTest, ReferencesNameComponentsOfTheSameForm)
{
    QObject form;
    form.setObjectName(QStringLiteral("Form1"));
    // Components are written in the order in which they were created, so User1 names Korvex1
    // before the file has described it.
    auto *user = new TSourceUser(&form); // before its source: a forward reference
    user->setObjectName(QStringLiteral("User1"));
    // Has no source. Its entry in the text below lacks the Source key altogether, rather than
    // holding null or an empty name.
    auto *unused = new TSourceUser(&form);
    unused->setObjectName(QStringLiteral("User2"));
    auto *k = new TKorvex(&form);
    k->SetName(QStringLiteral("Korvex1"));
    user->SetSource(k);

    const QByteArray bytes = TFormFile::Write(form);
    EXPECT_EQ(bytes, QByteArray("{\n"
                                "  \"Name\": \"Form1\",\n"
                                "  \"Components\": [\n"
                                "    {\n"
                                "      \"Class\": \"TSourceUser\",\n"
                                "      \"Name\": \"User1\",\n"
                                "      \"Source\": \"Korvex1\"\n"
                                "    },\n"
                                "    {\n"
                                "      \"Class\": \"TSourceUser\",\n"
                                "      \"Name\": \"User2\"\n"
                                "    },\n"
                                "    {\n"
                                "      \"Class\": \"TKorvex\",\n"
                                "      \"Name\": \"Korvex1\",\n"
                                "      \"Title\": \"Make selection\",\n"
                                "      \"EntityName\": \"rows\"\n"
                                "    }\n"
                                "  ]\n"
                                "}\n"));

    const std::unique_ptr<QObject> loaded = TFormFile::Read(bytes, QStringLiteral("Form1.json"));
    const auto *userBack = Component<TSourceUser>(*loaded, "User1");
    ASSERT_NE(userBack, nullptr);
    // The reference is stored as a name and must come back as a pointer to the component of the
    // loaded form, not to the original k, which is still alive here.
    EXPECT_EQ(userBack->Source(), Component<TKorvex>(*loaded, "Korvex1"));
    // The setter ran during the load, not after it. The next line checks that the state was lifted
    // afterwards.
    EXPECT_TRUE(userBack->WrittenWhileLoading);
    EXPECT_FALSE(korvex::platform::IsLoading(userBack));
    EXPECT_EQ(TFormFile::Write(*loaded), bytes);
}

// The same form in both orders. A loader that set references as it met them would fail on the
// first text, where the source does not exist yet; one that set them before the other properties
// could hand over a source still called "Make selection".
TEST(FormFileTest, ReferencesAreResolvedOnceEveryComponentIsComplete)
{
    const char *const forms[] = {
        R"({"Name": "F", "Components": [
              {"Class": "TSourceUser", "Name": "User1", "Source": "Korvex1"},
              {"Class": "TKorvex", "Name": "Korvex1", "Title": "Customers"}]})",
        R"({"Name": "F", "Components": [
              {"Class": "TKorvex", "Name": "Korvex1", "Title": "Customers"},
              {"Class": "TSourceUser", "Name": "User1", "Source": "Korvex1"}]})",
    };
    for (const char *json : forms) {
        SCOPED_TRACE(json);
        const std::unique_ptr<QObject> form = TFormFile::Read(json, QStringLiteral("F.json"));
        const auto *user = Component<TSourceUser>(*form, "User1");
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->Source(), Component<TKorvex>(*form, "Korvex1"));
        // The title the setter saw, not the one the source has now: the source must have been
        // complete when the reference was set.
        EXPECT_EQ(user->SourceTitleWhenWritten, QStringLiteral("Customers"));
    }
}

TEST(FormFileTest, AFormFactoryMakesTheFormObject)
{
    // A form class of the application's own, as the widget library brings one.
    class TOwnForm : public QObject
    {
    };
    // Kept to compare addresses. It owns nothing, since the unique_ptr returned by the factory
    // passes the object on to form.
    TOwnForm *made = nullptr;
    const std::unique_ptr<QObject> form = TFormFile::Read(
        R"({"Name": "Form1", "Components": [{"Class": "TKorvex", "Name": "Korvex1"}]})",
        QStringLiteral("Form1.json"), [&made] {
            auto own = std::make_unique<TOwnForm>();
            // Has to be taken before the return, which moves the object out of own.
            made = own.get();
            return own;
        });
    // The loader has to fill the very object the factory made, with its name and its children, and
    // not copy or replace it.
    EXPECT_EQ(form.get(), made);
    EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(Component<TKorvex>(*form, "Korvex1")->parent(), made);

    try {
        // A factory may return null. That has to end in an error with the file's label, not in a
        // write through a null pointer.
        TFormFile::Read(R"({"Name": "Form1", "Components": []})", QStringLiteral("Form1.json"),
                        [] { return std::unique_ptr<QObject>(); });
        ADD_FAILURE() << "no EFormFileError";
    } catch (const EFormFileError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Form1.json: no form object to read into"));
    }
}

TEST(FormFileTest, AWidgetFormNeedsAWidgetApplication)
{
    // This program runs without a QApplication, as a headless one does.
    const QString path = FixturePath("ComboAfterSource.json");
    // Qt aborts the process when a widget is created without a QApplication. The check must
    // therefore come before the first widget is made, or this test would take the whole program
    // down instead of catching an exception.
    try {
        korvex::platform::LoadWidgetForm(path);
        ADD_FAILURE() << "no EFormFileError";
    } catch (const EFormFileError &e) {
        EXPECT_EQ(e.Message(),
                  path + QStringLiteral(": a widget form needs a running QApplication"));
    }
}

struct BadFileRow
{
    const char *name;
    const char *json;
    // UTF-8 text compared in full, so rewording a message in the loader means changing its row
    // here.
    const char *error; // after "<path>: "
    friend void PrintTo(const BadFileRow &r, std::ostream *os) { *os << r.name; }
};

using BadFormFileTest = ::testing::TestWithParam<BadFileRow>;

// Each row is written to a real file, so the whole path through Load is tested, and the message
// has to begin with the file's path. The whole number rows sit one step outside the 32-bit range:
// 2147483648 is one above the largest value, -2147483649 one below the smallest.
TEST_P(BadFormFileTest, RaisesAnErrorNamingItsPlace)
{
    const BadFileRow &row = GetParam();
    korvex::test::TempDir dir;
    const QString path = dir.File(QStringLiteral("Bad.json"));
    korvex::test::WriteBytes(path, row.json);
    EXPECT_EQ(LoadError(path), path + QStringLiteral(": ") + QString::fromUtf8(row.error));
    // The rows with references fail late, when their TSourceUser objects already exist, so this is
    // where a missing clean-up would show. It also relies on earlier tests having deleted theirs.
    EXPECT_EQ(TSourceUser::Alive, 0); // nothing of a failed load survives
}

// Messages name a component by its name if it has a usable one, otherwise by its number counted
// from one: the second, nameless TKorvex is "component #2". Items of a collection count from zero,
// so "Fields[1].Nme" is the second field. A number too large for a double, such as 1e400, already
// fails in the JSON parser; those rows therefore begin with "not JSON" and give a path from the
// top of the file, with every index from zero. The truncated text is 13 characters long, and the
// error stands at column 14, just past its end.
const BadFileRow BadFileRows[] = {
    {"TruncatedJson", "{\"Name\": \"F\",",
     "not JSON: parse error at line 1, column 14: syntax error while "
     "parsing object key - unexpected end of input; expected string literal"},
    {"ArrayAtTheTop", "[]", "the top level is array, not an object"},
    {"DuplicateKey", R"({"Name": "F", "Name": "G", "Components": []})",
     R"(the key "Name" appears twice in one object)"},
    {"UnknownKey", R"({"Name": "F", "Components": [], "Version": 2})", R"(unknown key "Version")"},
    {"NameNotAString", R"({"Name": 1, "Components": []})", R"(the form needs a "Name" string)"},
    {"NoComponents", R"({"Name": "F"})", R"(the form needs a "Components" array)"},
    {"ComponentNotAnObject", R"({"Name": "F", "Components": [42]})", "component #1: expected an object, got number"},
    {"ComponentWithoutClass", R"({"Name": "F", "Components": [{"Name": "K1"}]})",
     R"(component "K1", property "Class": missing)"},
    {"UnknownClass", R"({"Name": "F", "Components": [{"Class": "TForm", "Name": "K1"}]})",
     R"(component "K1", property "Class": unknown class "TForm")"},
    {"ComponentNameNotAString", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": 7}]})",
     R"(component #1, property "Name": expected a string, got number)"},
    {"DuplicateComponentName", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1"},
                                      {"Class": "TKorvex", "Name": "K1"}]})",
     R"(component "K1": another component has the same name)"},
    {"UnknownProperty", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1", "Titel": "x"}]})",
     R"(component "K1", property "Titel": TKorvex has no such property)"},
    {"BooleanAsString", R"({"Name": "F", "Components": [{"Class": "TKorvex"}, {"Class": "TKorvex", "Glyphs": "false"}]})",
     R"(component #2, property "Glyphs": expected a boolean, got string)"},
    {"IntegerTooLarge", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1", "HelpContext": 2147483648}]})",
     R"(component "K1", property "HelpContext": 2147483648 is outside the range of a 32-bit integer)"},
    {"IntegerTooSmall", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1", "HelpContext": -2147483649}]})",
     R"(component "K1", property "HelpContext": -2147483649 is outside the range of a 32-bit integer)"},
    {"NumberOverflow", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1", "HelpContext": 1e400}]})",
     R"(not JSON: number overflow parsing '1e400' (at Components[0].HelpContext))"},
    {"NegativeOverflowInAnItem", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1",
                                       "Fields": [{"Name": "A.DB->X"}, {"MaxLength": -1E+999}]}]})",
     R"(not JSON: number overflow parsing '-1E+999' (at Components[0].Fields[1].MaxLength))"},
    {"OverflowInANestedArray", R"({"Name": "F", "Components": [[1, 2, 1e999]]})",
     R"(not JSON: number overflow parsing '1e999' (at Components[0][2]))"},
    {"OverflowAtTheTop", R"(1e999)", R"(not JSON: number overflow parsing '1e999')"},
    {"FractionForAnInteger", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1", "HelpContext": 1.5}]})",
     R"(component "K1", property "HelpContext": expected a whole number, got number)"},
    {"NumberInAStringList", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1", "Tables": ["A.DB", 3]}]})",
     R"(component "K1", property "Tables": expected an array of strings, item 1 is number)"},
    {"StringForAnItem", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1", "Fields": ["A.DB->X"]}]})",
     R"(component "K1", property "Fields[0]": expected an object, got string)"},
    {"ObjectForACollection", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1", "Joins": {}}]})",
     R"(component "K1", property "Joins": expected an array of items, got object)"},
    {"UnknownItemProperty", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1",
                                       "Fields": [{"Name": "A.DB->X"}, {"Nme": "A.DB->Y"}]}]})",
     R"(component "K1", property "Fields[1].Nme": TKXField has no such property)"},
    {"StringForAStringList", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1",
                                       "ReportTypes": [{"Fields": "A.DB->X"}]}]})",
     R"(component "K1", property "ReportTypes[0].Fields": expected an array of strings, got string)"},
    {"UnknownEnumName", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1", "TableType": "ttDbase"}]})",
     R"(component "K1", property "TableType": "ttDbase" is not a value of TTableType)"},
    {"NumberForAnEnum", R"({"Name": "F", "Components": [{"Class": "TKorvex", "Name": "K1", "TableType": 2}]})",
     R"(component "K1", property "TableType": expected a name of TTableType, got number)"},
    {"MissingReference", R"({"Name": "F", "Components": [{"Class": "TSourceUser", "Name": "U1", "Source": "Korvex1"}]})",
     R"(component "U1", property "Source": refers to the missing component "Korvex1")"},
    {"ReferenceOfTheWrongClass", R"({"Name": "F", "Components": [{"Class": "TSourceUser", "Name": "U1", "Source": "U2"},
                                      {"Class": "TSourceUser", "Name": "U2"}]})",
     R"(component "U1", property "Source": component "U2" is a TSourceUser, which does not fit)"},
};

INSTANTIATE_TEST_SUITE_P(Files, BadFormFileTest, ::testing::ValuesIn(BadFileRows),
                         korvex::test::RowName());

TEST(FormFileTest, AMissingFileIsNamed)
{
    korvex::test::TempDir dir;
    const QString missing = dir.File(QStringLiteral("Missing.json"));
    // The part after "cannot be read" is the system's own text for a missing file.
    EXPECT_EQ(LoadError(missing),
              missing + QStringLiteral(": cannot be read: No such file or directory"));
}

// A FIFO would block the reader and a device could be read without end.
TEST(FormFileTest, OnlyARegularFileIsRead)
{
    korvex::test::TempDir dir;
    const QString fifo = dir.File(QStringLiteral("Form1.json"));
    // The path goes to a system call, so it needs the file system's encoding. If the FIFO could
    // not be made, the case below would test a missing file instead, hence the ASSERT.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case
    {
        QString path;
        const char *reason;
    };
    // Opening a FIFO for reading waits for a writer, and none ever comes here, so the loader must
    // look at the file type before it opens the path in the usual way. A loader that did not would
    // hang this test rather than fail it. A directory has a reason of its own.
    const Case cases[] = {
        {fifo, "it is not a regular file"},
        {QStringLiteral("/dev/zero"), "it is not a regular file"},
        {dir.Path(), "it is a directory"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(LoadError(c.path),
                  c.path + QStringLiteral(": cannot be read: ") + QLatin1String(c.reason));
    }
}

TEST(FormFileTest, UnstorableFormsRaiseErrorsAndKeepTheOldFile)
{
    korvex::test::TempDir dir;
    const QString path = dir.File(QStringLiteral("Form1.json"));
    // Something must stand at the target, or the test could not tell an untouched file from one
    // that was emptied.
    korvex::test::WriteBytes(path, "old content\n");

    struct Case
    {
        const char *error; // after "<path>: "
        // Makes an otherwise valid form unstorable in one way. It is a plain function pointer, so
        // the lambdas below cannot capture and get all they need as arguments.
        void (*spoil)(QObject &form, TKorvex &k);
    };
    // Each row adds to a form that already holds Korvex1. The plain QObject is therefore the
    // second component and, having no name, appears as "#2". The value 7 is cast into the enum
    // because no enumerator stands for it, and values are stored by name.
    const Case cases[] = {
        {R"(component "Korvex1", property "TableType": the value 7 has no name in TTableType)",
         [](QObject &, TKorvex &k) { k.SetTableType(korvex::platform::TTableType(7)); }},
        {R"(component #2: class "QObject" is not a registered form class)",
         [](QObject &form, TKorvex &) { new QObject(&form); }},
        {R"(component "Korvex1": another component has the same name)",
         [](QObject &form, TKorvex &) {
             (new TKorvex(&form))->SetName(QStringLiteral("Korvex1"));
         }},
        {R"(component "User1", property "Source": refers to an object that is not a named component of the form)",
         [](QObject &form, TKorvex &) {
             // Static, so that it outlives the lambda. A local object would be gone on return, the
             // QPointer would turn null, and the form would have an empty reference that can be
             // stored. It has no parent and so belongs to no form.
             static TKorvex outside;
             auto *user = new TSourceUser(&form);
             user->setObjectName(QStringLiteral("User1"));
             user->SetSource(&outside);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error);
        // A new form for every case, so that the damage of one does not reach the next and the
        // messages stay about a single fault.
        QObject form;
        form.setObjectName(QStringLiteral("Form1"));
        auto *k = new TKorvex(&form);
        k->SetName(QStringLiteral("Korvex1"));
        c.spoil(form, *k);

        try {
            TFormFile::Save(form, path);
            ADD_FAILURE() << "no EFormFileError";
        } catch (const EFormFileError &e) {
            EXPECT_EQ(e.Message(), path + QStringLiteral(": ") + QString::fromUtf8(c.error));
        }
        // The form has to be turned into bytes before the file is touched. A writer that opened
        // the target first would have emptied it by the time the error came up.
        EXPECT_EQ(korvex::test::ReadBytes(path), QByteArray("old content\n"));
        try {
            TFormFile::Write(form);
            ADD_FAILURE() << "no EFormFileError";
        } catch (const EFormFileError &e) {
            // Write has no path to name, so the same message starts with the form's own name here.
            EXPECT_EQ(e.Message(), QStringLiteral("form \"Form1\": ") + QString::fromUtf8(c.error));
        }
    }

    // This form has no components and nothing wrong with it, so the error can come from the file
    // system alone.
    QObject form;
    form.setObjectName(QStringLiteral("Form1"));
    // The folder "missing" is not created, so the file cannot be either.
    const QString unwritable = dir.File(QStringLiteral("missing/Form1.json"));
    try {
        TFormFile::Save(form, unwritable);
        ADD_FAILURE() << "no EFormFileError";
    } catch (const EFormFileError &e) {
        // Just the beginning is compared, as the reason after it depends on how the write fails on
        // the system.
        EXPECT_TRUE(e.Message().startsWith(unwritable + QStringLiteral(": cannot be written: ")))
            << e.Message().toStdString();
    }
}

#include "FormFileTest.moc"
