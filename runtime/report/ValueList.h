#pragma once

#include "korvexcore_export.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The list of values that "is one of" and "is not one of" compare with, as a criterion's
// first value holds it and a report file stores it: the values joined by ",", with a "\"
// before every "," and "\" inside a value. No values is the unset value.
namespace korvex {

/// The text of values as a criterion's first value holds them.
KORVEXCORE_EXPORT QString JoinValueList(const QStringList &values);
/// The values of such a text. Empty values are left out; the unset value is the empty list.
KORVEXCORE_EXPORT QStringList SplitValueList(QStringView text);

} // namespace korvex
