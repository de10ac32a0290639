#pragma once

#include "core/Korvex.h"

namespace korvex {

// Emits the component's activeReportChanged and sqlChanged once each when the scope it lives
// in has changed the active report or its statement, also when an exception leaves the scope
// (a failed conversion empties the statement). Nothing is emitted for a value set again.
class TReportStateSignals
{
public:
    explicit TReportStateSignals(TKorvex &korvex)
        : FKorvex(korvex)
        , FActiveReport(korvex.ActiveReport())
        , FSQL(korvex.SQL())
        , FParameterizedSQL(korvex.ParameterizedSQL())
        , FSQLParameters(korvex.SQLParameters())
    {
    }
    ~TReportStateSignals()
    {
        if (FKorvex.ActiveReport() != FActiveReport)
            Q_EMIT FKorvex.activeReportChanged(FKorvex.ActiveReport());
        if (FKorvex.SQL() != FSQL || FKorvex.ParameterizedSQL() != FParameterizedSQL
            || FKorvex.SQLParameters() != FSQLParameters)
            Q_EMIT FKorvex.sqlChanged();
    }
    TReportStateSignals(const TReportStateSignals &) = delete;
    TReportStateSignals &operator=(const TReportStateSignals &) = delete;

private:
    TKorvex &FKorvex;
    // Implicitly shared copies: taking them costs no copy of the texts.
    const QString FActiveReport;
    const QStringList FSQL;
    const QStringList FParameterizedSQL;
    const QVariantList FSQLParameters;
};

} // namespace korvex
