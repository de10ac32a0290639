// The component's change signals of the active report and its statement: one emission per
// real change, none for a value set again, a failure or a read.

#include "core/Korvex.h"

#include "CustomerOrders.h"
#include "ReportFiles.h"
#include "TestSupport.h"

#include <QSignalSpy>

#include <functional>
#include <ostream>

using namespace korvex;
using korvex::test::ReportFile;

namespace {

// The component with two saved reports, "Oslo" and "Bergen", and "Oslo" active.
class ReportSignalsTest : public ::testing::Test
{
public:
    // Activating "Oslo" here emits signals too, but the spies are made later in the test body, so
    // each row counts from "Oslo" already active.
    void SetUp() override
    {
        Korvex.SetName(QStringLiteral("Korvex1"));
        test::AddCustomerOrderFields(Korvex);
        test::AddOverviewType(Korvex);
        Korvex.SetFileDir(Dir.Path());
        ASSERT_TRUE(CityReport(QStringLiteral("Oslo")).Save(Korvex, 1));
        ASSERT_TRUE(CityReport(QStringLiteral("Bergen")).Save(Korvex, 2));
        Korvex.SetActiveReport(QStringLiteral("Oslo"));
        // With an empty statement the rows that clear it would have no change to signal.
        ASSERT_FALSE(Korvex.SQL().isEmpty());
    }

    // The city serves as report name and as criterion value, so the "Oslo" and "Bergen" statements
    // differ. A row passes another field to make a report that cannot be converted.
    static ReportFile CityReport(const QString &city,
                                 const QString &field = QStringLiteral("CUSTOMER.DB->CITY"))
    {
        ReportFile report(city, QStringLiteral("Overview"));
        report.Criterion(1, field, 0, city);
        return report;
    }

