// The report file: writing, reading and damaged files.

#include "core/Korvex.h"
#include "report/KXReport.h"
#include "report/KXReportFile_p.h"
#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "support/KXStrings.h"

#include "BigCustomers.h"
#include "TestSupport.h"

#include <QDir>
#include <QHash>

#include <ostream>

using namespace korvex;
using korvex::test::MessageCapture;
using korvex::test::ReadBytes;
using korvex::test::TempDir;
using korvex::test::WriteBytes;

namespace {

// The configuration of the "Big customers" report.
class Component
{
public:
    explicit Component(const QString &dir)
    {
        K.SetName(QStringLiteral("Korvex1"));
        K.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB"),
                     QStringLiteral("PARTS.DB")});
        AddField(QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("Name"));
        AddField(QStringLiteral("CUSTOMER.DB->CITY"), QStringLiteral("City"));
        AddField(QStringLiteral("ORDERS.DB->AMOUNT"), QStringLiteral("Amount"));
        TKXJoin *join = K.Joins()->Add();
        join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
        join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
        TKXReportType *overview = K.ReportTypes()->Add();
        overview->SetName(QStringLiteral("Overview"));
        overview->SetFields({QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("CUSTOMER.DB->CITY")});
        K.SetFileDir(dir);
    }

    void AddField(const QString &name, const QString &label)
    {
        TKXField *f = K.Fields()->Add();
        f->SetName(name);
        f->SetDisplayLabel(label);
    }

    TKorvex K;
};

// Appends a line at the end of the report with the given level, as the loader does.
void Append(TKXReport &r, TKXLineVariant line, int level)
{
    r.SetCurrentIndex(r.Count() - 1);
    r.NewLine(std::move(line), level - r.CurrentLine()->Level);
}

// The identifier of the Component's field of that display label; other texts stand for
// themselves.
QString Identifier(const QString &field)
{
    static const QHash<QString, QString> identifiers = {
        {QStringLiteral("Name"), QStringLiteral("CUSTOMER.DB->NAME")},
        {QStringLiteral("City"), QStringLiteral("CUSTOMER.DB->CITY")},
        {QStringLiteral("Amount"), QStringLiteral("ORDERS.DB->AMOUNT")},
    };
    return identifiers.value(field, field);
}

void Criterion(TKXReport &r, int level, const QString &field, int comparison, const QString &v1,
               const QString &v2 = QStringLiteral("__"))
{
    Append(r, TKXCriterion(Identifier(field), TComparison(comparison), v1, v2), level);
}

void ListTop(TKXReport &r, int level, int kind)
{
    Append(r, TKXListTop(TListKind(kind)), level);
}

void BuildBigCustomers(TKXReport &r, const TKorvex &k)
{
    r.SetReportName(QStringLiteral("Big customers"));
    r.SetRepType(k.ReportTypes()->Items(0));
    r.SetSortFields(QStringList{QStringLiteral("ORDERS.DB->AMOUNT"), QStringLiteral("CUSTOMER.DB->NAME")});
    Criterion(r, 1, QStringLiteral("Name"), 0, QStringLiteral("Smith"));
    ListTop(r, 1, 1);
    Criterion(r, 2, QStringLiteral("City"), 0, QStringLiteral("Oslo"));
    Criterion(r, 2, QStringLiteral("Amount"), 5, QStringLiteral("100"), QStringLiteral("200"));
}

// File text with "\n" for CRLF and "¤" for the byte 0xA4.
QByteArray FileBytes(const char *text)
{
    QByteArray bytes(text);
    bytes.replace("\n", "\r\n");
    bytes.replace("\xC2\xA4", "\xA4");
    return bytes;
}

const char kBigCustomers[] =
    "[MISC]\n"
    "Info=This file is made by TKorvex v1.5. Do not EDIT!!\n"
    "Name=Big customers\n"
    "ReportType=Overview\n"
    "Top=0\n"
    "[WHERE]\n"
    "0=#0:1¤0;#1:Smith¤1;#2:CUSTOMER.DB->NAME¤2;#3:0¤3;#4:__¤4;#5:1¤5;\n"
    "1=#0:0¤0;#1:1¤1;#5:1¤5;\n"
    "2=#0:1¤0;#1:Oslo¤1;#2:CUSTOMER.DB->CITY¤2;#3:0¤3;#4:__¤4;#5:2¤5;\n"
    "3=#0:1¤0;#1:100¤1;#2:ORDERS.DB->AMOUNT¤2;#3:5¤3;#4:200¤4;#5:2¤5;\n"
    "[ORDER BY]\n"
    "0=ORDERS.DB->AMOUNT\n"
    "1=CUSTOMER.DB->NAME\n";

// One text per line, as the row reads: "C<level> field|comparison|value|value2" or
// "L<level> kind|rest", the field by its display label in k (its identifier when k lacks it).
QString Describe(const TKXReport &r, const TKorvex &k)
{
    QStringList rows;
    for (int i = 0; i < r.Count(); ++i) {
        const TKXLine *line = r.Get(i);
        QString row;
        if (const TKXListTop *top = line->AsListTop()) {
            row = QStringLiteral("L%1 %2|%3")
                      .arg(line->Level)
                      .arg(ListKindTexts().at(top->Kind), LoadStr(sOfTheFollowing));
        } else {
            const TKXCriterion *c = line->AsCriterion();
            const int field = k.Fields()->IndexOfName(c->Field);
            row = QStringLiteral("C%1 %2|%3|%4|%5")
                      .arg(line->Level)
                      .arg(field >= 0 ? k.Fields()->Items(field)->DisplayLabel() : c->Field,
                           ComparisonTexts().at(c->Comparison), c->Value1, c->Value2);
        }
        rows << row;
    }
    return rows.join(u'\n');
}

struct Loaded
{
    int TopKind = -1;
    QString ReportType = QStringLiteral("<unset>");
};

Loaded Load(TKXReport &r, const TKorvex &k, const QString &fileName)
{
    Loaded l;
    r.LoadFromFile(fileName, l.TopKind, l.ReportType, ListKindTexts(), ComparisonTexts(), k);
    return l;
}

void Save(TKXReport &r, const TKorvex &k, const QString &fileName, int topKind = 0)
{
    r.SaveToFile(fileName, topKind, ListKindTexts(), ComparisonTexts(), k);
}

