#pragma once

#include "core/KXCollection.h"

#include <QString>
#include <QStringList>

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

    /// The field identifier, TABLE->COLUMN.
    const QString &Name() const { return FName; }
    void SetName(const QString &value) { FName = value; }
    const QString &DisplayLabel() const { return FDisplayLabel; }
    void SetDisplayLabel(const QString &value) { FDisplayLabel = value; }
    /// 0: no limit on typed values.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value) { FMaxLength = value; }
    /// True: the value editor offers Values as a pick list.
    bool Enumerated() const { return FEnumerated; }
    void SetEnumerated(bool value) { FEnumerated = value; }
    const QString &EditMask() const { return FEditMask; }
    void SetEditMask(const QString &value) { FEditMask = value; }
    const QStringList &Values() const { return FValues; }
    void SetValues(const QStringList &value) { FValues = value; }

    void Assign(const platform::TPersistent &source) override;
    const char *ClassName() const noexcept override { return "TKXField"; }
    const QMetaObject *MetaObject() const override { return &staticMetaObject; }

private:
    QString FName;
    QString FDisplayLabel;
    QString FEditMask;
    bool FEnumerated = false;
    QStringList FValues;
    int FMaxLength = 0;
};

class KORVEXCORE_EXPORT TKXFields : public TKXTypedCollection<TKXField>
{
public:
    TKXFields();

    /// Position of the first item whose Name (DisplayLabel) equals the argument exactly, or -1.
    int IndexOfName(const QString &name) const;
    int IndexOfName(QStringView name) const;
    int IndexOfDisplayLabel(const QString &displayLabel) const;
    /// Why the fields cannot be offered to an end user: two of them share a display label,
    /// so a row could not show which of them it means. The text names both fields; empty
    /// when every field has a label of its own or none.
    QString DuplicateDisplayLabel() const;

    const char *ClassName() const noexcept override { return "TKXFields"; }
};

} // namespace korvex

Q_DECLARE_METATYPE(korvex::TKXFields *)

namespace korvex {

/// The table part of a field identifier: the text before the first "->" (empty without one).
KORVEXCORE_EXPORT QString TableOfField(const QString &identifier);

} // namespace korvex
