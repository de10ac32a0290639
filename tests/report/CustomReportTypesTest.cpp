// The custom report types file and the merge with the design-time report types.

#include "core/Korvex.h"
#include "report/CustomReportTypes.h"

#include "CustomerOrders.h"
#include "TestSupport.h"

#include <QDir>

using namespace korvex;
using korvex::test::ReadBytes;
using korvex::test::TempDir;
using korvex::test::WriteBytes;

namespace {

struct Type
{
    QString name;
    QStringList fields;
};

class Component
{
public:
    explicit Component(const QString &dir)
    {
        K.SetName(QStringLiteral("Korvex1"));
        test::AddCustomerOrderFields(K);
        K.SetFileDir(dir);
    }

    QString File() const { return K.FileDir() + QStringLiteral("Korvex1.RTY"); }

    TKorvex K;
};

void Fill(TKXReportTypes &types, const std::vector<Type> &content)
{
    types.Clear();
    for (const Type &t : content) {
        TKXReportType *item = types.Add();
        item->SetName(t.name);
        item->SetFields(t.fields);
    }
}

void Save(const TKorvex &k, const std::vector<Type> &content)
{
    TKXReportTypes types;
    Fill(types, content);
    SaveCustomReportTypes(types, k);
}

// "Name: field, field" per report type.
QStringList Describe(const TKXReportTypes &types)
{
    QStringList out;
    for (int i = 0; i < types.Count(); ++i)
        out << types.Items(i)->Name() + QStringLiteral(": ")
                   + types.Items(i)->Fields().join(QStringLiteral(", "));
    return out;
}

QStringList Read(const TKorvex &k)
{
    TKXReportTypes types;
    GetCustomReportTypes(types, k);
    return Describe(types);
}

QByteArray Crlf(const char *text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

const char kInfoLines[] = "[MISC]\nInfo=This file is made by TKorvex v1.5. Do not EDIT!!\n";

TEST(CustomReportTypesTest, WritesTheFileByteForByteAndReadsItBack)
{
    TempDir dir;
    Component c(dir.Path());
    Save(c.K, {{QStringLiteral("Addresses"),
                {QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("CUSTOMER.DB->CITY")}},
               {QStringLiteral("Amounts"), {QStringLiteral("ORDERS.DB->AMOUNT")}}});
    EXPECT_EQ(ReadBytes(c.File()), Crlf("[MISC]\n"
                                        "Info=This file is made by TKorvex v1.5. Do not EDIT!!\n"
                                        "[ReportType 0]\n"
                                        "Name=Addresses\n"
                                        "0=CUSTOMER.DB->NAME\n"
                                        "1=CUSTOMER.DB->CITY\n"
                                        "[ReportType 1]\n"
                                        "Name=Amounts\n"
                                        "0=ORDERS.DB->AMOUNT\n"));

    // Reading appends to what the collection holds.
    TKXReportTypes types;
    Fill(types, {{QStringLiteral("Existing"), {QStringLiteral("X->Y")}}});
    GetCustomReportTypes(types, c.K);
    EXPECT_EQ(Describe(types),
              QStringList({QStringLiteral("Existing: X->Y"),
                           QStringLiteral("Addresses: CUSTOMER.DB->NAME, CUSTOMER.DB->CITY"),
                           QStringLiteral("Amounts: ORDERS.DB->AMOUNT")}));
}

// Distinct rows are written only when asked for, so a file without them is what every
// version writes and reads; the merge keeps the setting.
TEST(CustomReportTypesTest, DistinctIsStoredOnlyWhenSetAndSurvivesTheMerge)
{
    TempDir dir;
    Component c(dir.Path());
    TKXReportTypes types;
    Fill(types, {{QStringLiteral("Cities"), {QStringLiteral("CUSTOMER.DB->CITY")}},
                 {QStringLiteral("Amounts"), {QStringLiteral("ORDERS.DB->AMOUNT")}}});
    types.Items(0)->SetDistinct(true);
    SaveCustomReportTypes(types, c.K);
    EXPECT_EQ(ReadBytes(c.File()), Crlf("[MISC]\n"
                                        "Info=This file is made by TKorvex v1.5. Do not EDIT!!\n"
                                        "[ReportType 0]\n"
                                        "Name=Cities\n"
                                        "Distinct=1\n"
                                        "0=CUSTOMER.DB->CITY\n"
                                        "[ReportType 1]\n"
                                        "Name=Amounts\n"
                                        "0=ORDERS.DB->AMOUNT\n"));
    TKXReportTypes merged;
    MergeReportTypes(merged, c.K);
    ASSERT_EQ(Describe(merged), QStringList({QStringLiteral("Cities: CUSTOMER.DB->CITY"),
                                             QStringLiteral("Amounts: ORDERS.DB->AMOUNT")}));
    EXPECT_TRUE(merged.Items(0)->Distinct());
    EXPECT_FALSE(merged.Items(1)->Distinct());

    // Saved again without it, the key goes with the section.
    types.Items(0)->SetDistinct(false);
    SaveCustomReportTypes(types, c.K);
    EXPECT_FALSE(ReadBytes(c.File()).contains("Distinct"));
}

TEST(CustomReportTypesTest, SavingFewerTypesLeavesNothingStale)
{
    TempDir dir;
    Component c(dir.Path());
    Save(c.K, {{QStringLiteral("A"),
                {QStringLiteral("T->1"), QStringLiteral("T->2"), QStringLiteral("T->3")}},
               {QStringLiteral("B"), {QStringLiteral("T->4")}},
               {QStringLiteral("C"), {QStringLiteral("T->5")}}});
    Save(c.K, {{QStringLiteral("A2"), {QStringLiteral("T->9")}}});
    EXPECT_EQ(ReadBytes(c.File()), Crlf("[MISC]\n"
                                        "Info=This file is made by TKorvex v1.5. Do not EDIT!!\n"
                                        "[ReportType 0]\n"
                                        "Name=A2\n"
                                        "0=T->9\n"));
    // Growing again brings none of the old sections or fields back.
    Save(c.K, {{QStringLiteral("A3"), {}}, {QStringLiteral("B3"), {QStringLiteral("T->8")}}});
    EXPECT_EQ(Read(c.K), QStringList({QStringLiteral("A3: "), QStringLiteral("B3: T->8")}));

    Save(c.K, {});
    EXPECT_EQ(ReadBytes(c.File()), Crlf(kInfoLines));
    EXPECT_TRUE(Read(c.K).isEmpty());
}

// Any name is a name, also the words that once ended reading and erasing.
TEST(CustomReportTypesTest, EveryNameRoundTrips)
{
    TempDir dir;
    Component c(dir.Path());
    Save(c.K, {{QStringLiteral("First"), {QStringLiteral("END"), QStringLiteral("#END#")}},
               {QStringLiteral("END"), {QStringLiteral("T->1")}},
               {QStringLiteral("#END#"), {QStringLiteral("T->2")}},
               {QString(), {QStringLiteral("T->3")}},
               {QStringLiteral("Last"), {QStringLiteral("T->4")}}});
    EXPECT_EQ(Read(c.K), QStringList({QStringLiteral("First: END, #END#"),
                                      QStringLiteral("END: T->1"), QStringLiteral("#END#: T->2"),
                                      QStringLiteral(": T->3"), QStringLiteral("Last: T->4")}));

    Save(c.K, {{QStringLiteral("Only"), {QStringLiteral("T->5")}}});
    EXPECT_EQ(ReadBytes(c.File()), Crlf("[MISC]\n"
                                        "Info=This file is made by TKorvex v1.5. Do not EDIT!!\n"
                                        "[ReportType 0]\n"
                                        "Name=Only\n"
                                        "0=T->5\n"));
    Save(c.K, {{QStringLiteral("One"), {QStringLiteral("T->6")}},
               {QStringLiteral("Two"), {QStringLiteral("T->7")}},
               {QStringLiteral("Three"), {QStringLiteral("T->8")}}});
    EXPECT_EQ(Read(c.K), QStringList({QStringLiteral("One: T->6"), QStringLiteral("Two: T->7"),
                                      QStringLiteral("Three: T->8")}));
}

TEST(CustomReportTypesTest, ReadsOtherLetterCaseAndStopsAtTheFirstGap)
{
    TempDir dir;
    Component c(dir.Path());
    const QByteArray file = Crlf("[misc]\n"
                                 "info=whatever\n"
                                 "[reporttype 0]\n"
                                 "name=Caf\xE9\n"
                                 "0=CUSTOMER.DB->CITY\n"
                                 "2=CUSTOMER.DB->NAME\n"
                                 "[REPORTTYPE 1]\n"
                                 "NAME=Second\n"
                                 "[ReportType 2]\n"
                                 "0=CUSTOMER.DB->NAME\n"
                                 "[ReportType 3]\n"
                                 "Name=Beyond the gap\n"
                                 "0=ORDERS.DB->AMOUNT\n"
                                 "[ReportType 04]\n"
                                 "Name=Not ours\n");
    WriteBytes(c.File(), file);
    EXPECT_EQ(Read(c.K),
              QStringList({QStringLiteral("Café: CUSTOMER.DB->CITY"), QStringLiteral("Second: ")}));
    EXPECT_EQ(ReadBytes(c.File()), file);

    // Saving removes every section of the older set, also those beyond the gap, so none
    // of them can come back when the numbering closes up.
    Save(c.K, {{QStringLiteral("N0"), {QStringLiteral("T->0")}}, {QStringLiteral("N1"), {}},
               {QStringLiteral("N2"), {}}, {QStringLiteral("N3"), {QStringLiteral("T->3")}}});
    EXPECT_EQ(Read(c.K), QStringList({QStringLiteral("N0: T->0"), QStringLiteral("N1: "),
                                      QStringLiteral("N2: "), QStringLiteral("N3: T->3")}));
    EXPECT_EQ(ReadBytes(c.File()), Crlf("[misc]\n"
                                        "info=This file is made by TKorvex v1.5. Do not EDIT!!\n"
                                        "[ReportType 04]\n"
                                        "Name=Not ours\n"
                                        "[ReportType 0]\n"
                                        "Name=N0\n"
                                        "0=T->0\n"
                                        "[ReportType 1]\n"
                                        "Name=N1\n"
                                        "[ReportType 2]\n"
                                        "Name=N2\n"
                                        "[ReportType 3]\n"
                                        "Name=N3\n"
                                        "0=T->3\n"));
}

TEST(CustomReportTypesTest, UnsavableNameLeavesTheOldFile)
{
    TempDir dir;
    Component c(dir.Path());
    Save(c.K, {{QStringLiteral("Kept"), {QStringLiteral("T->1")}}});
    const QByteArray before = ReadBytes(c.File());
    for (const QString &name :
         {QStringLiteral("\u0141\u00F3d\u017A") + QChar(0xDE00), QStringLiteral("two\nlines")}) {
        SCOPED_TRACE(name.toStdString());
        try {
            Save(c.K, {{QStringLiteral("A"), {}}, {name, {QStringLiteral("T->2")}}});
            ADD_FAILURE() << "saved";
        } catch (const platform::EFileError &e) {
            EXPECT_TRUE(e.Message().contains(c.File())) << e.what();
        }
        EXPECT_EQ(ReadBytes(c.File()), before);
        EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files),
                  QStringList({QStringLiteral("Korvex1.RTY")}));
    }
}

