#pragma once

// The statement of the "Big customers" sample report: Name is equal to Smith, and any of
// City is equal to Oslo or Amount is between 100 and 200; columns Name and City, sorted by
// Name, over CUSTOMER.DB joined with ORDERS.DB.

#include <QStringList>

namespace korvex::test {

inline QStringList BigCustomersSql()
{
    return {
        QStringLiteral("SELECT"),
        QStringLiteral("  \"CUSTOMER.DB\".\"NAME\" AS \"CUSTOMER.DB\".\"Name\", "),
        QStringLiteral("  \"CUSTOMER.DB\".\"CITY\" AS \"CUSTOMER.DB\".\"City\""),
        QStringLiteral("FROM"),
        QStringLiteral("  \"CUSTOMER.DB\","),
        QStringLiteral("  \"ORDERS.DB\""),
        QStringLiteral("WHERE"),
        QStringLiteral("  (\"CUSTOMER.DB\".\"CUSTNO\" = \"ORDERS.DB\".\"CUSTNO\") AND"),
        QStringLiteral("  ((\"CUSTOMER.DB\".\"NAME\" = 'Smith') AND"),
        QStringLiteral("   ((\"CUSTOMER.DB\".\"CITY\" = 'Oslo') OR"),
        QStringLiteral("    (\"ORDERS.DB\".\"AMOUNT\" BETWEEN '100' AND '200')))"),
        QStringLiteral("ORDER BY"),
        QStringLiteral("  \"CUSTOMER.DB\".\"NAME\""),
    };
}

// The same report in the standard dialect: each column named by its label alone, and the
// criterion on orders, whose table the columns do not show, asks whether the customer has
// such an order, so that each customer comes once.
inline QStringList BigCustomersStandardSql()
{
    return {
        QStringLiteral("SELECT"),
        QStringLiteral("  \"CUSTOMER.DB\".\"NAME\" AS \"Name\", "),
        QStringLiteral("  \"CUSTOMER.DB\".\"CITY\" AS \"City\""),
        QStringLiteral("FROM"),
        QStringLiteral("  \"CUSTOMER.DB\""),
        QStringLiteral("WHERE"),
        QStringLiteral("  ((\"CUSTOMER.DB\".\"NAME\" = 'Smith') AND"),
        QStringLiteral("   ((\"CUSTOMER.DB\".\"CITY\" = 'Oslo') OR"),
        QStringLiteral("    (EXISTS (SELECT 1 FROM \"ORDERS.DB\" WHERE (\"CUSTOMER.DB\".\"CUSTNO\" = "
                       "\"ORDERS.DB\".\"CUSTNO\") AND (\"ORDERS.DB\".\"AMOUNT\" BETWEEN '100' "
                       "AND '200')))))"),
        QStringLiteral("ORDER BY"),
        QStringLiteral("  \"CUSTOMER.DB\".\"NAME\""),
    };
}

} // namespace korvex::test