    // Declared before Korvex and so destroyed after it.
    test::TempDir Dir;
    TKorvex Korvex;
};

struct SignalRow
{
    const char *name;
    std::function<void(ReportSignalsTest &)> act;
    QStringList activeReports; // the names activeReportChanged carried
    int sqlChanges;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
    // raw bytes.
    friend void PrintTo(const SignalRow &r, std::ostream *os) { *os << r.name; }
};

class ReportSignalsRowTest : public ReportSignalsTest,
                             public ::testing::WithParamInterface<SignalRow>
{
};

TEST_P(ReportSignalsRowTest, EmitOncePerRealChange)
{
    const SignalRow &row = GetParam();
    QSignalSpy active(&Korvex, &TKorvex::activeReportChanged);
    QSignalSpy sql(&Korvex, &TKorvex::sqlChanged);

    // An ASSERT that fails inside act leaves only that lambda; the failure is recorded and the
    // checks below still run.
    try {
        row.act(*this);
    } catch (const platform::Exception &) {
        // The failures are part of the table; what they leave behind is checked below.
    }

    QStringList names;
    for (const QList<QVariant> &arguments : std::as_const(active))
        names << arguments.at(0).toString();
    // Compares number, order and names at once. A null QString equals an empty one, so {QString()}
    // stands for one emission with an empty name.
    EXPECT_EQ(names, row.activeReports);
    EXPECT_EQ(sql.count(), row.sqlChanges);
}

// Every row runs on a fresh fixture, so files overwritten by one row don't reach the next.
const SignalRow SignalRows[] = {
    {"another report",
     [](ReportSignalsTest &t) { t.Korvex.SetActiveReport(QStringLiteral("Bergen")); },
     {QStringLiteral("Bergen")}, 1},
    {"the same report again",
     [](ReportSignalsTest &t) { t.Korvex.SetActiveReport(QStringLiteral("Oslo")); },
     {}, 0},
    // The name is kept as given; the statement is the same.
    {"the same report in other letters",
     [](ReportSignalsTest &t) { t.Korvex.SetActiveReport(QStringLiteral("OSLO")); },
     {QStringLiteral("OSLO")}, 0},
    {"no report",
     [](ReportSignalsTest &t) { t.Korvex.SetActiveReport(QString()); },
     {QString()}, 1},
    {"no report twice",
     [](ReportSignalsTest &t) {
         // The first call goes from "Oslo" to nothing and emits both signals; the second finds
         // both values already empty.
         t.Korvex.SetActiveReport(QString());
         t.Korvex.SetActiveReport(QString());
     },
     {QString()}, 1},
    {"back and forth",
     [](ReportSignalsTest &t) {
         // Each step is compared with the state just before it, not with the start: two emissions
         // of each signal, though "Oslo" is active again at the end.
         t.Korvex.SetActiveReport(QStringLiteral("Bergen"));
         t.Korvex.SetActiveReport(QStringLiteral("Oslo"));
     },
     {QStringLiteral("Bergen"), QStringLiteral("Oslo")}, 2},
    // The file was saved anew under the same name: another statement, the same report.
    {"the active report changed on disk",
     [](ReportSignalsTest &t) {
         // Number 1 is the file of "Oslo". Activation has to read it again even though the name is
         // equal; returning early on an equal name would miss the new statement.
         ReportFile report = t.CityReport(QStringLiteral("Oslo"));
         report.Criterion(1, QStringLiteral("CUSTOMER.DB->NAME"), 0, QStringLiteral("Smith"));
         ASSERT_TRUE(report.Save(t.Korvex, 1));
         t.Korvex.SetActiveReport(QStringLiteral("Oslo"));
     },
     {}, 1},
    {"a name that is not saved",
     [](ReportSignalsTest &t) { t.Korvex.SetActiveReport(QStringLiteral("Tromsø")); },
     {}, 0},
    {"a damaged report",
     [](ReportSignalsTest &t) {
         // The fixture adds no report type "Gone", so activation throws and "Oslo" stays active
         // with its statement.
         const ReportFile unknownType(QStringLiteral("Bergen"), QStringLiteral("Gone"));
         ASSERT_TRUE(unknownType.Save(t.Korvex, 2));
         t.Korvex.SetActiveReport(QStringLiteral("Bergen"));
     },
     {}, 0},
    // A conversion that gives up empties the statement and keeps the name.
    {"a report on a field the component lacks",
     [](ReportSignalsTest &t) {
         test::MessageCapture messages;
         const QString gone = QStringLiteral("CUSTOMER.DB->GONE");
         // Unlike the other failures, this one leaves neither name nor statement: both go from
         // "Oslo" to empty, hence one emission of each signal, the name being empty.
         ASSERT_TRUE(t.CityReport(QStringLiteral("Bergen"), gone).Save(t.Korvex, 2));
         t.Korvex.SetActiveReport(QStringLiteral("Bergen"));
     },
     {QString()}, 1},
    {"reading the reports",
     [](ReportSignalsTest &t) {
         // GetReport fills the local lists, so the component's own statement stays as it was.
         t.Korvex.GetReportNames();
         t.Korvex.FindReportFile(QStringLiteral("Bergen"));
         QStringList sql;
         QVariantList params;
         t.Korvex.GetReport(t.Korvex.ReportFileName(2), sql, params);
     },
     {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Activation, ReportSignalsRowTest, ::testing::ValuesIn(SignalRows),
                         test::RowName());

// Both values must be stored before either signal goes out; emitting between the two would show a
// handler the new name with the old statement.
TEST_F(ReportSignalsTest, AHandlerOfEitherSignalSeesTheNewReportAndStatement)
{
    QStringList nameSeen;
    QStringList sqlSeenByName;
    QStringList sqlSeen;
    QVariantList paramsSeen;
    QObject::connect(&Korvex, &TKorvex::activeReportChanged, [&](const QString &name) {
        nameSeen << name << Korvex.ActiveReport();
        sqlSeenByName = Korvex.SQL();
    });
    QObject::connect(&Korvex, &TKorvex::sqlChanged, [&] {
        sqlSeen = Korvex.SQL();
        paramsSeen = Korvex.SQLParameters();
    });

    Korvex.SetActiveReport(QStringLiteral("Bergen"));

    EXPECT_EQ(nameSeen, QStringList({QStringLiteral("Bergen"), QStringLiteral("Bergen")}));
    EXPECT_EQ(sqlSeenByName, Korvex.SQL());
    EXPECT_EQ(sqlSeen, Korvex.SQL());
    EXPECT_EQ(paramsSeen, QVariantList{QStringLiteral("Bergen")});
    // Comparing with SQL() alone would also pass if the statement had stayed at "Oslo" throughout;
    // this ties it to the new report.
    EXPECT_TRUE(Korvex.SQL().join(u'\n').contains(QStringLiteral("'Bergen'")));
}

} // namespace