// Names the code page cannot hold make the whole file UTF-8 after a byte order mark; names
// that fit make it the code page's file again.
TEST(CustomReportTypesTest, NamesBeyondTheCodePageAreSavedInUtf8)
{
    TempDir dir;
    Component c(dir.Path());
    const std::vector<Type> types = {
        {QStringLiteral("Caf\u00E9"), {QStringLiteral("T->1")}},
        {QStringLiteral("\u5730\u5740 \U0001F4EB"), {QStringLiteral("T->\u0141"), QStringLiteral("T->2")}},
    };
    Save(c.K, types);
    EXPECT_EQ(ReadBytes(c.File()), "\xEF\xBB\xBF" + Crlf("[MISC]\n"
                                                         "Info=This file is made by TKorvex v1.5. "
                                                         "Do not EDIT!!\n"
                                                         "[ReportType 0]\n"
                                                         "Name=Caf\xC3\xA9\n"
                                                         "0=T->1\n"
                                                         "[ReportType 1]\n"
                                                         "Name=\xE5\x9C\xB0\xE5\x9D\x80 \xF0\x9F\x93\xAB\n"
                                                         "0=T->\xC5\x81\n"
                                                         "1=T->2\n"));
    EXPECT_EQ(Read(c.K), (QStringList{QStringLiteral("Caf\u00E9: T->1"),
                                      QStringLiteral("\u5730\u5740 \U0001F4EB: T->\u0141, T->2")}));

    Save(c.K, {types.front()});
    EXPECT_EQ(ReadBytes(c.File()), Crlf("[MISC]\n"
                                        "Info=This file is made by TKorvex v1.5. Do not EDIT!!\n"
                                        "[ReportType 0]\n"
                                        "Name=Caf\xE9\n"
                                        "0=T->1\n"));
}

