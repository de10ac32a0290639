#include "core/ReportTypePruning_p.h"

#include "core/KXFields.h"
#include "core/KXReportTypes.h"

#include <QSet>

#include <vector>

namespace korvex {

bool PruneReportTypes(TKXReportTypes &types, const TKXFields &fields)
{
    QSet<QString> known;
    known.reserve(fields.Count());
    for (int f = 0; f < fields.Count(); ++f)
        known.insert(fields.Items(f)->Name());

    struct TKept
    {
        QString Name;
        QStringList Fields;
    };
    std::vector<TKept> kept;
    kept.reserve(std::size_t(types.Count()));
    bool removed = false;
    for (int i = 0; i < types.Count(); ++i) {
        const TKXReportType &type = *types.Items(i);
        QStringList present;
        for (const QString &field : type.Fields()) {
            if (known.contains(field))
                present << field;
        }
        removed = removed || present.size() != type.Fields().size() || present.isEmpty();
        if (!present.isEmpty())
            kept.push_back({type.Name(), std::move(present)});
    }
    if (!removed)
        return false;

    platform::TUpdateBracket bracket(types);
    types.Clear();
    for (const TKept &k : kept) {
        TKXReportType *type = types.Add();
        type->SetName(k.Name);
        type->SetFields(k.Fields);
    }
    return true;
}

} // namespace korvex
