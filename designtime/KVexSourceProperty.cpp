/*
 * Presents a reference to a TKorvex component as text. The candidates are the siblings of the
 * edited combo box; a reference is shown by its name, and a typed name is looked up among the same
 * candidates to get the pointer to store.
 */
#include "KVexSourceProperty.h"

#include "core/Korvex.h"
#include "rtl/StringUtils.h"

#include <QCoreApplication>

namespace {

// The texts of this file, translated in the context "KVexSourceProperty".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KVexSourceProperty)
};

} // namespace

namespace korvex {

// Uses the first edited component only, and the direct children of its parent, not deeper ones.
// Without a component or a parent the list is empty, and then no name can match.
QObjectList TKXKVexSourceProperty::OwnersComponents() const
{
    const QObject *comboBox = GetComponent(0);
    const QObject *owner = comboBox ? comboBox->parent() : nullptr;
    return owner ? owner->children() : QObjectList();
}

void TKXKVexSourceProperty::GetValueList(QStringList &list)
{
    for (QObject *component : OwnersComponents()) {
        if (qobject_cast<TKorvex *>(component))
            list << component->objectName();
    }
}

QString TKXKVexSourceProperty::GetValue() const
{
    const auto *source = qvariant_cast<TKorvex *>(GetOrdValue());
    return source ? source->Name() : QString();
}

void TKXKVexSourceProperty::SetValue(const QString &value)
{
    // Empty clears, even should a component of the form have no name.
    if (value.isEmpty()) {
        SetOrdValue(QVariant::fromValue<TKorvex *>(nullptr));
        return;
    }
    // Both sides are upper-cased, so "korvex1" finds "Korvex1"; of names differing in case alone
    // the first child wins.
    const QString wanted = platform::AnsiUpperCase(value);
    for (QObject *component : OwnersComponents()) {
        auto *korvex = qobject_cast<TKorvex *>(component);
        if (korvex && platform::AnsiUpperCase(korvex->Name()) == wanted) {
            SetOrdValue(QVariant::fromValue(korvex));
            return;
        }
    }
    throw EInvalidKXComp(TTexts::tr("This is not a valid TKorvex component"));
}

} // namespace korvex
