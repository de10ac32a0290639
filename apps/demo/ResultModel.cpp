/*
 * Aligns table cells by the type of their value and leaves the other roles to the base model.
 */
#include "ResultModel.h"

namespace korvex::demo {

namespace {

// The stored type decides, not the look of the text: a string "42" is aligned to the left.
bool IsNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

QVariant TResultModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::TextAlignmentRole)
        return QSqlQueryModel::data(index, role);
    const Qt::Alignment horizontal = IsNumber(QSqlQueryModel::data(index, Qt::DisplayRole))
        ? Qt::AlignRight : Qt::AlignLeft;
    return QVariant::fromValue(horizontal | Qt::AlignVCenter);
}

} // namespace korvex::demo
