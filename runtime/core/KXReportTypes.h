#pragma once

#include "core/KXCollection.h"

#include <QString>
#include <QStringList>

namespace korvex {

// A named, ordered list of output columns.
class KORVEXCORE_EXPORT TKXReportType : public platform::TCollectionItem
{
    Q_GADGET
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QStringList Fields READ Fields WRITE SetFields)
    Q_PROPERTY(bool Distinct READ Distinct WRITE SetDistinct)

public:
    explicit TKXReportType(platform::TCollection *collection);

    const QString &Name() const { return FName; }
    void SetName(const QString &value) { FName = value; }
    // Field identifiers in column order.
    const QStringList &Fields() const { return FFields; }
    QStringList &Fields() { return FFields; }
    void SetFields(const QStringList &value) { FFields = value; }
    // Rows that show the same values come once (SELECT DISTINCT).
    bool Distinct() const { return FDistinct; }
    void SetDistinct(bool value) { FDistinct = value; }

    void Assign(const platform::TPersistent &source) override;
    const char *ClassName() const noexcept override { return "TKXReportType"; }
    const QMetaObject *MetaObject() const override { return &staticMetaObject; }

private:
    QString FName;
    QStringList FFields;
    bool FDistinct = false;
};

class KORVEXCORE_EXPORT TKXReportTypes : public TKXTypedCollection<TKXReportType>
{
public:
    TKXReportTypes();

    // Position of the first report type named exactly name, or -1.
    int IndexOfName(const QString &name) const;

    const char *ClassName() const noexcept override { return "TKXReportTypes"; }
};

} // namespace korvex

Q_DECLARE_METATYPE(korvex::TKXReportTypes *)
