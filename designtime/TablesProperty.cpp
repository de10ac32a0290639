#include "TablesProperty.h"

#include "CatalogNames_p.h"
#include "EditedKorvex_p.h"
#include "TablesDlg.h"

#include "core/Korvex.h"
#include "db/Session.h"
#include "gui/Services.h"
#include "support/UCommon.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The texts of this file, translated in the context "TablesProperty".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(TablesProperty)
};

} // namespace

namespace korvex {

namespace {

// The entry equal to text, else the first that differs from it in letter case alone.
qsizetype IndexOfName(const QStringList &list, const QString &text)
{
    const qsizetype exact = list.indexOf(text);
    if (exact >= 0)
        return exact;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The names as the component stores them: upper-cased where the database folds names, as
// they are where it tells letter cases apart, each once. A name that holds the separator of
// table and field in a field identifier cannot be used and goes to refused.
QStringList UsableNames(const QStringList &names, bool caseSensitive, QStringList &refused)
{
    QStringList usable;
    QSet<QString> seen;
    for (const QString &name : names) {
        if (name.contains(kFieldSeparator)) {
            refused << name;
            continue;
        }
        const QString stored = caseSensitive ? name : name.toUpper();
        if (!seen.contains(stored)) {
            seen.insert(stored);
            usable << stored;
        }
    }
    return usable;
}

} // namespace

void TKXTablesProperty::Edit()
{
    TTablesDlg dialog;
    TKorvex &component = EditedKorvex(*this);
    dialog.setWindowTitle(
        GetPropDlgCaption(&component, GetName(), TTexts::tr("Select Tables")));

    const int tableType = int(component.TableType());
    const QString pattern = tableType >= 0 && tableType < int(TableTypePatterns.size())
                                ? QString::fromLatin1(TableTypePatterns[std::size_t(tableType)])
                                : QString();
    QStringList listed;
    platform::TSession &session = platform::Session();
    session.GetTableNames(component.DatabaseName(), pattern, true, false, listed);
    QStringList refused;
    QStringList available = UsableNames(
        listed, !listed.isEmpty() && session.CaseSensitiveNames(component.DatabaseName()),
        refused);
    if (!refused.isEmpty())
        platform::ShowMessage(&component,
            TTexts::tr("These tables are left out because their names contain \"->\", which "
                           "separates the table from the field in a field's name: %1")
                .arg(refused.join(QStringLiteral(", "))));
    if (available.isEmpty())
        throw ETablesNotFound(TTexts::tr("No tables could be found in this database"));

    dialog.SrcList()->clear();
    dialog.DstList()->clear();
    // A chosen table the database still has leaves the available ones; one it lacks is not
    // offered at all: it goes from Tables, with its fields and joins, on OK only.
    QStringList kept;
    for (const QString &name : component.Tables()) {
        const qsizetype index = IndexOfName(available, name);
        if (index >= 0) {
            available.removeAt(index);
            kept << name;
        }
    }
    for (const QString &name : std::as_const(kept))
        dialog.DstList()->AddItem(name);
    for (const QString &name : std::as_const(available))
        dialog.SrcList()->AddItem(name);

    dialog.SetButtons();
    if (dialog.ShowModal() == platform::mrOk)
        SetOrdValue(dialog.DstList()->Texts());
}

} // namespace korvex
