/*
 * Edits a component's joins in a modal dialog. The fields of all its tables are gathered as
 * identifiers for the drop-downs, the stored joins are listed, and on OK the whole collection is
 * rebuilt from the dialog's lines.
 */
#include "JoinsProperty.h"

#include "JoinsDlg.h"
#include "CatalogNames_p.h"
#include "EditedKorvex_p.h"

#include "core/Korvex.h"
#include "db/Session.h"
#include "db/Table.h"
#include "support/UCommon.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

// The texts of this file, translated in the context "JoinsProperty".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(JoinsProperty)
};

} // namespace

namespace korvex {

void TKXJoinsProperty::Edit()
{
    TJoinsDlg dialog;
    TKorvex &component = EditedKorvex(*this);
    dialog.setWindowTitle(GetPropDlgCaption(&component, GetName(), TTexts::tr("Create Joins")));
    // Checked before any table is opened, so a component with too few tables costs no database
    // access here.
    if (component.Tables().size() < 2)
        throw ETablesNotFound(
            TTexts::tr("You need to select at least 2 tables before you can create a join"));

    platform::TTable table;
    table.SetDatabaseName(component.DatabaseName());
    QStringList fields;
    QStringList refused;
    for (const QString &tableName : component.Tables()) {
        table.SetTableName(tableName);
        table.Open();
        // Ends with each pass, so the table is closed before its name changes, and also when the
        // loop below throws.
        const auto close = qScopeGuard([&table] { table.Close(); });
        for (const platform::TFieldDef &def : IdentifiableFields(tableName, table.FieldDefs(),
                                                                 refused))
            fields << tableName + kFieldSeparator + def.Name;
    }
    ReportRefusedFields(refused);
    if (fields.isEmpty())
        throw EFieldsNotFound(TTexts::tr("No fields found"));
    dialog.SetFields(fields);
    // On PostgreSQL "custno" and "CUSTNO" are two fields, and so two joins.
    dialog.SetCaseSensitive(platform::Session().CaseSensitiveNames(component.DatabaseName()));

    const TKXJoins &joins = *component.Joins();
    // Stored joins are listed without comparing their fields with those just read, so a join on a
    // vanished field stays until the user deletes it.
    for (int i = 0; i < joins.Count(); ++i)
        dialog.AddJoin(joins.Items(i)->Field1(), joins.Items(i)->Field2());

    if (dialog.ShowModal() != platform::mrOk)
        return;
    // Built from scratch in list order, so deleted lines simply do not come back. It is local: the
    // pointer passed on below is valid only until this method returns.
    TKXJoins work;
    for (const auto &[field1, field2] : dialog.Joins()) {
        TKXJoin *join = work.Add();
        join->SetField1(field1);
        join->SetField2(field2);
    }
    SetOrdValue(QVariant::fromValue<TKXJoins *>(&work));
}

} // namespace korvex
