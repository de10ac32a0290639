/*
 * Describes equality joins as pairs of field identifiers and keeps them in a typed collection,
 * which TKorvex thins out when the tables of a join are no longer both listed.
 */
#pragma once

#include "core/KXCollection.h"

#include <QString>

#include <memory>

namespace korvex {

/// An equality join between two field identifiers.
class KORVEXCORE_EXPORT TKXJoin : public platform::TCollectionItem
{
    Q_GADGET
    Q_PROPERTY(QString Field1 READ Field1 WRITE SetField1)
    Q_PROPERTY(QString Field2 READ Field2 WRITE SetField2)

public:
    explicit TKXJoin(platform::TCollection *collection);
    ~TKXJoin() override;

    const QString &Field1() const;
    void SetField1(const QString &value);
    const QString &Field2() const;
    void SetField2(const QString &value);

    void Assign(const platform::TPersistent &source) override;
    const char *ClassName() const noexcept override { return "TKXJoin"; }
    // Gadgets lack QObject's virtual metaObject, so this override lets code that holds the base
    // class reach Field1 and Field2 by name.
    const QMetaObject *MetaObject() const override { return &staticMetaObject; }

private:
    struct Private;
    std::unique_ptr<Private> d;
};

class KORVEXCORE_EXPORT TKXJoins : public TKXTypedCollection<TKXJoin>
{
public:
    TKXJoins();
    ~TKXJoins() override;

    const char *ClassName() const noexcept override { return "TKXJoins"; }

private:
    // Reserved for what later versions keep; allocated once they need it.
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace korvex

// Must stand at global scope, outside the namespace; it lets QVariant carry the pointer.
Q_DECLARE_METATYPE(korvex::TKXJoins *)
