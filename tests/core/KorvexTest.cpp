// The component's configuration: defaults, writers and the consistency rules they run.

#include "core/Korvex.h"
#include "form/FormFile.h"

#include "TestSupport.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <map>

using namespace korvex;
using korvex::platform::TTableType;

namespace {

// Checks that TKorvex keeps its lists consistent when one property is written. The helpers build
// collections, the fixture loads a component with tables, fields, report types and joins, and a
// test then changes one property and reads the lists back as plain strings. Effects run downwards:
// another database clears everything, a table type filters the tables, lost tables take their
// fields and joins along, and lost fields are struck from the report types, which vanish when
// empty. Writing report types or joins prunes nothing. The last tests cover change signals and the
// stored SQL dialect.
void AddField(TKXFields &fields, const QString &name, const QString &label = {})
{
    TKXField *f = fields.Add();
    f->SetName(name);
    f->SetDisplayLabel(label.isEmpty() ? name : label);
}

// The field names are stored in the given order, which the pruning tests rely on when they compare
// what is left.
void AddReportType(TKXReportTypes &types, const QString &name, const QStringList &fields)
{
    TKXReportType *t = types.Add();
    t->SetName(name);
    t->SetFields(fields);
}

void AddJoin(TKXJoins &joins, const QString &f1, const QString &f2)
{
    TKXJoin *j = joins.Add();
    j->SetField1(f1);
    j->SetField2(f2);
}

QStringList FieldNames(const TKorvex &k)
{
    QStringList names;
    for (int i = 0; i < k.Fields()->Count(); ++i)
        names << k.Fields()->Items(i)->Name();
    return names;
}

QStringList ReportTypeNames(const TKorvex &k)
{
    QStringList names;
    for (int i = 0; i < k.ReportTypes()->Count(); ++i)
        names << k.ReportTypes()->Items(i)->Name();
    return names;
}

// Renders each join as "Field1=Field2", so a swapped pair or a changed order fails the comparison.
QStringList JoinTexts(const TKorvex &k)
{
    QStringList texts;
    for (int i = 0; i < k.Joins()->Count(); ++i)
        texts << k.Joins()->Items(i)->Field1() + u'=' + k.Joins()->Items(i)->Field2();
    return texts;
}

// A component with two tables, fields in both, report types and joins across them.
class ConfiguredKorvex : public ::testing::Test
{
protected:
    // The database name goes first, since changing it clears the four lists, and the tables
    // precede the fields, since a later table list would prune the fields it does not cover.
    void SetUp() override
    {
        k.SetDatabaseName(QStringLiteral("DBDEMOS"));
        // PARTS.DBF is the one dBASE table among them, so switching the type to ttDBase leaves
        // exactly this table.
        k.SetTables({"CUSTOMER.DB", "ORDERS.DB", "PARTS.DBF"});
        TKXFields fields;
        AddField(fields, "CUSTOMER.DB->CUSTNO", "Customer no");
        AddField(fields, "CUSTOMER.DB->NAME", "Name");
        AddField(fields, "ORDERS.DB->CUSTNO", "Order customer");
        AddField(fields, "ORDERS.DB->AMOUNT", "Amount");
        AddField(fields, "PARTS.DBF->PARTNO", "Part");
        k.SetFields(fields);
        // The three types cover the outcomes of losing CUSTOMER.DB: "Customers" loses every field,
        // "Orders" loses none and "Mixed" loses one of three.
        TKXReportTypes types;
        AddReportType(types, "Customers", {"CUSTOMER.DB->NAME", "CUSTOMER.DB->CUSTNO"});
        AddReportType(types, "Orders", {"ORDERS.DB->AMOUNT"});
        AddReportType(types, "Mixed",
                      {"ORDERS.DB->AMOUNT", "CUSTOMER.DB->NAME", "PARTS.DBF->PARTNO"});
        k.SetReportTypes(types);
        TKXJoins joins;
        AddJoin(joins, "CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO");
        // ORDERS.DB->PARTNO is not among the fields above, and the join is still expected to stay:
        // joins are judged by their tables, not by the field list.
        AddJoin(joins, "ORDERS.DB->PARTNO", "PARTS.DBF->PARTNO");
        k.SetJoins(joins);
    }

