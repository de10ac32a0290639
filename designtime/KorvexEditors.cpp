/*
 * Supplies the attributes and texts of the drop-down and dialog property editors. A drop-down
 * subclass fills a list in GetValueList, and GetValues passes it on entry by entry.
 */
#include "KorvexEditors.h"

#include "db/Session.h"

namespace korvex {

platform::TPropertyAttributes TKXDropDownStringProperty::GetAttributes() const
{
    return platform::paValueList | platform::paMultiSelect | platform::paSortList;
}

void TKXDropDownStringProperty::GetValues(const std::function<void(const QString &)> &proc)
{
    // Starts empty on each call, so names from an earlier drop-down don't linger.
    QStringList list;
    GetValueList(list);
    for (const QString &value : std::as_const(list))
        proc(value);
}

void TKXDatabaseNameProperty::GetValueList(QStringList &list)
{
    platform::Session().GetDatabaseNames(list);
}

platform::TPropertyAttributes TKXDialogProperty::GetAttributes() const
{
    return platform::paDialog | platform::paReadOnly;
}

QString TKXDialogProperty::GetValue() const
{
    return QStringLiteral("(%1)").arg(PropertyTypeName());
}

} // namespace korvex