TEST(ReportFileTest, BigCustomersIsWrittenByteForByteAndReadBack)
{
    TempDir dir;
    Component c(dir.Path());
    {
        TKXReport report(nullptr);
        BuildBigCustomers(report, c.K);
        Save(report, c.K, QStringLiteral("Korvex11.KXR"));
    }
    EXPECT_EQ(ReadBytes(dir.File(QStringLiteral("Korvex11.KXR"))), FileBytes(kBigCustomers));

    TKXReport loaded(nullptr);
    loaded.SetReportName(QStringLiteral("old name"));
    loaded.SetSortFields(QStringList{QStringLiteral("OLD->SORT")});
    Criterion(loaded, 1, QStringLiteral("City"), 1, QStringLiteral("old line"));
    const Loaded l = Load(loaded, c.K, QStringLiteral("Korvex11.KXR"));
    EXPECT_EQ(l.TopKind, 0);
    EXPECT_EQ(l.ReportType, QStringLiteral("Overview"));
    EXPECT_EQ(loaded.ReportName(), QStringLiteral("Big customers"));
    EXPECT_EQ(loaded.SortFields(),
              QStringList({QStringLiteral("ORDERS.DB->AMOUNT"), QStringLiteral("CUSTOMER.DB->NAME")}));
    EXPECT_EQ(Describe(loaded, c.K), QStringLiteral("C1 Name|is equal to|Smith|__\n"
                                               "L1 any|of the following apply:\n"
                                               "C2 City|is equal to|Oslo|__\n"
                                               "C2 Amount|is between|100|200"));
    EXPECT_EQ(loaded.CurrentLine(), loaded.Last());
    EXPECT_EQ(loaded.RepType(), nullptr); // the caller sets it

    loaded.SetRepType(c.K.ReportTypes()->Items(0));
    QStringList sql;
    loaded.VisualToSQL(sql, l.TopKind, ListKindTexts(), ComparisonTexts(), c.K);
    EXPECT_EQ(sql, korvex::test::BigCustomersSql());
}

TEST(ReportFileTest, LevelsTopKindAndTextsRoundTrip)
{
    TempDir dir;
    Component c(dir.Path());
    TKXReport report(nullptr);
    report.SetReportName(QStringLiteral("Nested é"));
    ListTop(report, 1, 2);
    ListTop(report, 2, 0);
    ListTop(report, 3, 1);
    Criterion(report, 4, QStringLiteral("Amount"), 8, QStringLiteral("__"));
    // Three lists close at once.
    Criterion(report, 1, QStringLiteral("City"), 7, QStringLiteral("it's"), QStringLiteral(" x = y "));
    Criterion(report, 1, QStringLiteral("Name"), 3, QStringLiteral("#1"), QStringLiteral("¤x;# 2:"));
    const QString before = Describe(report, c.K);
    Save(report, c.K, QStringLiteral("Korvex1 [NEW REPORT].TMP"), 2);

    TKXReport loaded(nullptr);
    const Loaded l = Load(loaded, c.K, QStringLiteral("Korvex1 [NEW REPORT].TMP"));
    EXPECT_EQ(l.TopKind, 2);
    EXPECT_EQ(l.ReportType, QString()); // saved without a report type
    EXPECT_EQ(loaded.ReportName(), QStringLiteral("Nested é"));
    EXPECT_EQ(Describe(loaded, c.K), before);
}

// A file as the earlier Windows version writes it: Windows-1252, CRLF, other letter case.
TEST(ReportFileTest, LoadsTheWindowsFileAndSavesOverItInPlace)
{
    TempDir dir;
    Component c(dir.Path());
    const QString fixture = QStringLiteral(KORVEX_TEST_DATA "/reports/windows/Korvex11.KXR");
    const QByteArray original = ReadBytes(fixture);
    ASSERT_FALSE(original.isEmpty());
    ASSERT_TRUE(original.contains("\xE9") && original.contains("\xA4") && original.contains("\r\n"));
    WriteBytes(dir.File(QStringLiteral("Korvex11.KXR")), original);

    TKXReport report(nullptr);
    const Loaded l = Load(report, c.K, QStringLiteral("Korvex11.KXR"));
    EXPECT_EQ(l.TopKind, 1);
    EXPECT_EQ(l.ReportType, QStringLiteral("Overview"));
    EXPECT_EQ(report.ReportName(), QStringLiteral("Cafés in Oslo"));
    EXPECT_EQ(report.SortFields(), QStringList({QStringLiteral("CUSTOMER.DB->CITY")}));
    EXPECT_EQ(Describe(report, c.K), QStringLiteral("C1 City|is not equal to|Café|__\n"
                                               "L1 none|of the following apply:\n"
                                               "C2 Amount|is greater than|1000|__\n"
                                               "C2 Name|is not between|A|M"));

    // Saving again keeps the old names and the foreign key of [misc] where they are.
    report.SetRepType(c.K.ReportTypes()->Items(0));
    report.SetReportName(QStringLiteral("Cafés"));
    report.SetSortFields({});
    report.SetCurrentLine(report.TopLine());
    report.Delete(3);
    Save(report, c.K, QStringLiteral("Korvex11.KXR"), 1);
    EXPECT_EQ(ReadBytes(dir.File(QStringLiteral("Korvex11.KXR"))),
              FileBytes("[misc]\n"
                        "INFO=This file is made by TKorvex v1.5. Do not EDIT!!\n"
                        "NAME=Caf\xE9s\n"
                        "reporttype=Overview\n"
                        "top=1\n"
                        "Author=Kari\n"
                        "[WHERE]\n"
                        "0=#0:1¤0;#1:Caf\xE9¤1;#2:CUSTOMER.DB->CITY¤2;#3:6¤3;#4:__¤4;#5:1¤5;\n"
                        "1=#0:0¤0;#1:2¤1;#5:1¤5;\n"
                        "2=#0:1¤0;#1:1000¤1;#2:ORDERS.DB->AMOUNT¤2;#3:3¤3;#4:__¤4;#5:2¤5;\n"));
}

