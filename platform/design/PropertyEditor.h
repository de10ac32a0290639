#pragma once

#include "korvexdesigner_export.h"

#include <QList>
#include <QMetaProperty>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// The form designer's property editors: how a published property of the selected components
// is shown, typed, picked from a list or edited in a dialog.
namespace korvex::platform {

enum TPropertyAttribute : unsigned {
    paValueList = 0x1,     // a drop-down of values (GetValues)
    paMultiSelect = 0x2,   // editable while several components are selected
    paSortList = 0x4,      // the drop-down is sorted
    paDialog = 0x8,        // an ellipsis button calls Edit
    paReadOnly = 0x10,     // the value cannot be typed
};
using TPropertyAttributes = unsigned;

/// What the designer offers its property editors.
class KORVEXDESIGNER_EXPORT TDesigner
{
public:
    virtual ~TDesigner();
    /// The form has changed (it asks before closing unsaved).
    virtual void Modified() = 0;
};

/// Edits one published property of one or several components of the same class.
class KORVEXDESIGNER_EXPORT TPropertyEditor
{
public:
    TPropertyEditor(TDesigner *designer, QList<QObject *> components, QMetaProperty property);
    virtual ~TPropertyEditor();
    TPropertyEditor(const TPropertyEditor &) = delete;
    TPropertyEditor &operator=(const TPropertyEditor &) = delete;

    /// The designer's slots, in this order.
    virtual void Activate();
    /// True when every edited component holds the first one's value.
    virtual bool AllEqual() const;
    virtual bool AutoFill() const;
    /// Opens the editor's dialog (dialog editors); nothing by default.
    virtual void Edit();
    virtual TPropertyAttributes GetAttributes() const;
    virtual int GetEditLimit() const;
    virtual QString GetName() const;
    /// The value as the designer shows it (of the first component).
    virtual QString GetValue() const;
    /// Calls proc once per value of the drop-down.
    virtual void GetValues(const std::function<void(const QString &)> &proc);
    virtual void Initialize();
    /// Writes a typed value into every edited component.
    virtual void SetValue(const QString &value);

    int PropCount() const { return int(FComponents.size()); }
    /// The edited component at index (0 = the first selected); nullptr outside the range or
    /// when it has been destroyed.
    QObject *GetComponent(int index) const;
    QMetaProperty Property() const { return FProperty; }
    /// The property's type as the platform names it: "TKXFields", "TStrings", "TKorvex".
    QString PropertyTypeName() const;
    TDesigner *Designer() const { return FDesigner; }

    /// Reads the first component's value; writes value through the property's writer into
    /// every edited component, then tells the designer.
    QVariant GetOrdValue() const;
    void SetOrdValue(const QVariant &value);
    QString GetStrValue() const;
    void SetStrValue(const QString &value);
    /// Tells the designer that the form changed.
    void Modified();

private:
    TDesigner *FDesigner;
    QList<QPointer<QObject>> FComponents;
    QMetaProperty FProperty;
};

/// Strings: shown and written unchanged.
class KORVEXDESIGNER_EXPORT TStringProperty : public TPropertyEditor
{
public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() const override;
    QString GetValue() const override;
    void SetValue(const QString &value) override;
};

} // namespace korvex::platform