TEST(CustomReportTypesTest, NoFileReadsAsNoTypes)
{
    TempDir dir;
    Component c(dir.Path());
    EXPECT_TRUE(Read(c.K).isEmpty());
    TKXReportTypes merged;
    Fill(merged, {{QStringLiteral("Stale"), {QStringLiteral("CUSTOMER.DB->NAME")}}});
    MergeReportTypes(merged, c.K);
    EXPECT_EQ(merged.Count(), 0);
    EXPECT_TRUE(QDir(dir.Path()).entryList(QDir::Files).isEmpty());
}

TEST(CustomReportTypesTest, MergeAppendsCustomTypesAndCleansFields)
{
    TempDir dir;
    Component c(dir.Path());
    Fill(*c.K.ReportTypes(), {{QStringLiteral("Design"),
                               {QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("GONE.DB->X")}},
                              {QStringLiteral("All gone"),
                               {QStringLiteral("GONE.DB->X"), QStringLiteral("GONE.DB->Y")}},
                              {QStringLiteral("Kept"), {QStringLiteral("ORDERS.DB->AMOUNT")}}});
    Save(c.K, {{QStringLiteral("Custom"),
                {QStringLiteral("GONE.DB->Z"), QStringLiteral("CUSTOMER.DB->CITY"),
                 QStringLiteral("customer.db->name"), QStringLiteral("ORDERS.DB->AMOUNT")}},
               {QStringLiteral("No fields"), {}},
               {QStringLiteral("Only gone"), {QStringLiteral("GONE.DB->Z")}},
               {QStringLiteral("Design"), {QStringLiteral("ORDERS.DB->AMOUNT")}}});
    const QByteArray file = ReadBytes(c.File());
    c.K.SetCustomReportTypes(false); // the merge reads the file all the same

    TKXReportTypes merged;
    MergeReportTypes(merged, c.K);
    EXPECT_EQ(Describe(merged),
              QStringList({QStringLiteral("Design: CUSTOMER.DB->NAME"),
                           QStringLiteral("Kept: ORDERS.DB->AMOUNT"),
                           QStringLiteral("Custom: CUSTOMER.DB->CITY, ORDERS.DB->AMOUNT"),
                           QStringLiteral("Design: ORDERS.DB->AMOUNT")}));
    EXPECT_EQ(merged.IndexOfName(QStringLiteral("Design")), 0);
    // The component's own report types and the file stay as they were.
    EXPECT_EQ(Describe(*c.K.ReportTypes()).size(), 3);
    EXPECT_EQ(c.K.ReportTypes()->Items(1)->Fields().size(), 2);
    EXPECT_EQ(ReadBytes(c.File()), file);
}

