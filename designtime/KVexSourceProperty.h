#pragma once

#include "korvexdt_export.h"

#include "KorvexEditors.h"

namespace korvex {

// TKXComboBox.KVexSource: one of the TKorvex components of the combo box's form, picked or
// typed by name.
class KORVEXDT_EXPORT TKXKVexSourceProperty : public TKXDropDownStringProperty
{
public:
    using TKXDropDownStringProperty::TKXDropDownStringProperty;

    // The referenced component's Name; empty without one.
    QString GetValue() const override;
    // The TKorvex of the form named value, letter case ignored, becomes the source of every
    // edited combo box; an empty value clears it. Any other name raises EInvalidKXComp and
    // keeps the old source.
    void SetValue(const QString &value) override;

protected:
    // The TKorvex components of the combo box's owner, in the owner's order.
    void GetValueList(QStringList &list) override;

private:
    QObjectList OwnersComponents() const;
};

} // namespace korvex
