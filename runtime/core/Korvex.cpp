#include "core/Korvex.h"

#include "form/FormFile.h"
#include "rtl/FileUtils.h"
#include "rtl/StringUtils.h"
#include "support/KXStrings.h"

#include <QMetaType>

#include <array>

namespace korvex {

namespace {

void RegisterKorvexTypes()
{
    QMetaType::registerConverter<TKXFields *, platform::TCollection *>(
        [](TKXFields *c) -> platform::TCollection * { return c; });
    QMetaType::registerConverter<TKXReportTypes *, platform::TCollection *>(
        [](TKXReportTypes *c) -> platform::TCollection * { return c; });
    QMetaType::registerConverter<TKXJoins *, platform::TCollection *>(
        [](TKXJoins *c) -> platform::TCollection * { return c; });
    platform::RegisterFormClass<TKorvex>();
}
Q_CONSTRUCTOR_FUNCTION(RegisterKorvexTypes)

bool ListContains(const QStringList &list, const QString &value)
{
    return list.contains(value, Qt::CaseSensitive);
}

} // namespace

TKorvex::TKorvex(QObject *owner)
    : QObject(owner)
    , FTitle(LoadStr(sMakeSelection))
    , FEntityName(LoadStr(sRows))
{
}

TKorvex::~TKorvex() = default;

void TKorvex::SetDatabaseName(const QString &value)
{
    const QString upper = platform::AnsiUpperCase(value);
    if (upper == FDatabaseName)
        return;
    FTables.clear();
    FFields.Clear();
    FReportTypes.Clear();
    FJoins.Clear();
    FDatabaseName = upper;
}

void TKorvex::SetTables(const QStringList &value)
{
    FTables = value;
    CheckFields();
    CheckJoins();
}

void TKorvex::SetTableType(platform::TTableType value)
{
    if (value == FTableType)
        return;
    FTableType = value;
    // The stored tables were accepted when the form was saved; loading keeps them as stored.
    if (!platform::IsLoading(this))
        CheckTables();
}

void TKorvex::SetFields(const TKXFields &value)
{
    FFields.Assign(value);
    CheckReportTypes();
}

void TKorvex::SetReportTypes(const TKXReportTypes &value)
{
    FReportTypes.Assign(value);
}

void TKorvex::SetJoins(const TKXJoins &value)
{
    FJoins.Assign(value);
}

void TKorvex::SetFileDir(const QString &value)
{
    if (value == FFileDir)
        return;
    FFileDir = (!value.isEmpty() && !value.endsWith(u'/')) ? value + u'/' : value;
}

void TKorvex::SetOnPreview(TPreviewEvent handler, const QString &name)
{
    FOnPreview = std::move(handler);
    FOnPreviewName = FOnPreview ? name : QString();
}

void TKorvex::CheckTables()
{
    static const std::array<QString, 4> kExtensions = {
        QStringLiteral(".DB"), QStringLiteral(".DBF"), QStringLiteral(".TXT"), QStringLiteral(".FOX")};
    const qsizetype before = FTables.size();
    for (qsizetype i = FTables.size() - 1; i >= 0; --i) {
        const QString ext = platform::ExtractFileExt(FTables.at(i));
        bool keep;
        if (FTableType >= platform::ttParadox && FTableType <= platform::ttFoxPro)
            keep = ext == kExtensions[std::size_t(FTableType) - 1];
        else
            keep = std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
        if (!keep)
            FTables.removeAt(i);
    }
    if (FTables.size() != before) {
        CheckFields();
        CheckJoins();
    }
}

void TKorvex::CheckFields()
{
    const int before = FFields.Count();
    for (int i = FFields.Count() - 1; i >= 0; --i) {
        if (!ListContains(FTables, TableOfField(FFields.Items(i)->Name())))
            FFields.Delete(i);
    }
    if (FFields.Count() != before)
        CheckReportTypes();
}

void TKorvex::CheckReportTypes()
{
    for (int i = FReportTypes.Count() - 1; i >= 0; --i) {
        QStringList &fields = FReportTypes.Items(i)->Fields();
        for (qsizetype j = fields.size() - 1; j >= 0; --j) {
            if (FFields.IndexOfName(fields.at(j)) < 0)
                fields.removeAt(j);
        }
        if (fields.isEmpty())
            FReportTypes.Delete(i);
    }
}

void TKorvex::CheckJoins()
{
    for (int i = FJoins.Count() - 1; i >= 0; --i) {
        const TKXJoin *join = FJoins.Items(i);
        const QString table1 = TableOfField(join->Field1());
        const QString table2 = TableOfField(join->Field2());
        bool found1 = false;
        bool found2 = false;
        // An entry that matches the first table is not tested against the second, so a
        // join within one table never survives.
        for (const QString &table : std::as_const(FTables)) {
            if (table == table1)
                found1 = true;
            else if (table == table2)
                found2 = true;
            if (found1 && found2)
                break;
        }
        if (!(found1 && found2))
            FJoins.Delete(i);
    }
}

} // namespace korvex
