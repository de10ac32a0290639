// Cost of making a saved report active: finding it by name, loading the file and
// converting it to SQL, for reports of growing size.

#include "core/Korvex.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <memory>

using namespace korvex;

namespace {

QString Slot(int digit, const QString &text)
{
    return QStringLiteral("#%1:%2\u00a4%1;").arg(digit).arg(text);
}

QString Criterion(int level, const QString &field, int comparison, const QString &value1,
                  const QString &value2 = QStringLiteral("__"))
{
    return Slot(0, QStringLiteral("1")) + Slot(1, value1) + Slot(2, field)
        + Slot(3, QString::number(comparison)) + Slot(4, value2)
        + Slot(5, QString::number(level));
}

QString ListTop(int level, int kind)
{
    return Slot(0, QStringLiteral("0")) + Slot(1, QString::number(kind))
        + Slot(5, QString::number(level));
}

// Ten lines that start and end on level 1: criteria of every shape, a list "any" with a
// list "none" nested in it, left two levels at once.
QStringList Block(int n)
{
    const QString v = QString::number(n);
    return {
        Criterion(1, QStringLiteral("CUSTOMER.DB->NAME"), 0, QStringLiteral("Smith ") + v),
        ListTop(1, 1),
        Criterion(2, QStringLiteral("CUSTOMER.DB->CITY"), 0, QStringLiteral("Oslo")),
        Criterion(2, QStringLiteral("ORDERS.DB->AMOUNT"), 5, v, QStringLiteral("9999")),
        ListTop(2, 2),
        Criterion(3, QStringLiteral("CUSTOMER.DB->CITY"), 6, QStringLiteral("O'Neil")),
        Criterion(3, QStringLiteral("CUSTOMER.DB->NAME"), 8, QStringLiteral("__")),
        Criterion(1, QStringLiteral("ORDERS.DB->AMOUNT"), 3, v),
        Criterion(1, QStringLiteral("CUSTOMER.DB->NAME"), 7, QStringLiteral("A"), QStringLiteral("M")),
        Criterion(1, QStringLiteral("CUSTOMER.DB->CITY"), 1, QStringLiteral("__")),
    };
}

QByteArray ReportFile(int lineCount)
{
    QStringList lines = {
        QStringLiteral("[MISC]"),
        QStringLiteral("Info=This file is made by TKorvex v1.5. Do not EDIT!!"),
        QStringLiteral("Name=Report of %1 lines").arg(lineCount),
        QStringLiteral("ReportType=Overview"),
        QStringLiteral("Top=0"),
        QStringLiteral("[WHERE]"),
    };
    QStringList where;
    for (int n = 0; where.size() < lineCount; ++n)
        where += Block(n);
    for (int i = 0; i < lineCount; ++i)
        lines << QString::number(i) + u'=' + where.at(i);
    lines << QStringLiteral("[ORDER BY]") << QStringLiteral("0=CUSTOMER.DB->CITY")
          << QStringLiteral("1=CUSTOMER.DB->NAME");
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

void AddField(TKorvex &korvex, const QString &name, const QString &label)
{
    TKXField *field = korvex.Fields()->Add();
    field->SetName(name);
    field->SetDisplayLabel(label);
}

// A component Korvex1 with one saved report of lineCount lines in its own directory.
struct Fixture
{
    explicit Fixture(int lineCount)
    {
        Korvex = new TKorvex(&Form);
        Korvex->SetName(QStringLiteral("Korvex1"));
        Korvex->SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
        AddField(*Korvex, QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("Name"));
        AddField(*Korvex, QStringLiteral("CUSTOMER.DB->CITY"), QStringLiteral("City"));
        AddField(*Korvex, QStringLiteral("ORDERS.DB->AMOUNT"), QStringLiteral("Amount"));
        TKXReportType *type = Korvex->ReportTypes()->Add();
        type->SetName(QStringLiteral("Overview"));
        type->SetFields({QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("CUSTOMER.DB->CITY")});
        TKXJoin *join = Korvex->Joins()->Add();
        join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
        join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
        Korvex->SetFileDir(Dir.path());

        QFile file(Dir.filePath(QStringLiteral("Korvex11.KXR")));
        Ok = file.open(QIODevice::WriteOnly) && file.write(ReportFile(lineCount)) > 0;
        Name = QStringLiteral("Report of %1 lines").arg(lineCount);
    }

    QTemporaryDir Dir;
    QObject Form;
    TKorvex *Korvex = nullptr;
    QString Name;
    bool Ok = false;
};

void BM_SetActiveReport(benchmark::State &state)
{
    const int lineCount = int(state.range(0));
    Fixture fixture(lineCount);
    if (!fixture.Ok) {
        state.SkipWithError("cannot write the report file");
        return;
    }
    for (auto _ : state) {
        fixture.Korvex->SetActiveReport(fixture.Name);
        benchmark::DoNotOptimize(fixture.Korvex->SQL().size());
    }
    state.SetComplexityN(lineCount);
    state.counters["per_line"] = benchmark::Counter(
        lineCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SetActiveReport)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Converting the report file alone, to the literal statement (0) or to the statement with
// placeholders and its values (1).
void BM_GetReport(benchmark::State &state)
{
    const int lineCount = int(state.range(0));
    const bool bound = state.range(1) != 0;
    Fixture fixture(lineCount);
    if (!fixture.Ok) {
        state.SkipWithError("cannot write the report file");
        return;
    }
    QStringList sql;
    QVariantList params;
    for (auto _ : state) {
        if (bound)
            fixture.Korvex->GetReport(QStringLiteral("Korvex11.KXR"), sql, params);
        else
            fixture.Korvex->GetReport(QStringLiteral("Korvex11.KXR"), sql);
        benchmark::DoNotOptimize(sql.size() + params.size());
    }
    state.SetComplexityN(lineCount);
}

BENCHMARK(BM_GetReport)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->ArgNames({"lines", "bound"})
    ->Unit(benchmark::kMillisecond);

} // namespace
