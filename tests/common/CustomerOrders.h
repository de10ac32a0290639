#pragma once

// The configuration most component tests start from: the tables CUSTOMER.DB and ORDERS.DB,
// the fields NAME, CITY and AMOUNT labelled with their column names, and the report type
// Overview of NAME and CITY.

#include "core/Korvex.h"

namespace korvex::test {

inline void AddCustomerOrderFields(TKorvex &k)
{
    k.SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
    for (const char *name : {"CUSTOMER.DB->NAME", "CUSTOMER.DB->CITY", "ORDERS.DB->AMOUNT"}) {
        TKXField *f = k.Fields()->Add();
        f->SetName(QString::fromLatin1(name));
        f->SetDisplayLabel(QString::fromLatin1(name).section(QStringLiteral("->"), 1));
    }
}

inline void AddOverviewType(TKorvex &k)
{
    TKXReportType *overview = k.ReportTypes()->Add();
    overview->SetName(QStringLiteral("Overview"));
    overview->SetFields({QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("CUSTOMER.DB->CITY")});
}

} // namespace korvex::test
