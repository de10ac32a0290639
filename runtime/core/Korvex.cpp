#include "core/Korvex.h"

#include "core/ReportTypePruning_p.h"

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
    FFields.SetOnChanged([this] { Q_EMIT FieldsChanged(); });
    FReportTypes.SetOnChanged([this] { Q_EMIT ReportTypesChanged(); });
    FJoins.SetOnChanged([this] { Q_EMIT JoinsChanged(); });
}

TKorvex::~TKorvex() = default;

namespace {

// Stores value and tells when it changed.
template<class T, class Signal>
void Store(TKorvex *korvex, T &field, const T &value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT (korvex->*changed)();
}

} // namespace

void TKorvex::SetTitle(const QString &value)
{
    Store(this, FTitle, value, &TKorvex::TitleChanged);
}

void TKorvex::SetEntityName(const QString &value)
{
    Store(this, FEntityName, value, &TKorvex::EntityNameChanged);
}

void TKorvex::SetHelpContext(int value)
{
    Store(this, FHelpContext, value, &TKorvex::HelpContextChanged);
}

void TKorvex::SetCustomReportTypes(bool value)
{
    Store(this, FCustomReportTypes, value, &TKorvex::CustomReportTypesChanged);
}

void TKorvex::SetGlyphs(bool value)
{
    Store(this, FGlyphs, value, &TKorvex::GlyphsChanged);
}

void TKorvex::SetDisplayLabels(bool value)
{
    Store(this, FDisplayLabels, value, &TKorvex::DisplayLabelsChanged);
}

void TKorvex::SetPreviewButton(bool value)
{
    Store(this, FPreviewButton, value, &TKorvex::PreviewButtonChanged);
}

void TKorvex::SetHelpButton(bool value)
{
    Store(this, FHelpButton, value, &TKorvex::HelpButtonChanged);
}

void TKorvex::SetStartWithActiveReport(bool value)
{
    Store(this, FStartWithActiveReport, value, &TKorvex::StartWithActiveReportChanged);
}

void TKorvex::SetOnPreviewName(const QString &name)
{
    Store(this, FOnPreviewName, name, &TKorvex::OnPreviewChanged);
}

void TKorvex::SetSQLDialect(TSQLDialect value)
{
    Store(this, FSQLDialect, value, &TKorvex::SQLDialectChanged);
}

void TKorvex::SetDatabaseName(const QString &value)
{
    const QString upper = platform::AnsiUpperCase(value);
    if (upper == FDatabaseName)
        return;
    const bool hadTables = !FTables.isEmpty();
    FTables.clear();
    FFields.Clear();
    FReportTypes.Clear();
    FJoins.Clear();
    FDatabaseName = upper;
    if (hadTables)
        Q_EMIT TablesChanged();
    Q_EMIT DatabaseNameChanged();
}

void TKorvex::SetTables(const QStringList &value)
{
    const bool changed = FTables != value;
    FTables = value;
    CheckFields();
    CheckJoins();
    if (changed)
        Q_EMIT TablesChanged();
}

void TKorvex::SetTableType(platform::TTableType value)
{
    if (value == FTableType)
        return;
    FTableType = value;
    // The stored tables were accepted when the form was saved; loading keeps them as stored.
    if (!platform::IsLoading(this))
        CheckTables();
    Q_EMIT TableTypeChanged();
}

void TKorvex::SetFields(const TKXFields &value)
{
    if (const QString problem = value.DuplicateDisplayLabel(); !problem.isEmpty())
        throw EDuplicateDisplayLabel(problem);
    FFields.Assign(value);
    CheckReportTypes();
}

void TKorvex::SetFields(const TKXFields *value)
{
    if (value)
        SetFields(*value);
    else
        SetFields(TKXFields());
}

void TKorvex::SetReportTypes(const TKXReportTypes &value)
{
    FReportTypes.Assign(value);
}

void TKorvex::SetReportTypes(const TKXReportTypes *value)
{
    if (value)
        SetReportTypes(*value);
    else
        SetReportTypes(TKXReportTypes());
}

void TKorvex::SetJoins(const TKXJoins &value)
{
    FJoins.Assign(value);
}

void TKorvex::SetJoins(const TKXJoins *value)
{
    if (value)
        SetJoins(*value);
    else
        SetJoins(TKXJoins());
}

void TKorvex::SetFileDir(const QString &value)
{
    if (value == FFileDir)
        return;
    FFileDir = (!value.isEmpty() && !value.endsWith(u'/')) ? value + u'/' : value;
    Q_EMIT FileDirChanged();
}

void TKorvex::SetOnPreview(TPreviewEvent handler, const QString &name)
{
    FOnPreview = std::move(handler);
    SetOnPreviewName(FOnPreview ? name : QString());
}

void TKorvex::CheckTables()
{
    static const std::array<QString, 4> kExtensions = {QStringLiteral(".DB"),
                                                       QStringLiteral(".DBF"),
                                                       QStringLiteral(".TXT"),
                                                       QStringLiteral(".FOX")};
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
        Q_EMIT TablesChanged();
    }
}

void TKorvex::CheckFields()
{
    platform::TUpdateBracket bracket(FFields);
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
    PruneReportTypes(FReportTypes, FFields);
}

void TKorvex::CheckJoins()
{
    platform::TUpdateBracket bracket(FJoins);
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
