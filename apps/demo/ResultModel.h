#pragma once

#include <QSqlQueryModel>

namespace korvex::demo {

// The rows of a statement as a table shows them: numbers aligned to the right, so that their
// digits line up, everything else to the left.
class TResultModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    using QSqlQueryModel::QSqlQueryModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace korvex::demo
