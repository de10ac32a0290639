/*
 * Lets the user choose a component's fields in a modal dialog. Each table is opened in turn to
 * fill the available list, then the stored fields are matched against that list and carried over
 * with their settings. The component is written only after OK, so Cancel or an earlier exception
 * leaves it as it was.
 */
#include "FieldsProperty.h"

#include "CatalogNames_p.h"
#include "EditedKorvex_p.h"
#include "FieldsDlg.h"

#include "core/Korvex.h"
#include "db/Table.h"
#include "support/UCommon.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

// The texts of this file, translated in the context "FieldsProperty".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(FieldsProperty)
};

} // namespace

namespace korvex {

void TKXFieldsProperty::Edit()
{
    TFieldsDlg dialog;
    TKorvex &component = EditedKorvex(*this);
    dialog.setWindowTitle(
        GetPropDlgCaption(&component, GetName(), TTexts::tr("Select Fields")));

    platform::TTable table;
    table.SetDatabaseName(component.DatabaseName());
    dialog.SrcList()->clear();
    dialog.DstList()->clear();
    QStringList refused;
    for (const QString &tableName : component.Tables()) {
        table.SetTableName(tableName);
        table.Open();
        platform::TFieldDefs definitions;
        {
            // Closes the table even if reading its definitions throws, and before the next pass
            // changes its name. The definitions are declared outside the block because they are
            // used after the close.
            const auto close = qScopeGuard([&table] { table.Close(); });
            definitions = IdentifiableFields(tableName, table.FieldDefs(), refused);
        }
        for (const platform::TFieldDef &definition : std::as_const(definitions))
            dialog.AddAvailableField(tableName + QStringLiteral("->") + definition.Name,
                                     definition);
    }
    ReportRefusedFields(refused);
    if (dialog.SrcList()->count() == 0)
        throw EFieldsNotFound(TTexts::tr("No fields found"));

    // A stored field the tables no longer have is not offered: it goes from Fields, and from
    // the report types, on OK only.
    const TKXFields &stored = *component.Fields();
    TKXFields kept;
    for (int i = 0; i < stored.Count(); ++i) {
        // A match goes to the end of DstList as its copy is appended to kept, which keeps item i
        // and field i paired: of stored A, B, C with B gone, both hold A, C.
        if (dialog.ChooseAvailableField(stored.Items(i)->Name()))
            kept.Add()->Assign(*stored.Items(i));
    }
    dialog.WorkFields().Assign(kept);

    dialog.SetButtons();
    if (dialog.ShowModal() == platform::mrOk)
        SetOrdValue(QVariant::fromValue<TKXFields *>(&dialog.WorkFields()));
}

} // namespace korvex