    TKorvex k;
};

} // namespace

TEST(KorvexDefaults, NewComponentHasDocumentedDefaults)
{
    QObject form;
    form.setObjectName("Form1");
    // Created on the heap with the form as parent, so the form deletes it at the end of the test.
    auto *k = new TKorvex(&form);
    k->SetName("Korvex1");

    EXPECT_EQ(k->parent(), &form);
    EXPECT_EQ(k->Name(), "Korvex1");
    EXPECT_EQ(k->Title(), "Make selection");
    EXPECT_EQ(k->EntityName(), "rows");
    EXPECT_EQ(k->DatabaseName(), "");
    EXPECT_TRUE(k->Tables().isEmpty());
    EXPECT_EQ(k->TableType(), platform::ttDefault);
    EXPECT_EQ(k->Fields()->Count(), 0);
    EXPECT_EQ(k->HelpContext(), 0);
    EXPECT_EQ(k->ReportTypes()->Count(), 0);
    EXPECT_EQ(k->FileDir(), "");
    EXPECT_EQ(k->Joins()->Count(), 0);
    EXPECT_FALSE(k->CustomReportTypes());
    EXPECT_TRUE(k->Glyphs());
    EXPECT_TRUE(k->DisplayLabels());
    EXPECT_TRUE(k->PreviewButton());
    EXPECT_TRUE(k->HelpButton());
    EXPECT_TRUE(k->StartWithActiveReport());
    // With no handler assigned the event tests as false, so callers can check it before calling.
    EXPECT_FALSE(k->OnPreview());
    EXPECT_EQ(k->SQLDialect(), sdLegacy);
    EXPECT_TRUE(k->SQL().isEmpty());
    EXPECT_TRUE(k->ParameterizedSQL().isEmpty());
    EXPECT_TRUE(k->SQLParameters().isEmpty());
    EXPECT_EQ(k->ActiveReport(), "");
}

TEST(KorvexDefaults, PublishedPropertiesInDeclarationOrder)
{
    const QStringList expected = {
        "Title", "EntityName", "DatabaseName", "Tables", "TableType", "Fields", "HelpContext",
        "ReportTypes", "FileDir", "Joins", "CustomReportTypes", "Glyphs", "DisplayLabels",
        "PreviewButton", "HelpButton", "StartWithActiveReport", "OnPreview", "SQLDialect"};
    const QMetaObject &mo = TKorvex::staticMetaObject;
    QStringList names;
    // Starting at propertyOffset leaves out what QObject declares, such as objectName. A property
    // added to the component has to be entered in the expected list at its declared place.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        names << QString::fromLatin1(mo.property(i).name());
    EXPECT_EQ(names, expected);
}

// The name is upper-cased before it is compared, so "dbdemos" equals the stored "DBDEMOS" and must
// not trigger the clearing that another database causes.
TEST_F(ConfiguredKorvex, DatabaseNameInOtherCaseChangesNothing)
{
    k.SetDatabaseName("dbdemos");
    EXPECT_EQ(k.DatabaseName(), "DBDEMOS");
    EXPECT_EQ(k.Tables().size(), 3);
    EXPECT_EQ(k.Fields()->Count(), 5);
    EXPECT_EQ(k.ReportTypes()->Count(), 3);
    EXPECT_EQ(k.Joins()->Count(), 2);
}

TEST_F(ConfiguredKorvex, OtherDatabaseClearsTheConfiguration)
{
    // Tables, fields, report types and joins belong to the old database, so all four lists are
    // emptied, and the new name is stored in upper case.
    k.SetDatabaseName("Sales");
    EXPECT_EQ(k.DatabaseName(), "SALES");
    EXPECT_TRUE(k.Tables().isEmpty());
    EXPECT_EQ(k.Fields()->Count(), 0);
    EXPECT_EQ(k.ReportTypes()->Count(), 0);
    EXPECT_EQ(k.Joins()->Count(), 0);
}

