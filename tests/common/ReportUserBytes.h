#pragma once

// The reports that the test users of a report directory write: one criterion on the
// customer's name, its value telling which save wrote the file.

#include <QByteArray>
#include <QString>

namespace korvex::test {

// The bytes of a report as the component writes it (CRLF, the slot marker 0xA4), named name,
// of report type Overview, selecting the customers whose name is value. Both are ASCII.
inline QByteArray ReportUserBytes(const QString &name, const QString &value)
{
    return "[MISC]\r\nInfo=This file is made by TKorvex v1.5. Do not EDIT!!\r\nName="
        + name.toLatin1() + "\r\nReportType=Overview\r\nTop=0\r\n[WHERE]\r\n0=#0:1\xA4" "0;#1:"
        + value.toLatin1()
        + "\xA4" "1;#2:CUSTOMER.DB->NAME\xA4" "2;#3:0\xA4" "3;#4:__\xA4" "4;#5:1\xA4" "5;\r\n";
}

// The criterion's value in such bytes; empty when they hold none.
inline QString ReportUserValue(const QByteArray &bytes)
{
    const QByteArray open = "0=#0:1\xA4" "0;#1:";
    const qsizetype start = bytes.indexOf(open);
    if (start < 0)
        return {};
    const qsizetype from = start + open.size();
    const qsizetype end = bytes.indexOf("\xA4" "1;", from);
    return end < 0 ? QString() : QString::fromLatin1(bytes.mid(from, end - from));
}

} // namespace korvex::test
