#pragma once

#include "korvexdb_export.h"

#include <QStringList>

namespace korvex::platform {

/// The data type of a table's field; the codes are those FieldTypeNames() names.
enum TFieldType : int {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftFmtMemo = 18,
    ftParadoxOle = 19,
    ftDBaseOle = 20,
    ftTypedBinary = 21,
};

/// "ftUnknown", "ftString", ... "ftTypedBinary": entry i names the type of code i.
KORVEXDB_EXPORT const QStringList &FieldTypeNames();

} // namespace korvex::platform