TEST(KorvexWriters, DatabaseNameIsUpperCasedWithTheLocale)
{
    TKorvex k;
    // The ü has to become Ü, which a conversion limited to ASCII letters would miss.
    k.SetDatabaseName(QString::fromUtf8("bürodaten"));
    EXPECT_EQ(k.DatabaseName(), QString::fromUtf8("BÜRODATEN"));
}

// A separator is added only where one is missing. The empty directory stays empty; adding a
// separator there would turn it into the root directory.
TEST(KorvexWriters, FileDirGetsAFinalSeparator)
{
    const struct { const char *value; const char *stored; } cases[] = {
        {"/srv/reports", "/srv/reports/"},
        {"/srv/reports/", "/srv/reports/"},
        {"Reports", "Reports/"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        TKorvex k;
        // Stores another directory first, so the empty row proves that an empty value overwrites
        // and does not merely match the default.
        k.SetFileDir("/elsewhere/");
        k.SetFileDir(c.value);
        EXPECT_EQ(k.FileDir(), c.stored);
    }
}

TEST(KorvexWriters, TableTypeKeepsOnlyItsExtensions)
{
    // Besides one table for each known extension, the list holds an unknown extension, a name
    // without any, and two in lower or mixed case. Extensions are matched by letter case, so
    // "customer.db" and "ITEMS.Db" are dropped even for Paradox.
    const QStringList all = {"CUSTOMER.DB", "ORDERS.DBF", "CUSTOMER.TXT", "PARTS.FOX",
                             "SHEET.XLS", "customer.db", "NOEXT", "ITEMS.Db"};
    const struct { TTableType type; QStringList kept; } cases[] = {
        {platform::ttParadox, {"CUSTOMER.DB"}},
        {platform::ttDBase, {"ORDERS.DBF"}},
        {platform::ttASCII, {"CUSTOMER.TXT"}},
        {platform::ttFoxPro, {"PARTS.FOX"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.type));
        // Each row needs a new component, because tables dropped by one type do not come back when
        // the next type is set.
        TKorvex k;
        k.SetTables(all);
        k.SetTableType(c.type);
        EXPECT_EQ(k.TableType(), c.type);
        EXPECT_EQ(k.Tables(), c.kept);
    }

    // Back to the default: only the four known extensions, in upper case, stay.
    TKorvex k;
    // The type has to leave the default first: setting ttDefault on a new component changes
    // nothing, and an unchanged type runs no filter. The table list is written afterwards, since
    // SetTables itself takes it unfiltered.
    k.SetTableType(platform::ttDBase);
    k.SetTables(all);
    k.SetTableType(platform::ttDefault);
    EXPECT_EQ(k.Tables(), (QStringList{"CUSTOMER.DB", "ORDERS.DBF", "CUSTOMER.TXT", "PARTS.FOX"}));
}

TEST_F(ConfiguredKorvex, UnchangedTableTypeRunsNoCheck)
{
    k.SetTables({"CUSTOMER.DB", "SHEET.XLS"}); // SetTables does not filter by type
    k.SetTableType(platform::ttDefault);
    EXPECT_EQ(k.Tables(), (QStringList{"CUSTOMER.DB", "SHEET.XLS"}));
}

// One write reaches all the lists. With just PARTS.DBF left, "Customers" and "Orders" have no
// fields and disappear, "Mixed" shrinks from three fields to one, and both joins go because each
// has a side in ORDERS.DB.
TEST_F(ConfiguredKorvex, TableTypeCascadesIntoFieldsReportTypesAndJoins)
{
    k.SetTableType(platform::ttDBase);
    EXPECT_EQ(k.Tables(), QStringList{"PARTS.DBF"});
    EXPECT_EQ(FieldNames(k), QStringList{"PARTS.DBF->PARTNO"});
    EXPECT_EQ(ReportTypeNames(k), QStringList{"Mixed"});
    EXPECT_EQ(k.ReportTypes()->Items(0)->Fields(), QStringList{"PARTS.DBF->PARTNO"});
    EXPECT_TRUE(JoinTexts(k).isEmpty());
}

TEST_F(ConfiguredKorvex, RemovingATablePrunesFieldsReportTypesAndJoins)
{
    k.SetTables({"ORDERS.DB", "PARTS.DBF"});
    EXPECT_EQ(FieldNames(k),
              (QStringList{"ORDERS.DB->CUSTNO", "ORDERS.DB->AMOUNT", "PARTS.DBF->PARTNO"}));
    // "Customers" lost all its fields; "Mixed" keeps its other entries in order.
    EXPECT_EQ(ReportTypeNames(k), (QStringList{"Orders", "Mixed"}));
    EXPECT_EQ(k.ReportTypes()->Items(1)->Fields(),
              (QStringList{"ORDERS.DB->AMOUNT", "PARTS.DBF->PARTNO"}));
    // A join survives only if the tables of both its sides do, so the one from CUSTOMER.DB to
    // ORDERS.DB is gone.
    EXPECT_EQ(JoinTexts(k), QStringList{"ORDERS.DB->PARTNO=PARTS.DBF->PARTNO"});
}

TEST_F(ConfiguredKorvex, TableNamesAreComparedWithLetterCase)
{
    // Respelling a table in lower case counts as removing CUSTOMER.DB and adding another table, so
    // its fields and its join are pruned.
    k.SetTables({"customer.db", "ORDERS.DB", "PARTS.DBF"});
    EXPECT_EQ(k.Fields()->IndexOfName("CUSTOMER.DB->NAME"), -1);
    EXPECT_EQ(JoinTexts(k), QStringList{"ORDERS.DB->PARTNO=PARTS.DBF->PARTNO"});
}

TEST(KorvexWriters, FieldWithoutArrowIsRemoved)
{
    TKorvex k;
    k.SetTables({"CUSTOMER.DB"});
    TKXFields fields;
    AddField(fields, "CUSTOMER.DB->NAME");
    AddField(fields, "NAME");
    k.SetFields(fields);
    // The table is the part in front of the arrow; without an arrow it is empty, and no listed
    // table matches that.
    EXPECT_EQ(TableOfField("NAME"), "");
    // The field list is examined only after this second write of the tables, so the test says
    // nothing about what SetFields alone leaves behind.
    k.SetTables({"CUSTOMER.DB"});
    EXPECT_EQ(FieldNames(k), QStringList{"CUSTOMER.DB->NAME"});
}

TEST(KorvexWriters, JoinWithinOneTableIsAlwaysRemoved)
{
    TKorvex k;
    TKXJoins joins;
    AddJoin(joins, "CUSTOMER.DB->CUSTNO", "CUSTOMER.DB->PARENT");
    AddJoin(joins, "CUSTOMER.DB->CUSTNO", "ORDERS.DB->CUSTNO");
    // The joins are written while the table list is still empty, which works because SetJoins does
    // not check them; the removal comes with SetTables.
    k.SetJoins(joins);
    // Listing CUSTOMER.DB twice makes sure that a join within one table is not kept just because
    // each side could be matched to an entry of its own.
    k.SetTables({"CUSTOMER.DB", "CUSTOMER.DB", "ORDERS.DB"});
    EXPECT_EQ(JoinTexts(k), QStringList{"CUSTOMER.DB->CUSTNO=ORDERS.DB->CUSTNO"});
}

// One field remains, so "Orders" loses its single field and is removed, while "Customers" and
// "Mixed" each shrink to CUSTOMER.DB->NAME.
TEST_F(ConfiguredKorvex, SettingFieldsCleansReportTypes)
{
    TKXFields fields;
    AddField(fields, "CUSTOMER.DB->NAME", "Name");
    k.SetFields(fields);
    EXPECT_EQ(ReportTypeNames(k), (QStringList{"Customers", "Mixed"}));
    EXPECT_EQ(k.ReportTypes()->Items(0)->Fields(), QStringList{"CUSTOMER.DB->NAME"});
    EXPECT_EQ(k.ReportTypes()->Items(1)->Fields(), QStringList{"CUSTOMER.DB->NAME"});
    // Joins are not touched by SetFields.
    EXPECT_EQ(k.Joins()->Count(), 2);
}

// Report types and joins may name unknown fields and tables when written. Such entries stay until
// a later write of the fields or tables runs the check, so the order in which these properties are
// set matters.
TEST_F(ConfiguredKorvex, AssigningReportTypesOrJoinsPrunesNothing)
{
    TKXReportTypes types;
    AddReportType(types, "Ghost", {"NOWHERE.DB->X"});
    k.SetReportTypes(types);
    TKXJoins joins;
    AddJoin(joins, "NOWHERE.DB->A", "ELSEWHERE.DB->B");
    k.SetJoins(joins);
    EXPECT_EQ(ReportTypeNames(k), QStringList{"Ghost"});
    EXPECT_EQ(JoinTexts(k), QStringList{"NOWHERE.DB->A=ELSEWHERE.DB->B"});
}

TEST(KorvexWriters, WritersCopyTheirArgument)
{
    TKorvex k;
    k.SetTables({"CUSTOMER.DB"});
    TKXFields fields;
    AddField(fields, "CUSTOMER.DB->NAME", "Name");
    k.SetFields(fields);
    // Changes the caller's collection after the write, once in an item and once in the count;
    // neither may show in the component.
    fields.Items(0)->SetDisplayLabel("Changed");
    fields.Add();
    EXPECT_EQ(k.Fields()->Count(), 1);
    EXPECT_EQ(k.Fields()->Items(0)->DisplayLabel(), "Name");
}

TEST(KorvexEvents, PreviewHandlerKeepsItsName)
{
    TKorvex k;
    int calls = 0;
    // The name travels with the handler because a function cannot be stored in a form file, and
    // the name is what the file records.
    k.SetOnPreview([&calls](QObject *, const QStringList &, const TKXReportType *) { ++calls; },
                   "Korvex1Preview");
    EXPECT_EQ(k.OnPreviewName(), "Korvex1Preview");
    k.OnPreview()(&k, {}, nullptr);
    EXPECT_EQ(calls, 1);
    // Without a handler the given name is dropped, so no name is left that stands for nothing.
    k.SetOnPreview(nullptr, "ignored");
    EXPECT_EQ(k.OnPreviewName(), "");
}

// Every published property tells when it changed: once per change, never for an unchanged
// value, and a pruning cascade tells each pruned list once.
TEST_F(ConfiguredKorvex, PropertiesTellWhenTheyChanged)
{
    const QStringList watched = {"Title", "DatabaseName", "Tables", "TableType", "Fields",
                                 "ReportTypes", "Joins", "FileDir", "Glyphs"};
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
    // Reads and clears the spies in one go, so each call reports just the signals since the
    // previous call and the steps below do not add up.
    auto counts = [&] {
        std::map<QString, int> result;
        for (auto &[name, spy] : spies) {
            result[name] = int(spy->count());
            spy->clear();
        }
        return result;
    };
    const QMetaObject *meta = k.metaObject();
    for (const QString &name : watched) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(name)));
        // An unknown property name gives an invalid property without a notify signal, so a
        // misspelt entry stops the test here too.
        ASSERT_TRUE(property.hasNotifySignal()) << name.toStdString();
        spies[name] = std::make_unique<QSignalSpy>(&k, property.notifySignal());
    }
    using Counts = std::map<QString, int>;
    // The spies were made after SetUp, so its writes are not counted and this map holds a zero for
    // each watched name. The expected maps below start from it, which lets the comparison also
    // catch signals that should not have come.
    const Counts none = counts();

    k.SetTitle(k.Title());
    // Differs from the stored name in letter case alone, so after upper-casing it is the same
    // value.
    k.SetDatabaseName(QStringLiteral("dbdemos"));
    k.SetFileDir(QString());
    EXPECT_EQ(counts(), none) << "unchanged values tell nothing";

    k.SetTitle(QStringLiteral("Pick"));
    k.SetGlyphs(false);
    k.SetFileDir(QStringLiteral("/srv"));
    Counts expected = none;
    expected["Title"] = expected["Glyphs"] = expected["FileDir"] = 1;
    EXPECT_EQ(counts(), expected);

    // Dropping a table prunes fields, report types and joins: each tells once.
    k.SetTables({"CUSTOMER.DB", "ORDERS.DB"});
    // Without PARTS.DBF the part field goes, "Mixed" loses an entry and the second join is
    // removed. TableType stays at zero because the type itself was not written.
    expected = none;
    expected["Tables"] = expected["Fields"] = expected["ReportTypes"] = expected["Joins"] = 1;
    EXPECT_EQ(counts(), expected);

    // A collection written as a whole tells once; so does the table type with its cascade.
    TKXJoins joins;
    joins.Assign(*k.Joins());
    k.SetJoins(joins);
    TKXFields fields;
    fields.Assign(*k.Fields());
    k.SetFields(&fields);
    // The same content was written back, and each collection still tells once, unlike an unchanged
    // title. ReportTypes stays silent because no report type lost a field.
    expected = none;
    expected["Fields"] = expected["Joins"] = 1;
    EXPECT_EQ(counts(), expected);
    // PARTS.DBF was dropped earlier and the two tables left are Paradox tables, so this type
    // empties every list; each must tell once however many entries it loses.
    k.SetTableType(platform::ttDBase);
    expected = none;
    expected["TableType"] = expected["Tables"] = expected["Fields"] = expected["ReportTypes"] =
        expected["Joins"] = 1;
    EXPECT_EQ(counts(), expected);
}