TEST(ReportFileTest, SavingFewerLinesLeavesNoStaleKeys)
{
    TempDir dir;
    Component c(dir.Path());
    {
        TKXReport big(nullptr);
        BuildBigCustomers(big, c.K);
        Save(big, c.K, QStringLiteral("Korvex11.KXR"));
    }
    TKXReport small(nullptr);
    small.SetReportName(QStringLiteral("Small"));
    small.SetSortFields(QStringList{QStringLiteral("CUSTOMER.DB->CITY")});
    Criterion(small, 1, QStringLiteral("City"), 6, QStringLiteral("Oslo"));
    Save(small, c.K, QStringLiteral("Korvex11.KXR"));
    EXPECT_EQ(ReadBytes(dir.File(QStringLiteral("Korvex11.KXR"))),
              FileBytes("[MISC]\n"
                        "Info=This file is made by TKorvex v1.5. Do not EDIT!!\n"
                        "Name=Small\n"
                        "ReportType=\n"
                        "Top=0\n"
                        "[WHERE]\n"
                        "0=#0:1¤0;#1:Oslo¤1;#2:CUSTOMER.DB->CITY¤2;#3:6¤3;#4:__¤4;#5:1¤5;\n"
                        "[ORDER BY]\n"
                        "0=CUSTOMER.DB->CITY\n"));

    // An empty report leaves neither section behind and loads with no lines.
    TKXReport empty(nullptr);
    Save(empty, c.K, QStringLiteral("Korvex11.KXR"));
    EXPECT_EQ(ReadBytes(dir.File(QStringLiteral("Korvex11.KXR"))),
              FileBytes("[MISC]\n"
                        "Info=This file is made by TKorvex v1.5. Do not EDIT!!\n"
                        "Name=\n"
                        "ReportType=\n"
                        "Top=0\n"));
    TKXReport loaded(nullptr);
    Criterion(loaded, 1, QStringLiteral("City"), 0, QStringLiteral("old"));
    loaded.SetSortFields(QStringList{QStringLiteral("OLD->SORT")});
    const Loaded l = Load(loaded, c.K, QStringLiteral("Korvex11.KXR"));
    EXPECT_EQ(loaded.Count(), 0);
    EXPECT_TRUE(loaded.SortFields().isEmpty());
    EXPECT_EQ(loaded.CurrentLine(), loaded.TopLine());
    EXPECT_EQ(l.TopKind, 0);
}

TEST(ReportFileTest, RemovedFieldLoadsAsItsIdentifierAndFailsToConvert)
{
    TempDir dir;
    Component c(dir.Path());
    {
        TKXReport report(nullptr);
        BuildBigCustomers(report, c.K);
        Save(report, c.K, QStringLiteral("Korvex11.KXR"));
    }
    c.K.Fields()->Delete(c.K.Fields()->IndexOfName(QStringLiteral("CUSTOMER.DB->CITY")));
    c.K.CheckReportTypes();

    TKXReport loaded(nullptr);
    const Loaded l = Load(loaded, c.K, QStringLiteral("Korvex11.KXR"));
    ASSERT_EQ(loaded.Count(), 4);
    EXPECT_EQ(loaded.Get(2)->AsCriterion()->Field, QStringLiteral("CUSTOMER.DB->CITY"));

    // The conversion shows nothing: its error carries the message.
    MessageCapture messages;
    QStringList sql{QStringLiteral("stale")};
    try {
        loaded.VisualToSQL(sql, l.TopKind, ListKindTexts(), ComparisonTexts(), c.K);
        ADD_FAILURE() << "converted";
    } catch (const EInvalidReport &e) {
        EXPECT_EQ(e.Message(), FmtLoadStr(sFieldsNotInFields, {"\r", "\r"}));
    }
    EXPECT_TRUE(sql.isEmpty());
    EXPECT_EQ(messages.Messages, QStringList());
}

// A field is kept by its identifier: another field of the same display label (added past the
// writer, which refuses that) changes neither the statement nor the file.
TEST(ReportFileTest, ACriterionKeepsItsFieldWhenAnotherFieldHasItsLabel)
{
    TempDir dir;
    Component c(dir.Path());
    c.AddField(QStringLiteral("ORDERS.DB->NAME"), QStringLiteral("Name"));
    const QByteArray bytes = FileBytes("[MISC]\n"
                                       "Info=This file is made by TKorvex v1.5. Do not EDIT!!\n"
                                       "Name=Order names\n"
                                       "ReportType=\n"
                                       "Top=0\n"
                                       "[WHERE]\n"
                                       "0=#0:1¤0;#1:Smith¤1;#2:ORDERS.DB->NAME¤2;#3:0¤3;#4:__¤4;#5:1¤5;\n");
    WriteBytes(dir.File(QStringLiteral("Korvex11.KXR")), bytes);

    TKXReport loaded(nullptr);
    const Loaded l = Load(loaded, c.K, QStringLiteral("Korvex11.KXR"));
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(loaded.Get(0)->AsCriterion()->Field, QStringLiteral("ORDERS.DB->NAME"));
    QStringList sql;
    loaded.VisualToSQL(sql, l.TopKind, ListKindTexts(), ComparisonTexts(), c.K);
    EXPECT_EQ(sql.last(), QStringLiteral("  ((\"ORDERS.DB\".\"NAME\" = 'Smith'))"));
    EXPECT_TRUE(loaded.InWHERE(QStringLiteral("ORDERS.DB"), c.K));
    EXPECT_FALSE(loaded.InWHERE(QStringLiteral("CUSTOMER.DB"), c.K));
    Save(loaded, c.K, QStringLiteral("Korvex12.KXR"));
    EXPECT_EQ(ReadBytes(dir.File(QStringLiteral("Korvex12.KXR"))), bytes);
}

TEST(ReportFileTest, SaveWithAFieldMissingFromFieldsLeavesTheFileAlone)
{
    TempDir dir;
    Component c(dir.Path());
    const QString path = dir.File(QStringLiteral("Korvex11.KXR"));
    WriteBytes(path, FileBytes(kBigCustomers));
    TKXReport report(nullptr);
    Criterion(report, 1, QStringLiteral("Gone"), 0, QStringLiteral("x"));
    MessageCapture messages;
    EXPECT_THROW(Save(report, c.K, QStringLiteral("Korvex11.KXR")), EInvalidReport);
    EXPECT_EQ(messages.Messages.size(), 0);
    EXPECT_EQ(ReadBytes(path), FileBytes(kBigCustomers));
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList({QStringLiteral("Korvex11.KXR")}));
}