// A file of many report types that name fields the component lacks merges in one pass;
// done the quadratic way, 100,000 of them would not finish within the test's time.
TEST(CustomReportTypesTest, MergingManyReportTypesKeepsExactlyTheUsableOnes)
{
    TempDir dir;
    Component c(dir.Path());
    constexpr int count = 100000;
    QByteArray file = "[MISC]\r\n";
    for (int n = 0; n < count; ++n) {
        file +=
            "[ReportType " + QByteArray::number(n) + "]\r\nName=T" + QByteArray::number(n) + "\r\n";
        file += n % 10 == 0 ? "0=GONE.DB->X\r\n1=ORDERS.DB->AMOUNT\r\n" : "0=GONE.DB->X\r\n";
    }
    WriteBytes(c.File(), file);
    Fill(*c.K.ReportTypes(), {{QStringLiteral("Design"), {QStringLiteral("CUSTOMER.DB->NAME")}}});

    TKXReportTypes merged;
    MergeReportTypes(merged, c.K);
    ASSERT_EQ(merged.Count(), 1 + count / 10);
    EXPECT_EQ(merged.Items(0)->Name(), QStringLiteral("Design"));
    for (int i = 1; i < merged.Count(); ++i) {
        ASSERT_EQ(merged.Items(i)->Name(), QStringLiteral("T%1").arg((i - 1) * 10));
        ASSERT_EQ(merged.Items(i)->Fields(), QStringList{QStringLiteral("ORDERS.DB->AMOUNT")});
    }

    // Saving over the big file erases its sections in one pass as well.
    SaveCustomReportTypes(merged, c.K);
    TKXReportTypes reread;
    GetCustomReportTypes(reread, c.K);
    ASSERT_EQ(reread.Count(), merged.Count());
    EXPECT_EQ(reread.Items(reread.Count() - 1)->Name(), merged.Items(merged.Count() - 1)->Name());
    EXPECT_FALSE(ReadBytes(c.File()).contains("GONE.DB"));

    // Merging into the component's own collection keeps it whole: Design, then the saved
    // set, which begins with Design again.
    MergeReportTypes(*c.K.ReportTypes(), c.K);
    EXPECT_EQ(c.K.ReportTypes()->Count(), 2 + count / 10);
    EXPECT_EQ(c.K.ReportTypes()->Items(0)->Name(), QStringLiteral("Design"));
}

} // namespace
