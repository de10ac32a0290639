/*
 * Keeps the settings of a TKorvex and prunes what depends on its tables. A different database name
 * empties tables, fields, report types and joins; new tables drop the fields and joins whose table
 * is gone, and lost fields lead on to the report types. Callers therefore set the database name
 * first, then the tables, then the rest. Simple properties go through Store, which signals only a
 * real change, while the collections signal through callbacks set in the constructor.
 */
#include "core/Korvex.h"

#include "core/Korvex_p.h"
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
    // QVariant does not know that these pointer types share a base, so each needs a converter
    // before its value can be read as a TCollection pointer.
    QMetaType::registerConverter<TKXFields *, platform::TCollection *>(
        [](TKXFields *c) -> platform::TCollection * { return c; });
    QMetaType::registerConverter<TKXReportTypes *, platform::TCollection *>(
        [](TKXReportTypes *c) -> platform::TCollection * { return c; });
    QMetaType::registerConverter<TKXJoins *, platform::TCollection *>(
        [](TKXJoins *c) -> platform::TCollection * { return c; });
    platform::RegisterFormClass<TKorvex>();
}
// Runs during static initialisation, so nothing in the function may rely on an application object.
Q_CONSTRUCTOR_FUNCTION(RegisterKorvexTypes)

bool ListContains(const QStringList &list, const QString &value)
{
    // Whole names are compared with case. SetTables stores names as given, so they must be spelled
    // as in the field identifiers.
    return list.contains(value, Qt::CaseSensitive);
}

} // namespace

TKorvex::TKorvex(QObject *owner)
    : QObject(owner)
    , d(std::make_unique<Private>())
{
    d->FTitle = LoadStr(sMakeSelection);
    d->FEntityName = LoadStr(sRows);
    // The callbacks capture this, which is sound because the collections live in d and end with
    // this object. CheckFields and CheckJoins emit no signal for the items they delete; these
    // callbacks are the way out for such changes.
    d->FFields.SetOnChanged([this] { Q_EMIT FieldsChanged(); });
    d->FReportTypes.SetOnChanged([this] { Q_EMIT ReportTypesChanged(); });
    d->FJoins.SetOnChanged([this] { Q_EMIT JoinsChanged(); });
}

TKorvex::~TKorvex() = default;

QString TKorvex::Name() const
{
    // The name is QObject's own objectName, so there is no second copy to keep in step.
    return objectName();
}

void TKorvex::SetName(const QString &name)
{
    setObjectName(name);
}

const QString &TKorvex::Title() const
{
    return d->FTitle;
}

const QString &TKorvex::EntityName() const
{
    return d->FEntityName;
}

const QString &TKorvex::DatabaseName() const
{
    return d->FDatabaseName;
}

const QStringList &TKorvex::Tables() const
{
    return d->FTables;
}

platform::TTableType TKorvex::TableType() const
{
    return d->FTableType;
}

int TKorvex::HelpContext() const
{
    return d->FHelpContext;
}

const QString &TKorvex::FileDir() const
{
    return d->FFileDir;
}

bool TKorvex::CustomReportTypes() const
{
    return d->FCustomReportTypes;
}

bool TKorvex::Glyphs() const
{
    return d->FGlyphs;
}

bool TKorvex::DisplayLabels() const
{
    return d->FDisplayLabels;
}

bool TKorvex::PreviewButton() const
{
    return d->FPreviewButton;
}

bool TKorvex::HelpButton() const
{
    return d->FHelpButton;
}

bool TKorvex::StartWithActiveReport() const
{
    return d->FStartWithActiveReport;
}

const TPreviewEvent &TKorvex::OnPreview() const
{
    return d->FOnPreview;
}

const QString &TKorvex::OnPreviewName() const
{
    return d->FOnPreviewName;
}

TSQLDialect TKorvex::SQLDialect() const
{
    return d->FSQLDialect;
}

const QStringList &TKorvex::SQL() const
{
    return d->FSQL;
}

const QStringList &TKorvex::ParameterizedSQL() const
{
    return d->FParameterizedSQL;
}

const QVariantList &TKorvex::SQLParameters() const
{
    return d->FSQLParameters;
}

const QString &TKorvex::ActiveReport() const
{
    return d->FActiveReport;
}

TKXFields *TKorvex::Fields()
{
    return &d->FFields;
}

const TKXFields *TKorvex::Fields() const
{
    return &d->FFields;
}

