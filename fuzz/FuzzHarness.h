#pragma once

// What the fuzz targets and their regression test share: a component like the sample's in a
// directory of its own, and the verdict of one input.

#include "core/Korvex.h"
#include "rtl/MessageHook.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <string>

namespace korvex::fuzz {

// Empty: the input kept every invariant; otherwise what broke.
using Verdict = std::optional<std::string>;

inline std::string Text(const QString &text)
{
    return text.toStdString();
}

inline std::string Text(const QStringList &lines)
{
    return lines.join(u'\n').toStdString();
}

inline QByteArray Bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

// A TKorvex named Korvex1 over CUSTOMER.DB and ORDERS.DB, with a report type and a join,
// whose report directory is a fresh directory.
class Harness
{
public:
    Harness()
    {
        Korvex = new TKorvex(&Form);
        Korvex->SetName(QStringLiteral("Korvex1"));
        Korvex->SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
        const char *fields[][2] = {{"CUSTOMER.DB->NAME", "Name"},
                                   {"CUSTOMER.DB->CITY", "City"},
                                   {"ORDERS.DB->AMOUNT", "Amount"}};
        for (const auto &f : fields) {
            TKXField *field = Korvex->Fields()->Add();
            field->SetName(QString::fromLatin1(f[0]));
            field->SetDisplayLabel(QString::fromLatin1(f[1]));
        }
        TKXReportType *type = Korvex->ReportTypes()->Add();
        type->SetName(QStringLiteral("Overview"));
        type->SetFields({QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("CUSTOMER.DB->CITY")});
        TKXJoin *join = Korvex->Joins()->Add();
        join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
        join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
        Korvex->SetFileDir(Dir.path());
        // Reports that name unknown fields explain themselves in a message box.
        platform::SetMessageHandler([](const platform::TMessage &) { return int(platform::mrOk); });
    }
    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;

    QString File(const QString &name) const { return Korvex->FileDir() + name; }

    QTemporaryDir Dir;
    QObject Form;
    TKorvex *Korvex = nullptr;
};

} // namespace korvex::fuzz
