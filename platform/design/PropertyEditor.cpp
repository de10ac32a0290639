/*
 * Supplies the default behaviour of a property editor: it reads a property through Qt's metadata,
 * turns it into text, and parses typed text back. Reading goes through GetOrdValue, which looks at
 * the first component, while writing goes through SetOrdValue, which stores the value in the whole
 * selection and then tells the designer. The type of the property decides how GetValue, GetValues
 * and SetValue treat it, so these three have to agree on the texts they use. Text that does not
 * fit the type raises EInvalidOperation before anything is written.
 */
#include "design/PropertyEditor.h"

#include "rtl/Exception.h"

#include <QCoreApplication>
#include <QMetaEnum>

namespace {

// The texts of this file, translated in the context "PropertyEditor".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(PropertyEditor)
};

} // namespace

namespace korvex::platform {

namespace {

bool IsBoolean(const QMetaProperty &property)
{
    return property.metaType() == QMetaType::fromType<bool>();
}

bool IsInteger(const QMetaProperty &property)
{
    // Enumerations are ruled out first, so that they go by their key names and not as numbers.
    const int id = property.metaType().id();
    return !property.isEnumType()
        && (id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong);
}

// "korvex::TKXFields*" -> "TKXFields"
QString PlainTypeName(const QMetaProperty &property)
{
    // Cuts a type name down to its last part. Without a colon lastIndexOf gives -1, so mid starts
    // at 0 and keeps the whole name. QStringList is the one type shown under another name,
    // TStrings.
    QString name = QString::fromLatin1(property.typeName());
    name.remove(u'*');
    name = name.mid(name.lastIndexOf(u':') + 1).trimmed();
    if (name == QLatin1String("QStringList"))
        return QStringLiteral("TStrings");
    return name;
}

[[noreturn]] void InvalidValue(const QString &value)
{
    throw EInvalidOperation(TTexts::tr("Invalid property value: '%1'").arg(value));
}

} // namespace

TDesigner::~TDesigner() = default;

TPropertyEditor::TPropertyEditor(TDesigner *designer, QList<QObject *> components,
                                 QMetaProperty property)
    : FDesigner(designer)
    , FProperty(property)
{
    // Held through QPointer, so a component destroyed while the editor is open reads as null from
    // GetComponent instead of dangling.
    for (QObject *component : components)
        FComponents << QPointer<QObject>(component);
}

TPropertyEditor::~TPropertyEditor() = default;

void TPropertyEditor::Activate() {}

bool TPropertyEditor::AllEqual() const
{
    // Compares from index 1 against the first value, so a single component counts as equal. A
    // later component that has been destroyed makes the answer false.
    const QVariant first = GetOrdValue();
    for (int i = 1; i < PropCount(); ++i) {
        const QObject *component = GetComponent(i);
        if (!component || FProperty.read(component) != first)
            return false;
    }
    return true;
}

bool TPropertyEditor::AutoFill() const
{
    return true;
}

void TPropertyEditor::Edit() {}

TPropertyAttributes TPropertyEditor::GetAttributes() const
{
    TPropertyAttributes attributes = paMultiSelect;
    // Booleans and enumerations get the drop-down, since these are the types GetValues has values
    // for.
    if (IsBoolean(FProperty) || FProperty.isEnumType())
        attributes |= paValueList | paSortList;
    if (!FProperty.isWritable())
        attributes |= paReadOnly;
    return attributes;
}

int TPropertyEditor::GetEditLimit() const
{
    return 255;
}

QString TPropertyEditor::GetName() const
{
    return QString::fromLatin1(FProperty.name());
}

QString TPropertyEditor::GetValue() const
{
    // Texts for booleans, enumerations, integers and strings are ones that SetValue can parse
    // again. An object pointer shows the object's name, or nothing when null. Other types show
    // their type name in brackets, a string list for example as "(TStrings)".
    const QVariant value = GetOrdValue();
    if (IsBoolean(FProperty))
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (FProperty.isEnumType())
        return QString::fromLatin1(FProperty.enumerator().valueToKey(value.toInt()));
    if (IsInteger(FProperty) || FProperty.metaType() == QMetaType::fromType<QString>())
        return value.toString();
    if (FProperty.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject *object = value.value<QObject *>();
        return object ? object->objectName() : QString();
    }
    return QStringLiteral("(%1)").arg(PropertyTypeName());
}

QString TPropertyEditor::PropertyTypeName() const
{
    return PlainTypeName(FProperty);
}

void TPropertyEditor::GetValues(const std::function<void(const QString &)> &proc)
{
    if (IsBoolean(FProperty)) {
        proc(QStringLiteral("False"));
        proc(QStringLiteral("True"));
    } else if (FProperty.isEnumType()) {
        const QMetaEnum enumerator = FProperty.enumerator();
        for (int i = 0; i < enumerator.keyCount(); ++i)
            proc(QString::fromLatin1(enumerator.key(i)));
    }
}

void TPropertyEditor::Initialize() {}

void TPropertyEditor::SetValue(const QString &value)
{
    // "TRUE" and "true" both set a boolean, whereas an enumeration key must match in letter case,
    // because keyToValue compares exactly. An enumeration is passed on as its number, which the
    // property's writer converts to the enumeration type.
    if (IsBoolean(FProperty)) {
        if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            SetOrdValue(true);
        else if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            SetOrdValue(false);
        else
            InvalidValue(value);
    } else if (FProperty.isEnumType()) {
        bool ok = false;
        const int ordinal = FProperty.enumerator().keyToValue(value.trimmed().toLatin1(), &ok);
        if (!ok)
            InvalidValue(value);
        SetOrdValue(ordinal);
    } else if (IsInteger(FProperty)) {
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        if (!ok)
            InvalidValue(value);
        SetOrdValue(number);
    } else if (FProperty.metaType() == QMetaType::fromType<QString>()) {
        SetOrdValue(value);
    } else {
        throw EInvalidOperation(TTexts::tr("The property %1 cannot be typed").arg(GetName()));
    }
}

QObject *TPropertyEditor::GetComponent(int index) const
{
    if (index < 0 || index >= PropCount())
        return nullptr;
    return FComponents.at(index).data();
}

QVariant TPropertyEditor::GetOrdValue() const
{
    // Gives an invalid QVariant when nothing is selected or the first component has been
    // destroyed.
    const QObject *component = GetComponent(0);
    return component ? FProperty.read(component) : QVariant();
}

void TPropertyEditor::SetOrdValue(const QVariant &value)
{
    // Destroyed components are skipped. A refused write throws at once, so Modified is reached
    // when the writes have succeeded.
    for (const QPointer<QObject> &component : FComponents) {
        if (component && !FProperty.write(component, value)) {
            throw EInvalidOperation(TTexts::tr("The property %1 of %2 cannot be written")
                                        .arg(GetName(), component->objectName()));
        }
    }
    Modified();
}

QString TPropertyEditor::GetStrValue() const
{
    return GetOrdValue().toString();
}

void TPropertyEditor::SetStrValue(const QString &value)
{
    SetOrdValue(value);
}

void TPropertyEditor::Modified()
{
    if (FDesigner)
        FDesigner->Modified();
}

TPropertyAttributes TStringProperty::GetAttributes() const
{
    return paMultiSelect;
}

QString TStringProperty::GetValue() const
{
    return GetStrValue();
}

void TStringProperty::SetValue(const QString &value)
{
    // Hands the text on without the type checks of the base SetValue, leaving any conversion to
    // the property's own type to QMetaProperty::write.
    SetStrValue(value);
}

} // namespace korvex::platform
