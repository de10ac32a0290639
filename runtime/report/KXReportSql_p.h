#pragma once

#include <QStringList>
#include <QVariantList>

namespace korvex {

class TKorvex;
class TKXReport;

// Both statements of a report in one pass over its lines: the literal one into sql and the
// one with placeholders into boundSql and params, the same texts the two
// TKXReport::VisualToSQL give. Whatever fails leaves all three empty.
void VisualToBothSQL(const TKXReport &report, QStringList &sql, QStringList &boundSql,
                     QVariantList &params, int topKind, const QStringList &listKinds,
                     const QStringList &comparisons, const TKorvex &component);

} // namespace korvex
