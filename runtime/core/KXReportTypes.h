#pragma once

#include "core/KXCollection.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace korvex {

/// A named, ordered list of output columns.
class KORVEXCORE_EXPORT TKXReportType : public platform::TCollectionItem
{
    Q_GADGET
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QStringList Fields READ Fields WRITE SetFields)
    Q_PROPERTY(bool Distinct READ Distinct WRITE SetDistinct)

public:
    explicit TKXReportType(platform::TCollection *collection);
    ~TKXReportType() override;

    const QString &Name() const;
    void SetName(const QString &value);
    /// Field identifiers in column order.
    const QStringList &Fields() const;
    QStringList &Fields();
    void SetFields(const QStringList &value);
    /// Rows that show the same values come once (SELECT DISTINCT).
    bool Distinct() const;
    void SetDistinct(bool value);

    void Assign(const platform::TPersistent &source) override;
    const char *ClassName() const noexcept override { return "TKXReportType"; }
    const QMetaObject *MetaObject() const override { return &staticMetaObject; }

private:
    struct Private;
    std::unique_ptr<Private> d;
};

class KORVEXCORE_EXPORT TKXReportTypes : public TKXTypedCollection<TKXReportType>
{
public:
    TKXReportTypes();
    ~TKXReportTypes() override;

    /// Position of the first report type named exactly name, or -1.
    int IndexOfName(const QString &name) const;

    const char *ClassName() const noexcept override { return "TKXReportTypes"; }

private:
    // Reserved for what later versions keep; allocated once they need it.
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace korvex

Q_DECLARE_METATYPE(korvex::TKXReportTypes *)
