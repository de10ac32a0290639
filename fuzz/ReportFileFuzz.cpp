// Feeds arbitrary bytes as a saved report to GetReport. Every outcome but a clean
// statement or one of the system's exceptions is a finding.

#include "core/Korvex.h"
#include "rtl/MessageHook.h"

#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace korvex;

namespace {

struct Harness
{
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
        type->SetFields({QStringLiteral("CUSTOMER.DB->NAME")});
        TKXJoin *join = Korvex->Joins()->Add();
        join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
        join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
        Korvex->SetFileDir(Dir.path());
        // Reports that name unknown fields explain themselves in a message box.
        platform::SetMessageHandler([](const platform::TMessage &) { return int(platform::mrOk); });
    }

    QTemporaryDir Dir;
    QObject Form;
    TKorvex *Korvex = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness harness;
    {
        QFile file(harness.Dir.filePath(QStringLiteral("Korvex11.KXR")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QStringList sql;
    try {
        harness.Korvex->GetReport(QStringLiteral("Korvex11.KXR"), sql);
    } catch (const platform::Exception &) {
    }
    return 0;
}