// The dialect is stored after the other properties, and only when it is not the legacy one
// that every earlier form file means.
TEST(KorvexFormFile, SQLDialectIsStoredOnlyWhenNotLegacy)
{
    using platform::TFormFile;
    QObject form;
    form.setObjectName("Form1");
    auto *k = new TKorvex(&form);
    k->SetName("Korvex1");
    // The handler does nothing; it is needed because the name is kept only together with one, and
    // the stored text below expects that name.
    k->SetOnPreview([](QObject *, const QStringList &, const TKXReportType *) {}, "Korvex1Preview");
    const QByteArray legacy = TFormFile::Write(form);
    EXPECT_FALSE(legacy.contains("SQLDialect")) << legacy.toStdString();
    // A file without the entry must load as the legacy dialect. The form returned by Read is a
    // temporary that lives to the end of the full expression, so the dialect has to be read within
    // it.
    EXPECT_EQ(TFormFile::Read(legacy, "Form1.json")->findChild<TKorvex *>()->SQLDialect(),
              sdLegacy);

    k->SetSQLDialect(sdStandard);
    const QByteArray standard = TFormFile::Write(form);
    // Comparing the end of the file fixes the position after OnPreview, the indentation and the
    // spelling of the value as its enumerator's name.
    EXPECT_TRUE(standard.endsWith("      \"OnPreview\": \"Korvex1Preview\",\n"
                                  "      \"SQLDialect\": \"sdStandard\"\n"
                                  "    }\n"
                                  "  ]\n"
                                  "}\n"))
        << standard.toStdString();
    const std::unique_ptr<QObject> loaded = TFormFile::Read(standard, "Form1.json");
    EXPECT_EQ(loaded->findChild<TKorvex *>()->SQLDialect(), sdStandard);
    // Loading and writing again must give the same bytes, so the handler's name has to survive
    // even though the loaded form was never given a function for it.
    EXPECT_EQ(TFormFile::Write(*loaded), standard);

    QByteArray unknown = standard;
    // Swaps the value for a name the enumeration does not have. The reader has to refuse it with
    // the file, component and property named, rather than fall back to the legacy dialect.
    unknown.replace("sdStandard", "sdModern");
    try {
        TFormFile::Read(unknown, "Form1.json");
        ADD_FAILURE() << "an unknown dialect was accepted";
    } catch (const platform::EFormFileError &e) {
        EXPECT_EQ(e.Message(), "Form1.json: component \"Korvex1\", property \"SQLDialect\": "
                               "\"sdModern\" is not a value of TSQLDialect");
    }
}
