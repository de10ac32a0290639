#pragma once

// The names and display labels of a field collection, in collection order.

#include "core/KXFields.h"

#include <QStringList>

namespace korvex::test {

inline QStringList NamesOf(const TKXFields &fields)
{
    QStringList names;
    for (int i = 0; i < fields.Count(); ++i)
        names << fields.Items(i)->Name();
    return names;
}

inline QStringList LabelsOf(const TKXFields &fields)
{
    QStringList labels;
    for (int i = 0; i < fields.Count(); ++i)
        labels << fields.Items(i)->DisplayLabel();
    return labels;
}

} // namespace korvex::test