TKXReportTypes *TKorvex::ReportTypes()
{
    return &d->FReportTypes;
}

const TKXReportTypes *TKorvex::ReportTypes() const
{
    return &d->FReportTypes;
}

TKXJoins *TKorvex::Joins()
{
    return &d->FJoins;
}

const TKXJoins *TKorvex::Joins() const
{
    return &d->FJoins;
}

QString TKorvex::FieldsProblem() const
{
    // Fields edited through the pointer from Fields() do not pass the test in SetFields, so the
    // question can be put here at any time; empty means no duplicate.
    return d->FFields.DuplicateDisplayLabel();
}

namespace {

// Stores value and tells when it changed.
template<class T, class Signal>
void Store(TKorvex *korvex, T &field, const T &value, Signal changed)
{
    // Returning on an equal value also ends the loop when a slot sets the same value back.
    if (field == value)
        return;
    // Stored before the signal, so that a slot reading the property gets the new value.
    field = value;
    Q_EMIT (korvex->*changed)();
}

} // namespace

void TKorvex::SetTitle(const QString &value)
{
    Store(this, d->FTitle, value, &TKorvex::TitleChanged);
}

void TKorvex::SetEntityName(const QString &value)
{
    Store(this, d->FEntityName, value, &TKorvex::EntityNameChanged);
}

void TKorvex::SetHelpContext(int value)
{
    Store(this, d->FHelpContext, value, &TKorvex::HelpContextChanged);
}

void TKorvex::SetCustomReportTypes(bool value)
{
    Store(this, d->FCustomReportTypes, value, &TKorvex::CustomReportTypesChanged);
}

void TKorvex::SetGlyphs(bool value)
{
    Store(this, d->FGlyphs, value, &TKorvex::GlyphsChanged);
}

void TKorvex::SetDisplayLabels(bool value)
{
    Store(this, d->FDisplayLabels, value, &TKorvex::DisplayLabelsChanged);
}

void TKorvex::SetPreviewButton(bool value)
{
    Store(this, d->FPreviewButton, value, &TKorvex::PreviewButtonChanged);
}

void TKorvex::SetHelpButton(bool value)
{
    Store(this, d->FHelpButton, value, &TKorvex::HelpButtonChanged);
}

void TKorvex::SetStartWithActiveReport(bool value)
{
    Store(this, d->FStartWithActiveReport, value, &TKorvex::StartWithActiveReportChanged);
}

void TKorvex::SetOnPreviewName(const QString &name)
{
    Store(this, d->FOnPreviewName, name, &TKorvex::OnPreviewChanged);
}

void TKorvex::SetSQLDialect(TSQLDialect value)
{
    Store(this, d->FSQLDialect, value, &TKorvex::SQLDialectChanged);
}

void TKorvex::SetDatabaseName(const QString &value)
{
    const QString upper = platform::AnsiUpperCase(value);
    // Compared after upper-casing: with "SALES" stored, setting "sales" returns here and keeps
    // tables, fields, report types and joins.
    if (upper == d->FDatabaseName)
        return;
    // Noted before the list is cleared; afterwards nothing would tell whether there were tables to
    // lose.
    const bool hadTables = !d->FTables.isEmpty();
    d->FTables.clear();
    d->FFields.Clear();
    d->FReportTypes.Clear();
    d->FJoins.Clear();
    d->FDatabaseName = upper;
    if (hadTables)
        Q_EMIT TablesChanged();
    // Both signals wait until the new name is stored and everything is emptied, so their slots do
    // not see old tables under the new name.
    Q_EMIT DatabaseNameChanged();
}

void TKorvex::SetTables(const QStringList &value)
{
    // Taken before the old list is overwritten. The order counts too: the same tables in another
    // order are a change.
    const bool changed = d->FTables != value;
    d->FTables = value;
    // Done even for an unchanged list, so fields and joins added since the last call are tested
    // against the tables as well.
    CheckFields();
    CheckJoins();
    if (changed)
        Q_EMIT TablesChanged();
}

void TKorvex::SetTableType(platform::TTableType value)
{
    if (value == d->FTableType)
        return;
    d->FTableType = value;
    // The stored tables were accepted when the form was saved; loading keeps them as stored.
    if (!platform::IsLoading(this))
        CheckTables();
    Q_EMIT TableTypeChanged();
}

