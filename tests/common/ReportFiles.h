#pragma once

// Saved reports written as files, the way every version of the component writes them, so a
// test can make a report of any shape active without building its lines.
//
//   ReportFile report("Big customers", "Overview");
//   report.Criterion(1, "CUSTOMER.DB->NAME", 0, "Smith").List(1, 1).Criterion(2, ...);
//   report.Sort("CUSTOMER.DB->NAME");
//   report.Save(component, 1);   // the component's saved report 1

#include "core/Korvex.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace korvex::test {

class ReportFile
{
public:
    explicit ReportFile(QString name, QString reportType = {}, int topKind = 0)
        : FName(std::move(name))
        , FReportType(std::move(reportType))
        , FTopKind(topKind)
    {
    }

    // A criterion; compare is the comparison's index, "__" the unset value.
    ReportFile &Criterion(int level, const QString &field, int compare,
                          const QString &value1 = QStringLiteral("__"),
                          const QString &value2 = QStringLiteral("__"))
    {
        FLines << QStringLiteral("#0:1\u00a40;#1:%1\u00a41;#2:%2\u00a42;#3:%3\u00a43;#4:%4\u00a44;"
                                 "#5:%5\u00a45;")
                      .arg(value1, field)
                      .arg(compare)
                      .arg(value2)
                      .arg(level);
        return *this;
    }

    // A nested list; kind 0 all, 1 any, 2 none.
    ReportFile &List(int level, int kind)
    {
        FLines << QStringLiteral("#0:0\u00a40;#1:%1\u00a41;#5:%2\u00a45;").arg(kind).arg(level);
        return *this;
    }

    ReportFile &Sort(const QString &field)
    {
        FSort << field;
        return *this;
    }

    // The file's bytes in Windows-1252 (the tests' texts stay within Latin-1), CRLF lines.
    QByteArray Bytes() const
    {
        QString text = QStringLiteral("[MISC]\nInfo=This file is made by TKorvex v1.5. Do not "
                                      "EDIT!!\nName=%1\n")
                           .arg(FName);
        if (!FReportType.isEmpty())
            text += QStringLiteral("ReportType=%1\n").arg(FReportType);
        text += QStringLiteral("Top=%1\n[WHERE]\n").arg(FTopKind);
        for (qsizetype i = 0; i < FLines.size(); ++i)
            text += QStringLiteral("%1=%2\n").arg(i).arg(FLines.at(i));
        text += QStringLiteral("[ORDER BY]\n");
        for (qsizetype i = 0; i < FSort.size(); ++i)
            text += QStringLiteral("%1=%2\n").arg(i).arg(FSort.at(i));
        for (const QChar c : std::as_const(text)) {
            if (c.unicode() > 0xff)
                throw std::invalid_argument("a report file text beyond Latin-1");
        }
        text.replace(u'\n', QStringLiteral("\r\n"));
        return text.toLatin1();
    }

    // Writes the file as the component's saved report n; false when it cannot be written.
    bool Save(const TKorvex &component, int n) const
    {
        QFile file(component.ResolvedFileDir() + component.ReportFileName(n));
        const QByteArray bytes = Bytes();
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write(bytes) == bytes.size();
    }

private:
    QString FName;
    QString FReportType;
    int FTopKind;
    QStringList FLines;
    QStringList FSort;
};

} // namespace korvex::test
