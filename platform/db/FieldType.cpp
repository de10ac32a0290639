/*
 * Holds the field type names in a list built once, at the first call, and shared by later callers.
 */
#include "db/FieldType.h"

namespace korvex::platform {

const QStringList &FieldTypeNames()
{
    // The position is the code, with nothing to check it: ftDate, code 9, must stay entry 9. A new
    // type goes at the same place here and in TFieldType.
    static const QStringList names = {
        QStringLiteral("ftUnknown"),  QStringLiteral("ftString"),     QStringLiteral("ftSmallint"),
        QStringLiteral("ftInteger"),  QStringLiteral("ftWord"),       QStringLiteral("ftBoolean"),
        QStringLiteral("ftFloat"),    QStringLiteral("ftCurrency"),   QStringLiteral("ftBCD"),
        QStringLiteral("ftDate"),     QStringLiteral("ftTime"),       QStringLiteral("ftDateTime"),
        QStringLiteral("ftBytes"),    QStringLiteral("ftVarBytes"),   QStringLiteral("ftAutoInc"),
        QStringLiteral("ftBlob"),     QStringLiteral("ftMemo"),       QStringLiteral("ftGraphic"),
        QStringLiteral("ftFmtMemo"),  QStringLiteral("ftParadoxOle"), QStringLiteral("ftDBaseOle"),
        QStringLiteral("ftTypedBinary")};
    return names;
}

} // namespace korvex::platform