void TKorvex::SetFields(const TKXFields &value)
{
    // Tested before anything is assigned, so the old fields are still in place when this throws.
    if (const QString problem = value.DuplicateDisplayLabel(); !problem.isEmpty())
        throw EDuplicateDisplayLabel(problem);
    d->FFields.Assign(value);
    // Comes after the assignment because the report types are held against the new fields.
    CheckReportTypes();
}

void TKorvex::SetFields(const TKXFields *value)
{
    // Null stands for no fields; the empty collection takes the same path, so the report types are
    // checked then too.
    if (value)
        SetFields(*value);
    else
        SetFields(TKXFields());
}

void TKorvex::SetReportTypes(const TKXReportTypes &value)
{
    d->FReportTypes.Assign(value);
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
    // Taken as given; the test against the tables is made by CheckJoins, which SetTables and
    // CheckTables call.
    d->FJoins.Assign(value);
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
    if (value == d->FFileDir)
        return;
    // "reports" is stored as "reports/" and "reports/" stays as it is. Empty stays empty, since a
    // lone slash would name the root directory.
    d->FFileDir = (!value.isEmpty() && !value.endsWith(u'/')) ? value + u'/' : value;
    Q_EMIT FileDirChanged();
}

void TKorvex::SetOnPreview(TPreviewEvent handler, const QString &name)
{
    // The handler goes in first, so a slot of OnPreviewChanged already finds it. The signal
    // follows the name alone, and an empty handler clears the name.
    d->FOnPreview = std::move(handler);
    SetOnPreviewName(d->FOnPreview ? name : QString());
}

void TKorvex::CheckTables()
{
    static const std::array<QString, 4> kExtensions = {QStringLiteral(".DB"),
                                                       QStringLiteral(".DBF"),
                                                       QStringLiteral(".TXT"),
                                                       QStringLiteral(".FOX")};
    const qsizetype before = d->FTables.size();
    // Runs from the end so that a removal does not shift the entries still to be visited.
    for (qsizetype i = d->FTables.size() - 1; i >= 0; --i) {
        const QString ext = platform::ExtractFileExt(d->FTables.at(i));
        bool keep;
        // The type's value less 1 is the position in kExtensions, so value 2 keeps only ".DBF"
        // tables; the array must follow the order of the enum. Types outside this range keep a
        // table with any of the four extensions.
        if (d->FTableType >= platform::ttParadox && d->FTableType <= platform::ttFoxPro)
            keep = ext == kExtensions[std::size_t(d->FTableType) - 1];
        else
            keep = std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
        if (!keep)
            d->FTables.removeAt(i);
    }
    // The loop only removes, so an equal size proves that the list is unchanged.
    if (d->FTables.size() != before) {
        CheckFields();
        CheckJoins();
        Q_EMIT TablesChanged();
    }
}

void TKorvex::CheckFields()
{
    platform::TUpdateBracket bracket(d->FFields);
    const int before = d->FFields.Count();
    for (int i = d->FFields.Count() - 1; i >= 0; --i) {
        // With "A.DB" as the only table, "A.DB->ID" stays and "B.DB->ID" goes. A name without an
        // arrow has an empty table part and goes too, unless the list holds an empty entry.
        if (!ListContains(d->FTables, TableOfField(d->FFields.Items(i)->Name())))
            d->FFields.Delete(i);
    }
    if (d->FFields.Count() != before)
        CheckReportTypes();
}

void TKorvex::CheckReportTypes()
{
    PruneReportTypes(d->FReportTypes, d->FFields);
}

void TKorvex::CheckJoins()
{
    platform::TUpdateBracket bracket(d->FJoins);
    for (int i = d->FJoins.Count() - 1; i >= 0; --i) {
        const TKXJoin *join = d->FJoins.Items(i);
        const QString table1 = TableOfField(join->Field1());
        const QString table2 = TableOfField(join->Field2());
        bool found1 = false;
        bool found2 = false;
        // An entry that matches the first table is not tested against the second, so a
        // join within one table never survives.
        for (const QString &table : std::as_const(d->FTables)) {
            if (table == table1)
                found1 = true;
            else if (table == table2)
                found2 = true;
            if (found1 && found2)
                break;
        }
        // With the tables "A.DB" and "B.DB", a join of "A.DB->ID" and "B.DB->ID" finds both and
        // stays; once "B.DB" leaves the list, found2 remains false and the join is deleted.
        if (!(found1 && found2))
            d->FJoins.Delete(i);
    }
}

} // namespace korvex