// Values the file cannot hold: the save fails with a clear error and the old file stays.
TEST(ReportFileTest, UnsavableValuesLeaveTheOldFile)
{
    struct Case
    {
        const char *title;
        QString value1;
        QString value2;
        const char *className;
        QString message; // empty: only the file name must be mentioned
    };
    const QString marker =
        QStringLiteral("Line 1 of the report cannot be saved: its %1 \"%2\" contains \"%3\", which "
                       "the report file uses to separate the parts of a line");
    const Case cases[] = {
        {"opening marker in the value", QStringLiteral("a#1:b"), QStringLiteral("__"), "Exception",
         marker.arg(QStringLiteral("value"), QStringLiteral("a#1:b"), QStringLiteral("#1:"))},
        {"closing marker in the value", QStringLiteral("x\u00A45;"), QStringLiteral("__"), "Exception",
         marker.arg(QStringLiteral("value"), QStringLiteral("x\u00A45;"), QStringLiteral("\u00A45;"))},
        {"marker of another slot in the second value", QStringLiteral("1"), QStringLiteral("#9:"),
         "Exception",
         marker.arg(QStringLiteral("second value"), QStringLiteral("#9:"), QStringLiteral("#9:"))},
        {"NUL in the value", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("__"),
         "Exception",
         QStringLiteral("Line 1 of the report cannot be saved: its value holds a NUL character, which "
                        "the SQL text cannot carry")},
        {"NUL in the second value", QStringLiteral("a"), QString(QChar(0)), "Exception",
         QStringLiteral("Line 1 of the report cannot be saved: its second value holds a NUL character, "
                        "which the SQL text cannot carry")},
        {"half of a surrogate pair", QStringLiteral("\u0142\u00F3d\u017A") + QChar(0xD83D),
         QStringLiteral("__"), "EFileError", {}},
        {"line break", QStringLiteral("two\nlines"), QStringLiteral("__"), "EFileError", {}},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.title);
        TempDir dir;
        Component c(dir.Path());
        const QString path = dir.File(QStringLiteral("Korvex11.KXR"));
        WriteBytes(path, FileBytes(kBigCustomers));
        TKXReport report(nullptr);
        Criterion(report, 1, QStringLiteral("Name"), 0, QStringLiteral("ok"));
        Criterion(report, 1, QStringLiteral("City"), 5, tc.value1, tc.value2);
        try {
            Save(report, c.K, QStringLiteral("Korvex11.KXR"));
            ADD_FAILURE() << "saved";
        } catch (const platform::Exception &e) {
            EXPECT_STREQ(e.ClassName(), tc.className);
            if (tc.message.isEmpty())
                EXPECT_TRUE(e.Message().contains(path)) << e.what();
            else
                EXPECT_EQ(e.Message(), tc.message);
        }
        EXPECT_EQ(ReadBytes(path), FileBytes(kBigCustomers));
        EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList({QStringLiteral("Korvex11.KXR")}));
    }
}

// The slot marker is the byte 0xA4 of the file in every code page an application may
// choose, whatever character that byte decodes to.
TEST(ReportFileTest, EveryCodePageSavesAndLoadsTheSameBytes)
{
    struct Page
    {
        const platform::TCodePage *page;
        const char *title;
    };
    const Page pages[] = {{&platform::TCodePage::Windows1252(), "Windows-1252"},
                          {&platform::TCodePage::Latin1(), "ISO-8859-1"},
                          {&platform::TCodePage::Latin9(), "ISO-8859-15"}};
    // "ø" is the byte 0xF8 in all three.
    QByteArray expected = FileBytes(kBigCustomers);
    expected.replace("Name=Big customers", "Name=Big customers in Troms\xF8");
    const QString expectedLines = QStringLiteral("C1 Name|is equal to|Smith|__\n"
                                                 "L1 any|of the following apply:\n"
                                                 "C2 City|is equal to|Oslo|__\n"
                                                 "C2 Amount|is between|100|200");
    struct Restore
    {
        ~Restore() { platform::TCodePage::SetDefault(platform::TCodePage::Windows1252()); }
    } restore;
    for (const Page &p : pages) {
        SCOPED_TRACE(p.title);
        platform::TCodePage::SetDefault(*p.page);
        TempDir dir;
        Component c(dir.Path());
        {
            TKXReport report(nullptr);
            BuildBigCustomers(report, c.K);
            report.SetReportName(QStringLiteral("Big customers in Troms\u00F8"));
            ASSERT_NO_THROW(Save(report, c.K, QStringLiteral("Korvex11.KXR")));
        }
        EXPECT_EQ(ReadBytes(dir.File(QStringLiteral("Korvex11.KXR"))), expected);

        // What this code page wrote, and what Windows-1252 wrote.
        for (const QByteArray &bytes : {expected, FileBytes(kBigCustomers)}) {
            WriteBytes(dir.File(QStringLiteral("Korvex12.KXR")), bytes);
            TKXReport loaded(nullptr);
            const Loaded l = Load(loaded, c.K, QStringLiteral("Korvex12.KXR"));
            EXPECT_EQ(l.ReportType, QStringLiteral("Overview"));
            EXPECT_EQ(Describe(loaded, c.K), expectedLines);
            EXPECT_EQ(loaded.SortFields().size(), 2);
        }
    }
}

// A report that a UTF-8 editor has touched: the byte order mark is skipped and the text,
// slot markers included, is read as UTF-8.
TEST(ReportFileTest, AUtf8ByteOrderMarkIsSkipped)
{
    TempDir dir;
    Component c(dir.Path());
    QByteArray bytes = QByteArray(kBigCustomers).replace("\n", "\r\n");
    bytes.replace("Name=Big customers", "Name=Big customers in Troms\xC3\xB8");
    WriteBytes(dir.File(QStringLiteral("Korvex11.KXR")), "\xEF\xBB\xBF" + bytes);
    TKXReport loaded(nullptr);
    const Loaded l = Load(loaded, c.K, QStringLiteral("Korvex11.KXR"));
    EXPECT_EQ(l.ReportType, QStringLiteral("Overview"));
    EXPECT_EQ(loaded.ReportName(), QStringLiteral("Big customers in Troms\u00F8"));
    EXPECT_EQ(Describe(loaded, c.K), QStringLiteral("C1 Name|is equal to|Smith|__\n"
                                               "L1 any|of the following apply:\n"
                                               "C2 City|is equal to|Oslo|__\n"
                                               "C2 Amount|is between|100|200"));
    EXPECT_EQ(c.K.GetReportNames(), QStringList{QStringLiteral("Big customers in Troms\u00F8")});
}

