#include "TablesProperty.h"

#include "EditedKorvex_p.h"
#include "TablesDlg.h"

#include "core/Korvex.h"
#include "db/Session.h"
#include "support/UCommon.h"

namespace korvex {

namespace {

qsizetype IndexOfText(const QStringList &list, const QString &text)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

void TKXTablesProperty::Edit()
{
    TTablesDlg dialog;
    TKorvex &component = EditedKorvex(*this);
    dialog.setWindowTitle(
        GetPropDlgCaption(&component, GetName(), QStringLiteral("Select Tables")));

    const int tableType = int(component.TableType());
    const QString pattern = tableType >= 0 && tableType < int(TableTypePatterns.size())
                                ? QString::fromLatin1(TableTypePatterns[std::size_t(tableType)])
                                : QString();
    QStringList available;
    platform::Session().GetTableNames(component.DatabaseName(), pattern, true, false, available);
    if (available.isEmpty())
        throw ETablesNotFound(QStringLiteral("No tables could be found in this database"));
    for (QString &name : available)
        name = name.toUpper();

    dialog.SrcList->clear();
    dialog.DstList->clear();
    // A chosen table the database still has leaves the available ones; one it lacks leaves
    // Tables at once, whatever the dialog's outcome.
    QStringList kept;
    for (const QString &name : component.Tables()) {
        const qsizetype index = IndexOfText(available, name);
        if (index >= 0) {
            available.removeAt(index);
            kept << name;
        }
    }
    if (kept != component.Tables())
        SetOrdValue(kept);
    for (const QString &name : std::as_const(kept))
        dialog.DstList->AddItem(name);
    for (const QString &name : std::as_const(available))
        dialog.SrcList->AddItem(name);

    dialog.SetButtons();
    if (dialog.ShowModal() == platform::mrOk)
        SetOrdValue(dialog.DstList->Texts());
}

} // namespace korvex
