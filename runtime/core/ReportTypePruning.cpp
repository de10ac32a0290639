/*
 * Filters each report type's field list against a set of the current field names, then deletes the
 * types whose list is empty.
 */
#include "core/ReportTypePruning_p.h"

#include "core/KXFields.h"
#include "core/KXReportTypes.h"

#include <QSet>

namespace korvex {

bool PruneReportTypes(TKXReportTypes &types, const TKXFields &fields)
{
    QSet<QString> known;
    known.reserve(fields.Count());
    for (int f = 0; f < fields.Count(); ++f)
        known.insert(fields.Items(f)->Name());

    platform::TUpdateBracket bracket(types);
    bool removed = false;
    // Runs backwards, so that deleting type i shifts only types already visited; going forwards,
    // the type after a deleted one would be skipped.
    for (int i = types.Count() - 1; i >= 0; --i) {
        QStringList &typeFields = types.Items(i)->Fields();
        if (typeFields.removeIf([&known](const QString &field) { return !known.contains(field); }))
            removed = true;
        if (typeFields.isEmpty()) {
            types.Delete(i);
            removed = true;
        }
    }
    // A report type's own list tells the collection nothing when it shrinks.
    if (removed)
        types.Changed();
    return removed;
}

} // namespace korvex