// A text the code page cannot hold: the whole file is written in UTF-8 after a byte order
// mark, with the same lines; saved again with texts that fit, it is the code page's file.
TEST(ReportFileTest, ATextBeyondTheCodePageSavesTheReportInUtf8)
{
    TempDir dir;
    Component c(dir.Path());
    const QString path = dir.File(QStringLiteral("Korvex11.KXR"));
    const auto save = [&](const QString &name, const QString &value) {
        TKXReport report(nullptr);
        report.SetReportName(name);
        report.SetRepType(c.K.ReportTypes()->Items(0));
        report.SetSortFields(QStringList{QStringLiteral("ORDERS.DB->AMOUNT"),
                                        QStringLiteral("CUSTOMER.DB->NAME")});
        Criterion(report, 1, QStringLiteral("Name"), 0, value);
        ListTop(report, 1, 1);
        Criterion(report, 2, QStringLiteral("City"), 0, QStringLiteral("Oslo"));
        Criterion(report, 2, QStringLiteral("Amount"), 5, QStringLiteral("100"),
                  QStringLiteral("200"));
        Save(report, c.K, QStringLiteral("Korvex11.KXR"));
    };
    const QString name = QStringLiteral("Big customers in \u0141\u00F3d\u017A");
    save(name, QStringLiteral("\u015Amith"));
    // kBigCustomers is UTF-8 text: the slot end is the character U+00A4 there.
    QByteArray expected = "\xEF\xBB\xBF" + QByteArray(kBigCustomers).replace("\n", "\r\n");
    expected.replace("Name=Big customers", "Name=Big customers in \xC5\x81\xC3\xB3" "d\xC5\xBA");
    expected.replace("#1:Smith", "#1:\xC5\x9Amith");
    EXPECT_EQ(ReadBytes(path), expected);

    TKXReport loaded(nullptr);
    const Loaded l = Load(loaded, c.K, QStringLiteral("Korvex11.KXR"));
    EXPECT_EQ(l.ReportType, QStringLiteral("Overview"));
    EXPECT_EQ(loaded.ReportName(), name);
    EXPECT_EQ(Describe(loaded, c.K), QStringLiteral("C1 Name|is equal to|\u015Amith|__\n"
                                               "L1 any|of the following apply:\n"
                                               "C2 City|is equal to|Oslo|__\n"
                                               "C2 Amount|is between|100|200"));
    EXPECT_EQ(loaded.SortFields(),
              (QStringList{QStringLiteral("ORDERS.DB->AMOUNT"), QStringLiteral("CUSTOMER.DB->NAME")}));
    EXPECT_EQ(c.K.GetReportNames(), QStringList{name});

    save(QStringLiteral("Big customers"), QStringLiteral("Smith"));
    EXPECT_EQ(ReadBytes(path), FileBytes(kBigCustomers));
}

TEST(ReportFileTest, MissingFileRaisesReportNotFoundAndChangesNothing)
{
    TempDir dir;
    Component c(dir.Path());
    TKXReport report(nullptr);
    report.SetReportName(QStringLiteral("kept"));
    Criterion(report, 1, QStringLiteral("City"), 0, QStringLiteral("kept"));
    try {
        Load(report, c.K, QStringLiteral("Korvex17.KXR"));
        ADD_FAILURE() << "loaded";
    } catch (const EReportNotFound &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("The reportfile '%1' was not found").arg(dir.File("Korvex17.KXR")));
    }
    EXPECT_EQ(report.ReportName(), QStringLiteral("kept"));
    EXPECT_EQ(Describe(report, c.K), QStringLiteral("C1 City|is equal to|kept|__"));
    EXPECT_TRUE(QDir(dir.Path()).entryList(QDir::Files).isEmpty());
}

