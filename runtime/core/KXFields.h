#pragma once

#include "core/KXCollection.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace korvex {

/// A field the end user may filter, sort and show.
class KORVEXCORE_EXPORT TKXField : public platform::TCollectionItem
{
    Q_GADGET
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QString DisplayLabel READ DisplayLabel WRITE SetDisplayLabel)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool Enumerated READ Enumerated WRITE SetEnumerated)
    Q_PROPERTY(QString EditMask READ EditMask WRITE SetEditMask)
    Q_PROPERTY(QStringList Values READ Values WRITE SetValues)

public:
    explicit TKXField(platform::TCollection *collection);
    ~TKXField() override;

    /// The field identifier, TABLE->COLUMN.
    const QString &Name() const;
    void SetName(const QString &value);
    const QString &DisplayLabel() const;
    void SetDisplayLabel(const QString &value);
    /// 0: no limit on typed values.
    int MaxLength() const;
    void SetMaxLength(int value);
    /// True: the value editor offers Values as a pick list.
    bool Enumerated() const;
    void SetEnumerated(bool value);
    const QString &EditMask() const;
    void SetEditMask(const QString &value);
    const QStringList &Values() const;
    void SetValues(const QStringList &value);

    void Assign(const platform::TPersistent &source) override;
    const char *ClassName() const noexcept override { return "TKXField"; }
    const QMetaObject *MetaObject() const override { return &staticMetaObject; }

private:
    struct Private;
    std::unique_ptr<Private> d;
};

class KORVEXCORE_EXPORT TKXFields : public TKXTypedCollection<TKXField>
{
public:
    TKXFields();
    ~TKXFields() override;

    /// Position of the first item whose Name (DisplayLabel) equals the argument exactly, or -1.
    int IndexOfName(const QString &name) const;
    int IndexOfName(QStringView name) const;
    int IndexOfDisplayLabel(const QString &displayLabel) const;
    /// Why the fields cannot be offered to an end user: two of them share a display label,
    /// so a row could not show which of them it means. The text names both fields; empty
    /// when every field has a label of its own or none.
    QString DuplicateDisplayLabel() const;

    const char *ClassName() const noexcept override { return "TKXFields"; }

private:
    // Reserved for what later versions keep; allocated once they need it.
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace korvex

Q_DECLARE_METATYPE(korvex::TKXFields *)

namespace korvex {

/// The table part of a field identifier: the text before the first "->" (empty without one).
KORVEXCORE_EXPORT QString TableOfField(const QString &identifier);

} // namespace korvex
