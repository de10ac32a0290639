#include "ReportFixture.h"

#include <QFile>

namespace korvex::bench {

namespace {

void AddSlot(QByteArray &out, char digit, const QByteArray &text)
{
    out += '#';
    out += digit;
    out += ':';
    out += text;
    out += '\xA4';
    out += digit;
    out += ';';
}

QByteArray Criterion(int level, const char *field, int comparison, const QByteArray &value1,
                     const QByteArray &value2 = "__")
{
    QByteArray out;
    AddSlot(out, '0', "1");
    AddSlot(out, '1', value1);
    AddSlot(out, '2', field);
    AddSlot(out, '3', QByteArray::number(comparison));
    AddSlot(out, '4', value2);
    AddSlot(out, '5', QByteArray::number(level));
    return out;
}

QByteArray ListTop(int level, int kind)
{
    QByteArray out;
    AddSlot(out, '0', "0");
    AddSlot(out, '1', QByteArray::number(kind));
    AddSlot(out, '5', QByteArray::number(level));
    return out;
}

// Ten lines that start and end on level 1.
QList<QByteArray> Block(int n)
{
    const QByteArray v = QByteArray::number(n);
    return {
        Criterion(1, "CUSTOMER.DB->NAME", 0, "Smith " + v),
        ListTop(1, 1),
        Criterion(2, "CUSTOMER.DB->CITY", 0, "Oslo"),
        Criterion(2, "ORDERS.DB->AMOUNT", 5, v, "9999"),
        ListTop(2, 2),
        Criterion(3, "CUSTOMER.DB->CITY", 6, "O'Neil"),
        Criterion(3, "CUSTOMER.DB->NAME", 8, "__"),
        Criterion(1, "ORDERS.DB->AMOUNT", 3, v),
        Criterion(1, "CUSTOMER.DB->NAME", 7, "A", "M"),
        Criterion(1, "CUSTOMER.DB->CITY", 1, "__"),
    };
}

void AddField(TKorvex &korvex, const QString &name, const QString &label)
{
    TKXField *field = korvex.Fields()->Add();
    field->SetName(name);
    field->SetDisplayLabel(label);
}

} // namespace

QByteArray ReportFileBytes(int lineCount, const QString &name)
{
    QByteArray out = "[MISC]\r\nInfo=This file is made by TKorvex v1.5. Do not EDIT!!\r\nName=";
    out += name.toLatin1();
    out += "\r\nReportType=Overview\r\nTop=0\r\n[WHERE]\r\n";
    int written = 0;
    for (int n = 0; written < lineCount; ++n) {
        for (const QByteArray &value : Block(n)) {
            if (written == lineCount)
                break;
            out += QByteArray::number(written++);
            out += '=';
            out += value;
            out += "\r\n";
        }
    }
    out += "[ORDER BY]\r\n0=CUSTOMER.DB->CITY\r\n1=CUSTOMER.DB->NAME\r\n";
    return out;
}

ReportFixture::ReportFixture(int lineCount, int reportCount)
    : FKorvex(new TKorvex(&FForm))
{
    FKorvex->SetName(QStringLiteral("Korvex1"));
    FKorvex->SetTables({QStringLiteral("CUSTOMER.DB"), QStringLiteral("ORDERS.DB")});
    AddField(*FKorvex, QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("Name"));
    AddField(*FKorvex, QStringLiteral("CUSTOMER.DB->CITY"), QStringLiteral("City"));
    AddField(*FKorvex, QStringLiteral("ORDERS.DB->AMOUNT"), QStringLiteral("Amount"));
    TKXReportType *type = FKorvex->ReportTypes()->Add();
    type->SetName(QStringLiteral("Overview"));
    type->SetFields({QStringLiteral("CUSTOMER.DB->NAME"), QStringLiteral("CUSTOMER.DB->CITY")});
    TKXJoin *join = FKorvex->Joins()->Add();
    join->SetField1(QStringLiteral("CUSTOMER.DB->CUSTNO"));
    join->SetField2(QStringLiteral("ORDERS.DB->CUSTNO"));
    FKorvex->SetFileDir(FDir.path());

    FOk = FDir.isValid();
    for (int n = 1; FOk && n <= reportCount; ++n) {
        QFile file(FDir.filePath(FKorvex->Name() + QString::number(n) + QStringLiteral(".KXR")));
        FOk = file.open(QIODevice::WriteOnly)
              && file.write(ReportFileBytes(lineCount, ReportName(n))) > 0;
    }
}

QString ReportFixture::ReportName(int n)
{
    return QStringLiteral("Report %1").arg(n);
}

} // namespace korvex::bench