// Damaged and unusual files: a clear exception, or the result the reading rules give.
TEST(ReportFileTest, DamagedFiles)
{
    struct Case
    {
        const char *title;
        QByteArray bytes;
        const char *className;  // nullptr: loads
        QString message;        // "<path>": the full path of the file
        QString lines;          // as Describe gives them, also after a failure
        QString name;
        int topKind;
        QString reportType;
    };
    const QByteArray head = FileBytes("[MISC]\nName=R\nReportType=Overview\nTop=1\n[WHERE]\n"
                                      "0=#0:1¤0;#1:Smith¤1;#2:CUSTOMER.DB->NAME¤2;#3:0¤3;#4:__¤4;#5:1¤5;\n");
    const QString first = QStringLiteral("C1 Name|is equal to|Smith|__");
    const QString at1 = QStringLiteral(" (key 1 of [WHERE] in '<path>')");
    const auto notInt = [&](const char *text) {
        return QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text)) + at1;
    };
    const auto index = [&](int i) { return QStringLiteral("List index out of bounds (%1)").arg(i) + at1; };
    static const char garbage[] = "\x00\xFF\x01[\x9D\x81=\xA4\xA4\x00]\x7F\r\r\n\x00=";
    const QString noMisc = QStringLiteral("This report is corrupt and can't be loaded (no [MISC] section in '<path>')");
    const QString nul = QStringLiteral("A NUL character, which the SQL text cannot carry, is in the value");
    const QString levelMessage = QStringLiteral("Level %1 is not possible here; the levels allowed are 1 to 1") + at1;
    const auto top = [](const char *value) {
        return QStringLiteral("List index out of bounds (%1) (key Top of [MISC] in '<path>')").arg(QLatin1String(value));
    };
    const Case cases[] = {
        // What a failed save or a damaged disk leaves: no [MISC], no report.
        {"empty file", {}, "EInvalidReport", noMisc, {}, {}, 0, {}},
        {"NUL bytes", QByteArray(4096, '\0'), "EInvalidReport", noMisc, {}, {}, 0, {}},
        {"[WHERE] without [MISC]", FileBytes("[WHERE]\n0=#0:0¤0;#1:1¤1;#5:1¤5;\n"), "EInvalidReport",
         noMisc, {}, {}, 0, {}},
        {"Top past the list kinds", FileBytes("[MISC]\nName=R\nTop=3\n"), "EInvalidReport", top("3"),
         {}, {}, 0, {}},
        {"negative Top", FileBytes("[MISC]\nName=R\nTop=-1\n"), "EInvalidReport", top("-1"), {}, {}, 0, {}},
        {"lowest level", head + FileBytes("1=#0:0¤0;#1:1¤1;#5:-2147483648¤5;\n"), "EInvalidReport",
         levelMessage.arg(QStringLiteral("-2147483648")), first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"highest level", head + FileBytes("1=#0:1¤0;#1:x¤1;#2:CUSTOMER.DB->CITY¤2;#3:0¤3;#4:__¤4;#5:2147483647¤5;\n"),
         "EInvalidReport", levelMessage.arg(QStringLiteral("2147483647")), first, QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"level as written", head + FileBytes("1=#0:0¤0;#1:1¤1;#5: +07¤5;\n"), "EInvalidReport",
         levelMessage.arg(QStringLiteral(" +07")), first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"a line of unknown kind does not count for the levels",
         head + FileBytes("1=#0:7¤0;#5:6¤5;\n2=#0:1¤0;#1:x¤1;#2:CUSTOMER.DB->CITY¤2;#3:0¤3;#4:__¤4;#5:1¤5;\n"),
         nullptr, {}, first + QStringLiteral("\nC1 City|is equal to|x|__"), QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"missing level slot", head + FileBytes("1=#0:0¤0;#1:1¤1;\n"), "EInvalidReport", notInt(""), first,
         QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"NUL in a value", head + FileBytes("1=#0:1¤0;#1:O") + QByteArray(1, '\0') + FileBytes("slo¤1;#2:CUSTOMER.DB->CITY¤2;#3:0¤3;#4:__¤4;#5:1¤5;\n"),
         "EInvalidReport", nul + at1, first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"NUL in a second value", head + FileBytes("1=#0:1¤0;#1:1¤1;#2:ORDERS.DB->AMOUNT¤2;#3:5¤3;#4:2") + QByteArray(1, '\0') + FileBytes("¤4;#5:1¤5;\n"),
         "EInvalidReport", nul + at1, first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"NUL in a field", head + FileBytes("1=#0:1¤0;#1:1¤1;#2:ORDERS.DB->A") + QByteArray(1, '\0') + FileBytes("¤2;#3:0¤3;#4:__¤4;#5:1¤5;\n"),
         "EInvalidReport", nul + at1, first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"NUL in a sort field", head + FileBytes("[ORDER BY]\n0=CUSTOMER.DB->NAME\n1=X") + QByteArray(1, '\0') + FileBytes("\n"),
         "EInvalidReport", nul + QStringLiteral(" (key 1 of [ORDER BY] in '<path>')"), first, QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"no Top, no ReportType", FileBytes("[MISC]\nName=Only a name\n"), nullptr, {}, {},
         QStringLiteral("Only a name"), 0, {}},
        {"Top not a number", FileBytes("[MISC]\nTop=all\n"), "EInvalidReport",
         QStringLiteral("'all' is not a valid integer value (key Top of [MISC] in '<path>')"), {},
         {}, 0, {}},
        {"binary garbage", QByteArray(garbage, sizeof garbage - 1),
         "EInvalidReport", noMisc, {}, {}, 0, {}},
        {"value END is a value", head + FileBytes("1=END\n"), "EInvalidReport",
         notInt(""), first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"truncated line", head + FileBytes("1=#0:1¤0;#1:Oslo¤1;#2:CUSTOMER.D"), "EInvalidReport",
         notInt(""), first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"garbage value", head + QByteArray("1=\x01\x02\xA4\xFF\r\n"), "EInvalidReport",
         notInt(""), first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"level not a number", head + FileBytes("1=#0:0¤0;#1:1¤1;#5:one¤5;\n"), "EInvalidReport",
         notInt("one"), first, QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"level beyond int", head + FileBytes("1=#0:0¤0;#1:1¤1;#5:99999999999¤5;\n"), "EInvalidReport",
         notInt("99999999999"), first, QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"comparison not a number", head + FileBytes("1=#0:1¤0;#1:x¤1;#2:CUSTOMER.DB->CITY¤2;#3:eq¤3;#4:__¤4;#5:1¤5;\n"),
         "EInvalidReport", notInt("eq"), first, QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"comparison past the vocabulary",
         head + FileBytes("1=#0:1¤0;#1:x¤1;#2:CUSTOMER.DB->CITY¤2;#3:17¤3;#4:__¤4;#5:1¤5;\n"),
         "EInvalidReport", index(17), first, QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"list kind past the vocabulary", head + FileBytes("1=#0:0¤0;#1:3¤1;#5:1¤5;\n"), "EInvalidReport",
         index(3), first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"negative list kind", head + FileBytes("1=#0:0¤0;#1:-1¤1;#5:1¤5;\n"), "EInvalidReport",
         index(-1), first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"line nested under a criterion", head + FileBytes("1=#0:0¤0;#1:0¤1;#5:2¤5;\n"), "EInvalidReport",
         QStringLiteral("Level 2 is not possible here; the levels allowed are 1 to 1") + at1, first,
         QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"level 0", head + FileBytes("1=#0:0¤0;#1:0¤1;#5:0¤5;\n"), "EInvalidReport",
         QStringLiteral("Level 0 is not possible here; the levels allowed are 1 to 1") + at1, first,
         QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"list without lines before its sibling",
         head + FileBytes("1=#0:0¤0;#1:1¤1;#5:1¤5;\n2=#0:0¤0;#1:1¤1;#5:1¤5;\n"), "EInvalidReport",
         QStringLiteral("A list without lines ends here (key 2 of [WHERE] in '<path>')"),
         first + QStringLiteral("\nL1 any|of the following apply:"), QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"list without lines at the end", head + FileBytes("1=#0:0¤0;#1:1¤1;#5:1¤5;\n"), "EInvalidReport",
         QStringLiteral("A list without lines ends here (key 2 of [WHERE] in '<path>')"),
         first + QStringLiteral("\nL1 any|of the following apply:"), QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"first slot without its closing marker: empty value",
         head + FileBytes("1=#0:1¤0;#1:Oslo#2:CUSTOMER.DB->CITY¤2;#3:0¤3;#4:__¤4;#5:1¤5;\n"), nullptr, {},
         first + QStringLiteral("\nC1 City|is equal to||__"), QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"slot without its opening marker: from the third character",
         head + FileBytes("1=#0:1¤0;#1:Oslo¤1;CUSTOMER.DB->CITY¤2;#3:0¤3;#4:__¤4;#5:1¤5;\n"), nullptr, {},
         first + QStringLiteral("\nC1 :1\u00A40;#1:Oslo\u00A41;CUSTOMER.DB->CITY|is equal to|Oslo|__"),
         QStringLiteral("R"), 1, QStringLiteral("Overview")},
        {"unknown line kind makes no line",
         head + FileBytes("1=#0:7¤0;#5:1¤5;\n2=#0:0¤0;#1:2¤1;#5:1¤5;\n"
                          "3=#0:1¤0;#1:x¤1;#2:CUSTOMER.DB->CITY¤2;#3:0¤3;#4:__¤4;#5:2¤5;\n"), nullptr, {},
         first + QStringLiteral("\nL1 none|of the following apply:\nC2 City|is equal to|x|__"),
         QStringLiteral("R"), 1,
         QStringLiteral("Overview")},
        {"gap in the keys ends the lines", head + FileBytes("2=#0:0¤0;#1:2¤1;#5:1¤5;\n[ORDER BY]\n1=X->Y\n"),
         nullptr, {}, first, QStringLiteral("R"), 1, QStringLiteral("Overview")},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.title);
        TempDir dir;
        Component c(dir.Path());
        const QString path = dir.File(QStringLiteral("Korvex11.KXR"));
        WriteBytes(path, tc.bytes);
        TKXReport report(nullptr);
        Loaded l;
        try {
            l = Load(report, c.K, QStringLiteral("Korvex11.KXR"));
            EXPECT_EQ(tc.className, nullptr) << "loaded";
        } catch (const platform::Exception &e) {
            ASSERT_NE(tc.className, nullptr) << e.ClassName() << ": " << e.what();
            EXPECT_STREQ(e.ClassName(), tc.className);
            EXPECT_EQ(e.Message(), QString(tc.message).replace(QStringLiteral("<path>"), path));
        }
        EXPECT_EQ(Describe(report, c.K), tc.lines);
        EXPECT_EQ(report.ReportName(), tc.name);
        if (!tc.className) {
            EXPECT_EQ(l.TopKind, tc.topKind);
            EXPECT_EQ(l.ReportType, tc.reportType);
            EXPECT_TRUE(report.SortFields().isEmpty());
        }
        EXPECT_EQ(ReadBytes(path), tc.bytes);
    }
}


