#pragma once

#include "korvexdt_export.h"

#include "design/PropertyEditor.h"

#include <QStringList>

// The base property editors of the design-time editors; other packages may derive from them.
namespace korvex {

/// A string property whose value is typed or picked from a sorted drop-down, also for several
/// selected components at once.
class KORVEXDT_EXPORT TKXDropDownStringProperty : public platform::TStringProperty
{
public:
    using TStringProperty::TStringProperty;
    platform::TPropertyAttributes GetAttributes() const override;
    void GetValues(const std::function<void(const QString &)> &proc) override;

protected:
    /// Adds the values to offer.
    virtual void GetValueList(QStringList &list) = 0;
};

/// TKorvex.DatabaseName: the database names the session knows.
class KORVEXDT_EXPORT TKXDatabaseNameProperty : public TKXDropDownStringProperty
{
public:
    using TKXDropDownStringProperty::TKXDropDownStringProperty;

protected:
    void GetValueList(QStringList &list) override;
};

/// A property edited in a dialog of its own: an ellipsis button, no typing, the value shown
/// as the property's type in parentheses.
class KORVEXDT_EXPORT TKXDialogProperty : public platform::TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    platform::TPropertyAttributes GetAttributes() const override;
    QString GetValue() const override;
};

} // namespace korvex
