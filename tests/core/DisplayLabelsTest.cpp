// Two fields of one display label cannot be told apart in the selection dialog: the Fields
// writer and the form file refuse them, naming both fields, and keep what was there.

#include "core/Korvex.h"
#include "form/FormFile.h"

#include "FieldLists.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>
#include <utility>
#include <vector>

using namespace korvex;

namespace {

// Feeds each list of fields to two entrances, the component's Fields writer and the form file
// reader, and expects the same verdict from both. An empty Problem means the list is taken in
// full; otherwise Problem is the exact text of the refusal, which the form reader puts behind its
// own prefix. The writer test also starts from an older list, to see that a refusal leaves it in
// place.
struct LabelCase
{
    const char *Name;
    // Identifier and display label of each field.
    std::vector<std::pair<const char *, const char *>> Fields;
    // Empty: the fields are taken.
    QString Problem;
};

void PrintTo(const LabelCase &c, std::ostream *os)
{
    *os << c.Name;
}

// GoogleTest builds the test name from this, so each Name in the table has to be unique and free
// of spaces and punctuation.
std::string CaseName(const ::testing::TestParamInfo<LabelCase> &info)
{
    return info.param.Name;
}

// Passing the three texts in one call to arg replaces the markers in a single pass, so a percent
// sign inside a label would not be taken for a marker.
QString Refusal(const char *first, const char *second, const char *label)
{
    return QStringLiteral("The fields %1 and %2 have the same display label \"%3\"; the end user "
                          "could not tell them apart")
        .arg(QLatin1String(first), QLatin1String(second), QString::fromUtf8(label));
}

// Labels are compared exactly, so "Name", "name" and "Name " are three labels, and empty labels
// never clash. With several clashes the one completed first is reported: for x, y, y, x the second
// y at index 2 comes before the second x at index 3, so the two Y fields are named.
const LabelCase kCases[] = {
    {"TwoFieldsOfOneLabel", {{"CUSTOMER.DB->NAME", "Name"}, {"ORDERS.DB->NAME", "Name"}},
     Refusal("CUSTOMER.DB->NAME", "ORDERS.DB->NAME", "Name")},
    {"TheFirstAndTheThird",
     {{"CUSTOMER.DB->CITY", "Sted"}, {"CUSTOMER.DB->NAME", "Navn"}, {"ORDERS.DB->PLACE", "Sted"}},
     Refusal("CUSTOMER.DB->CITY", "ORDERS.DB->PLACE", "Sted")},
    {"TheFirstPairFound",
     {{"A.DB->X", "x"}, {"A.DB->Y", "y"}, {"B.DB->Y", "y"}, {"B.DB->X", "x"}},
     Refusal("A.DB->Y", "B.DB->Y", "y")},
    {"LabelsOfOtherLetterCaseDiffer", {{"CUSTOMER.DB->NAME", "Name"}, {"ORDERS.DB->NAME", "name"}},
     {}},
    {"LabelsWithOtherSpacesDiffer", {{"CUSTOMER.DB->NAME", "Name"}, {"ORDERS.DB->NAME", "Name "}},
     {}},
    {"FieldsWithoutLabels", {{"CUSTOMER.DB->NAME", ""}, {"ORDERS.DB->NAME", ""}}, {}},
    {"EveryLabelItsOwn", {{"CUSTOMER.DB->NAME", "Name"}, {"ORDERS.DB->NAME", "Ordered by"}}, {}},
};

void Fill(TKXFields &fields, const LabelCase &c)
{
    for (const auto &[name, label] : c.Fields) {
        TKXField *field = fields.Add();
        field->SetName(QLatin1String(name));
        field->SetDisplayLabel(QString::fromUtf8(label));
    }
}

class DisplayLabelsTest : public ::testing::TestWithParam<LabelCase>
{
};

} // namespace

TEST_P(DisplayLabelsTest, TheFieldsWriterRefusesThemAndKeepsTheFields)
{
    const LabelCase &c = GetParam();
    TKorvex k;
    // Lists each table that the cases use, so the count compared below does not depend on how
    // fields of unlisted tables are treated.
    k.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB"), QStringLiteral("A.DB"),
                 QStringLiteral("B.DB")});
    TKXFields before;
    TKXField *kept = before.Add();
    kept->SetName(QStringLiteral("CUSTOMER.DB->NAME"));
    // No case uses this label, so finding it at the end proves that the old list survived and not
    // a part of the new one.
    kept->SetDisplayLabel(QStringLiteral("Kept"));
    k.SetFields(before);

    TKXFields fields;
    Fill(fields, c);
    // The collection can be asked directly without an exception; it answers with the text of the
    // problem, or with an empty string if there is none.
    EXPECT_EQ(fields.DuplicateDisplayLabel(), c.Problem);
    if (c.Problem.isEmpty()) {
        k.SetFields(fields);
        EXPECT_EQ(k.Fields()->Count(), int(c.Fields.size()));
        return;
    }
    try {
        k.SetFields(fields);
        // Records the failure without leaving the test, so the checks on the kept fields still
        // run.
        ADD_FAILURE() << "taken";
    } catch (const EDuplicateDisplayLabel &e) {
        EXPECT_EQ(e.Message(), c.Problem);
    }
    EXPECT_EQ(test::NamesOf(*k.Fields()), QStringList{QStringLiteral("CUSTOMER.DB->NAME")});
    EXPECT_EQ(test::LabelsOf(*k.Fields()), QStringList{QStringLiteral("Kept")});
}

TEST_P(DisplayLabelsTest, AFormFileWithThemIsNotLoaded)
{
    const LabelCase &c = GetParam();
    QJsonArray fields;
    for (const auto &[name, label] : c.Fields) {
        QJsonObject field{{QStringLiteral("Name"), QLatin1String(name)}};
        // A field without a label is written without the key, so the last check also covers
        // entries where DisplayLabel is absent.
        if (*label)
            field.insert(QStringLiteral("DisplayLabel"), QString::fromUtf8(label));
        fields.append(field);
    }
    // No Tables are given, yet the accepted cases expect the full number of fields: loading must
    // not prune fields for lack of a table.
    const QJsonObject component{{QStringLiteral("Class"), QStringLiteral("TKorvex")},
                                {QStringLiteral("Name"), QStringLiteral("Korvex1")},
                                {QStringLiteral("Fields"), fields}};
    const QJsonObject form{{QStringLiteral("Name"), QStringLiteral("Form1")},
                           {QStringLiteral("Components"), QJsonArray{component}}};
    const QByteArray json = QJsonDocument(form).toJson();

    if (c.Problem.isEmpty()) {
        const std::unique_ptr<QObject> loaded =
            platform::TFormFile::Read(json, QStringLiteral("Form1.json"));
        // The component belongs to the loaded form, so the pointer is good only as long as that
        // form is held.
        const auto *k = loaded->findChild<TKorvex *>(QStringLiteral("Korvex1"));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->Fields()->Count(), int(c.Fields.size()));
        return;
    }
    try {
        platform::TFormFile::Read(json, QStringLiteral("Form1.json"));
        ADD_FAILURE() << "loaded";
    } catch (const platform::EFormFileError &e) {
        // The reader puts file, component and property in front and keeps the collection's own
        // text, so the user sees both where the clash is and which fields cause it.
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Form1.json: component \"Korvex1\", property \"Fields\": ")
                      + c.Problem);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DisplayLabelsTest, ::testing::ValuesIn(kCases), CaseName);