// How a report file loads, failure included: what a caller sees of the report afterwards.
struct Outcome
{
    QString Error; // class and message; empty when it loaded
    QString Lines;
    QString Name;
    int TopKind = -1;
    QString ReportType;
    QStringList SortFields;

    friend bool operator==(const Outcome &, const Outcome &) = default;
};

std::ostream &operator<<(std::ostream &out, const Outcome &o)
{
    return out << "error: " << o.Error.toStdString() << "\nlines:\n" << o.Lines.toStdString()
               << "\nname: " << o.Name.toStdString() << ", top " << o.TopKind << ", type "
               << o.ReportType.toStdString() << ", sort: " << o.SortFields.join(u',').toStdString();
}

Outcome LoadOutcome(const Component &c, const QString &fileName, bool onePass)
{
    ReadReportFilesInOnePass(onePass);
    TKXReport report(nullptr);
    report.SetReportName(QStringLiteral("old"));
    Outcome o;
    QString reportType;
    try {
        report.LoadFromFile(fileName, o.TopKind, reportType, ListKindTexts(), ComparisonTexts(),
                            c.K);
        o.ReportType = reportType;
    } catch (const platform::Exception &e) {
        o.Error = QString::fromLatin1(e.ClassName()) + QLatin1String(": ") + e.Message();
    }
    ReadReportFilesInOnePass(true);
    o.Lines = Describe(report, c.K);
    o.Name = report.ReportName();
    o.SortFields = report.SortFields();
    return o;
}

struct LayoutCase
{
    const char *name;
    QByteArray bytes;
    const char *error; // the class of the error, nullptr when the file loads
    int lines;         // lines in the report afterwards
};

class ReportFileLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

// Reading a report file in one pass and reading it whole give the same report and the same
// error, whatever the order of its sections, keys and line ends.
TEST_P(ReportFileLayoutTest, OnePassReadsWhatTheWholeFileReads)
{
    const LayoutCase &tc = GetParam();
    TempDir dir;
    Component c(dir.Path());
    WriteBytes(dir.File(QStringLiteral("Korvex11.KXR")), tc.bytes);
    const Outcome onePass = LoadOutcome(c, QStringLiteral("Korvex11.KXR"), true);
    const Outcome whole = LoadOutcome(c, QStringLiteral("Korvex11.KXR"), false);
    EXPECT_EQ(onePass, whole);
    EXPECT_EQ(onePass.Error.section(u':', 0, 0), QString::fromLatin1(tc.error ? tc.error : ""))
        << onePass.Error.toStdString();
    EXPECT_EQ(onePass.Lines.isEmpty() ? 0 : onePass.Lines.count(u'\n') + 1, tc.lines);
}

QByteArray Line(int key, const char *value)
{
    return QByteArray::number(key) + '=' + FileBytes(value).replace("\r\n", "") + "\r\n";
}

const char kCity[] = "#0:1¤0;#1:Oslo¤1;#2:CUSTOMER.DB->CITY¤2;#3:0¤3;#4:__¤4;#5:1¤5;";
const char kAnyList[] = "#0:0¤0;#1:1¤1;#5:1¤5;";
const char kInList[] = "#0:1¤0;#1:x¤1;#2:CUSTOMER.DB->NAME¤2;#3:0¤3;#4:__¤4;#5:2¤5;";
const char kBadLevel[] = "#0:1¤0;#1:x¤1;#2:CUSTOMER.DB->NAME¤2;#3:0¤3;#4:__¤4;#5:7¤5;";

// A [WHERE] section of n lines of growing length, so that the pieces a file is read in end
// at every kind of place: inside a value, in a line end, between CR and LF.
QByteArray ManyLines(int n, const QByteArray &end = "\r\n")
{
    QByteArray out = "[WHERE]" + end;
    for (int i = 0; i < n; ++i) {
        out += QByteArray::number(i) + "=#0:1\xA4" "0;#1:" + QByteArray(i % 97, 'v')
            + "\xA4" "1;#2:CUSTOMER.DB->CITY\xA4" "2;#3:0\xA4" "3;#4:__\xA4" "4;#5:1\xA4" "5;" + end;
    }
    return out;
}

const QByteArray kMiscPart = FileBytes("[MISC]\nName=R\nReportType=Overview\nTop=1\n");

