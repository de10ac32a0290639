#pragma once

#include "core/KXCollection.h"

#include <QString>

namespace korvex {

/// An equality join between two field identifiers.
class KORVEXCORE_EXPORT TKXJoin : public platform::TCollectionItem
{
    Q_GADGET
    Q_PROPERTY(QString Field1 READ Field1 WRITE SetField1)
    Q_PROPERTY(QString Field2 READ Field2 WRITE SetField2)

public:
    using platform::TCollectionItem::TCollectionItem;

    const QString &Field1() const { return FField1; }
    void SetField1(const QString &value) { FField1 = value; }
    const QString &Field2() const { return FField2; }
    void SetField2(const QString &value) { FField2 = value; }

    void Assign(const platform::TPersistent &source) override;
    const char *ClassName() const noexcept override { return "TKXJoin"; }
    const QMetaObject *MetaObject() const override { return &staticMetaObject; }

private:
    QString FField1;
    QString FField2;
};

class KORVEXCORE_EXPORT TKXJoins : public TKXTypedCollection<TKXJoin>
{
public:
    TKXJoins();

    const char *ClassName() const noexcept override { return "TKXJoins"; }
};

} // namespace korvex

Q_DECLARE_METATYPE(korvex::TKXJoins *)