// A file whose CR LF after the first line falls across the end of the first 64 KiB piece.
QByteArray CrLfAcrossPieces()
{
    QByteArray out = kMiscPart + "[WHERE]\r\n";
    const QByteArray tail = "\xA4" "1;#2:CUSTOMER.DB->CITY\xA4" "2;#3:0\xA4" "3;#4:__\xA4" "4;#5:1\xA4" "5;";
    const QByteArray head = "0=#0:1\xA4" "0;#1:";
    out += head + QByteArray(65535 - out.size() - head.size() - tail.size(), 'w') + tail;
    out += "\r\n" + Line(1, kCity);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ReportFileLayoutTest,
    ::testing::Values(
        LayoutCase{"as the system writes it", FileBytes(kBigCustomers), nullptr, 4},
        LayoutCase{"LF line ends", QByteArray(kBigCustomers).replace("\xC2\xA4", "\xA4"), nullptr, 4},
        LayoutCase{"CR line ends", QByteArray(kBigCustomers).replace('\n', '\r').replace("\xC2\xA4", "\xA4"),
                   nullptr, 4},
        LayoutCase{"no line end after the last line", FileBytes(kBigCustomers).chopped(2), nullptr, 4},
        LayoutCase{"WHERE ahead of MISC",
                   "[WHERE]\r\n" + Line(0, kCity) + Line(1, kAnyList) + Line(2, kInList) + kMiscPart,
                   nullptr, 3},
        LayoutCase{"a bad Top after a bad line",
                   "[WHERE]\r\n" + Line(0, kCity) + Line(1, kBadLevel) + FileBytes("[MISC]\nTop=9\n"),
                   "EInvalidReport", 0},
        LayoutCase{"a bad line after MISC", kMiscPart + "[WHERE]\r\n" + Line(0, kCity) + Line(1, kBadLevel),
                   "EInvalidReport", 1},
        LayoutCase{"no MISC after a bad line", "[WHERE]\r\n" + Line(0, kBadLevel), "EInvalidReport", 0},
        LayoutCase{"the first of two MISC sections",
                   kMiscPart + FileBytes("[misc]\nName=Second\nTop=9\n[WHERE]\n") + Line(0, kCity),
                   nullptr, 1},
        LayoutCase{"the first of two WHERE sections",
                   kMiscPart + "[WHERE]\r\n" + Line(0, kCity) + "[where]\r\n" + Line(0, kAnyList)
                       + Line(1, kInList),
                   nullptr, 1},
        LayoutCase{"an empty WHERE ahead of a full one",
                   kMiscPart + "[WHERE]\r\n[WHERE]\r\n" + Line(0, kCity), nullptr, 0},
        LayoutCase{"names in any case and with blanks",
                   FileBytes("  [ misc ]  \nNAME = R\n\treporttype\t=Overview\ntop=2\n [where]\n")
                       + " 0 " + Line(0, kCity).mid(1) + FileBytes("[order by]\n 0\t=X->Y\n"),
                   nullptr, 1},
        LayoutCase{"the first of two equal keys of MISC",
                   FileBytes("[MISC]\nName=First\nname=Second\nTop=0\nTOP=9\n"), nullptr, 0},
        LayoutCase{"comments, blank lines and text between the lines",
                   kMiscPart + "[WHERE]\r\n; a comment\r\n\r\n" + Line(0, kCity)
                       + "no key here\r\n[ not a section\r\n" + Line(1, kAnyList) + Line(2, kInList),
                   nullptr, 3},
        LayoutCase{"key lines ahead of every section",
                   Line(0, kBadLevel) + "Top=9\r\n" + kMiscPart + "[WHERE]\r\n" + Line(0, kCity),
                   nullptr, 1},
        LayoutCase{"keys out of order", kMiscPart + "[WHERE]\r\n" + Line(1, kInList) + Line(0, kAnyList),
                   nullptr, 2},
        LayoutCase{"a key twice", kMiscPart + "[WHERE]\r\n" + Line(0, kCity) + Line(0, kAnyList)
                                      + Line(1, kCity),
                   nullptr, 2},
        LayoutCase{"a key that is no number after the lines",
                   kMiscPart + "[WHERE]\r\n" + Line(0, kCity) + "x=1\r\n" + Line(1, kCity), nullptr, 2},
        LayoutCase{"a gap after a bad line",
                   kMiscPart + "[WHERE]\r\n" + Line(0, kCity) + Line(1, kBadLevel) + Line(3, kCity),
                   "EInvalidReport", 1},
        LayoutCase{"sort fields out of order",
                   kMiscPart + FileBytes("[ORDER BY]\n1=B->B\n0=A->A\n2=C->C\n"), nullptr, 0},
        LayoutCase{"UTF-8 after its mark",
                   "\xEF\xBB\xBF" + QByteArray(kBigCustomers).replace("Smith", "Sm\xC3\xAFth"), nullptr, 4},
        LayoutCase{"UTF-8 that is not after a bad line",
                   "\xEF\xBB\xBF" + kMiscPart + "[WHERE]\r\n0=#0:1\xC2\xA4" "0;#5:7\xC2\xA4" "5;\r\n"
                       + "1=\xC3(\r\n",
                   "EInvalidReport", 0},
        LayoutCase{"a second byte order mark is text",
                   "\xEF\xBB\xBF\xEF\xBB\xBF" + QByteArray(kBigCustomers), "EInvalidReport", 0},
        LayoutCase{"a line longer than a piece",
                   kMiscPart + "[WHERE]\r\n0=#0:1\xA4" "0;#1:" + QByteArray(200000, 'L')
                       + "\xA4" "1;#2:CUSTOMER.DB->CITY\xA4" "2;#3:0\xA4" "3;#4:__\xA4" "4;#5:1\xA4" "5;\r\n",
                   nullptr, 1},
        LayoutCase{"CR LF across two pieces", CrLfAcrossPieces(), nullptr, 2},
        LayoutCase{"pieces ending anywhere, CR LF", kMiscPart + ManyLines(3000), nullptr, 3000},
        LayoutCase{"pieces ending anywhere, CR", kMiscPart + ManyLines(3000, "\r"), nullptr, 3000},
        LayoutCase{"pieces ending anywhere, LF", kMiscPart + ManyLines(3000, "\n"), nullptr, 3000}),
    korvex::test::RowName());

} // namespace
