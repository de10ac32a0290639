/*
 * Turns a form, a QObject whose children are its components, into JSON text and back, driven by
 * Qt's property metadata. Writing first checks the children's classes and names, then stores the
 * values that differ from their defaults, with references as component names. Reading parses the
 * text, creates the components, applies plain values and collections, and applies references last.
 * Both directions ask KindOf how a property is stored, so a new kind of value starts there.
 * Problems found on the way leave as EFormFileError, with a message that starts with their place.
 * During a read the new components are listed in tLoading, which IsLoading consults.
 */
#include "form/FormFile.h"

#include "rtl/Collection.h"
#include "rtl/FileUtils.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSet>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The texts of this file, translated in the context "FormFile".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(FormFile)
};

} // namespace

namespace korvex::platform {

namespace {

using Json = nlohmann::ordered_json;

// The fixed keys of the format; "Name" serves the form and its components alike. Saved files hold
// these texts, so a changed key makes them unreadable.
const char kClassKey[] = "Class";
const char kNameKey[] = "Name";
const char kComponentsKey[] = "Components";

QHash<QString, TFormClasses::Factory> &Registry()
{
    // A local static is built on first use, so a class can be registered from a static initializer
    // of another file, whatever the order in which the files are initialized.
    static QHash<QString, TFormClasses::Factory> registry;
    return registry;
}

// Kept per thread: a component counts as loading on the thread that reads its form, and IsLoading
// called on another thread says false.
thread_local QSet<const QObject *> tLoading;

// Marks components as loading for the lifetime of the guard, also when loading fails.
class TLoadingGuard
{
public:
    TLoadingGuard() = default;
    // A copy would remove the same components from tLoading when it is destroyed, while the
    // original still counts them as loading.
    TLoadingGuard(const TLoadingGuard &) = delete;
    TLoadingGuard &operator=(const TLoadingGuard &) = delete;
    ~TLoadingGuard()
    {
        // Removes just the components this guard added, so a form read from within another read
        // leaves the outer one's entries in place.
        for (const QObject *object : std::as_const(FObjects))
            tLoading.remove(object);
    }

    void Add(const QObject *object)
    {
        tLoading.insert(object);
        FObjects.append(object);
    }

private:
    QList<const QObject *> FObjects;
};

QString UnqualifiedName(const char *qualified)
{
    const QString name = QString::fromLatin1(qualified);
    // "korvex::TKorvex" gives "TKorvex". Without a colon lastIndexOf gives -1 and the whole name
    // is kept. Files and the registry use this short form, so two classes that differ in namespace
    // alone share one name.
    return name.mid(name.lastIndexOf(u':') + 1);
}

QString FromJson(const Json &text)
{
    return QString::fromStdString(text.get<std::string>());
}

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// Where a value lies: the file (or form), the component and the property. Every error
// message starts with it.
struct TPlace
{
    QString Source;
    QString Component;
    QString Property;

    // Drops the property, since a property belongs to the component named before it. The derived
    // places are copies, so the original can be reused for the next component or property.
    TPlace WithComponent(const QString &component) const { return {Source, component, {}}; }
    TPlace WithProperty(const QString &property) const { return {Source, Component, property}; }

    [[noreturn]] void Fail(const QString &what) const
    {
        // Builds for example: main.form: component "Query", property "Fields[1].Name": expected a
        // string, got number. Parts that are empty are left out, so an error of the form itself
        // shows the source alone.
        QString where = Source;
        if (!Component.isEmpty())
            where += QStringLiteral(": ") + Component;
        if (!Property.isEmpty())
            where += TTexts::tr(", property ") + Quoted(Property);
        throw EFormFileError(where + QStringLiteral(": ") + what);
    }
};

QString ComponentLabel(const QString &name, qsizetype position)
{
    // Positions are counted from 0 in the code and from 1 in the message, so the first unnamed
    // component is "component #1". Array indexes in property paths stay 0-based.
    return name.isEmpty() ? TTexts::tr("component #%1").arg(position + 1)
                          : TTexts::tr("component ") + Quoted(name);
}

QString TypeOf(const Json &value)
{
    return QString::fromLatin1(value.type_name());
}

// The ways a property can be stored. StoreValue and LoadValue handle the plain kinds; Collection
// and Reference need the component or the whole form and are handled by WriteComponent, LoadValues
// and LoadReferences. Within an item or a gadget those two kinds end in the default branches,
// which fail.
enum class TKind {
    String,
    StringList,
    Bool,
    Int,
    Enum,
    Collection,
    Reference,
    Gadget,
    Text,
    Unsupported
};

TKind KindOf(const QMetaProperty &property)
{
    // The order of the tests matters: the exact types come first and the broad conversion test
    // last. An int also converts to text and back, so tested earlier it would become Text and be
    // stored as a string instead of a number.
    if (property.isEnumType())
        return TKind::Enum;
    const QMetaType type = property.metaType();
    switch (type.id()) {
    case QMetaType::QString:
        return TKind::String;
    case QMetaType::QStringList:
        return TKind::StringList;
    case QMetaType::Bool:
        return TKind::Bool;
    case QMetaType::Int:
        return TKind::Int;
    default:
        break;
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return TKind::Reference;
    // Asks for a conversion to TCollection * and not for the type itself, so a property declared
    // with a derived collection type qualifies once that conversion is known to Qt.
    if (QMetaType::canConvert(type, QMetaType::fromType<TCollection *>()))
        return TKind::Collection;
    if (type.flags().testFlag(QMetaType::IsGadget) && type.metaObject())
        return TKind::Gadget;
    const QMetaType text = QMetaType::fromType<QString>();
    // Both directions are required, since a value that can be written but not read back would be
    // lost. A double passes the test, so 1.5 is stored as the string "1.5".
    if (QMetaType::canConvert(type, text) && QMetaType::canConvert(text, type))
        return TKind::Text;
    return TKind::Unsupported;
}

// A component's "stored when" rule beyond its value: a method Is<Property>Stored() that
// returns false keeps the property out of the file.
bool StoredByRule(const QObject &component, const QMetaProperty &property)
{
    const QMetaObject *meta = component.metaObject();
    // For a property Title this looks up "IsTitleStored()". The method must be visible to Qt's
    // metadata, as a slot or Q_INVOKABLE, or the lookup fails and the property is treated as
    // stored.
    const QByteArray signature = "Is" + QByteArray(property.name()) + "Stored()";
    const int index = meta->indexOfMethod(signature.constData());
    if (index < 0)
        return true;
    // Starts as true, so a call that does not go through keeps the property in the file.
    bool stored = true;
    meta->method(index).invoke(const_cast<QObject *>(&component), Qt::DirectConnection,
                               Q_RETURN_ARG(bool, stored));
    return stored;
}

// The properties a class itself declares that a form file holds, in declaration order.
// Collections are filled through their getter; everything else needs a writer to be
// restored, so read-only values are not streamed.
QList<QMetaProperty> StreamedProperties(const QMetaObject *meta)
{
    QList<QMetaProperty> result;
    // Starting at propertyOffset leaves out what the base classes declare, QObject's objectName
    // among them; the name has its own key instead. A subclass that wants an inherited property in
    // the file has to declare it again.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable() || !property.isStored())
            continue;
        // Writing and reading share this list, so a property dropped here is also rejected as
        // unknown when a file names it.
        if (KindOf(property) != TKind::Collection && !property.isWritable())
            continue;
        result.append(property);
    }
    return result;
}

std::optional<QMetaProperty> FindProperty(const QList<QMetaProperty> &properties,
                                          const std::string &name)
{
    for (const QMetaProperty &property : properties) {
        if (name == property.name())
            return property;
    }
    return std::nullopt;
}

QString ClassDefault(const QMetaObject *meta, const QMetaProperty &property)
{
    // The default of a property MaxLength is the class info "korvex.default.MaxLength". It must
    // match what the constructor sets: a value equal to it is left out of the file, and reading
    // leaves properties that are not in the file untouched.
    const QByteArray key = QByteArrayLiteral("korvex.default.") + property.name();
    const int index = meta->indexOfClassInfo(key.constData());
    return index < 0 ? QString() : QString::fromUtf8(meta->classInfo(index).value());
}

bool DefaultBool(const QMetaObject *meta, const QMetaProperty &property)
{
    const QString text = ClassDefault(meta, property);
    // Anything but "true" or "1" counts as false, a missing default included.
    return text == u"true" || text == u"1";
}

int DefaultInt(const QMetaObject *meta, const QMetaProperty &property)
{
    // A missing default gives an empty text, which toInt turns into 0.
    return ClassDefault(meta, property).toInt();
}

int DefaultEnum(const QMetaObject *meta, const QMetaProperty &property)
{
    const QString text = ClassDefault(meta, property);
    // Without a declared default the number 0 is the default, whether or not the enumeration has a
    // key for it.
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const QMetaEnum enumerator = property.enumerator();
    const int value = enumerator.isFlag() ? enumerator.keysToValue(text.toLatin1().constData(), &ok)
                                          : enumerator.keyToValue(text.toLatin1().constData(), &ok);
    // The default may be a key name or a number: "2" is no key, so the lookup fails and toInt
    // gives 2.
    return ok ? value : text.toInt();
}

int EnumValue(const QVariant &value)
{
    bool ok = false;
    const int result = value.toInt(&ok);
    // Some enumeration types have no conversion to int registered with QVariant. When such a value
    // is as large as an int, its bytes are read directly.
    if (!ok && value.metaType().sizeOf() == int(sizeof(int)))
        return *static_cast<const int *>(value.constData());
    return result;
}

QString EnumName(const QMetaEnum &enumerator, int value)
{
    // A flag value may combine several keys, which valueToKeys joins with "|". For a plain
    // enumeration a value without a key gives an empty name, which StoreValue reports.
    if (enumerator.isFlag())
        return QString::fromLatin1(enumerator.valueToKeys(value));
    return QString::fromLatin1(enumerator.valueToKey(value));
}

Json ToJson(const QString &text, const TPlace &place)
{
    // Encodes and decodes once and compares, so a text that would change on its way through the
    // file is refused when it is written.
    const QByteArray utf8 = text.toUtf8();
    // Unpaired surrogates would come back as replacement characters.
    if (QString::fromUtf8(utf8) != text)
        place.Fail(TTexts::tr("the text is not valid Unicode"));
    return utf8.toStdString();
}

TPlace SubPlace(const TPlace &place, const QString &name)
{
    // Extends the property path with a dot: "Fields[1]" and "Name" become "Fields[1].Name".
    return place.WithProperty(place.Property + u'.' + name);
}

TPlace SubPlace(const TPlace &place, const char *name)
{
    return SubPlace(place, QLatin1String(name));
}

// An item or a gadget value stored as an object names only properties its class has.
void CheckPartKeys(const Json &object, const QList<QMetaProperty> &properties,
                   const QString &className, const TPlace &place)
{
    // Reading looks keys up by property name, so without this check a misspelt key would be
    // ignored and its value silently dropped.
    for (const auto &[key, value] : object.items()) {
        if (!FindProperty(properties, key))
            SubPlace(place, QString::fromStdString(key))
                .Fail(TTexts::tr("%1 has no such property").arg(className));
    }
}

// The stored form of a plain value, or nothing when the value is the class's default.
std::optional<Json> StoreValue(const QMetaObject *meta, const QMetaProperty &property,
                               const QVariant &value, const TPlace &place)
{
    switch (KindOf(property)) {
    case TKind::Gadget: {
        // An object of the value's own properties, under the same rules; left out when none
        // of them is stored.
        const QMetaObject *gadget = property.metaType().metaObject();
        Json object = Json::object();
        // Recursion stores nested gadgets as nested objects. The defaults of the parts come from
        // the gadget's own class info, not from the component that holds the value.
        for (const QMetaProperty &part : StreamedProperties(gadget)) {
            const TPlace at = SubPlace(place, part.name());
            if (auto stored = StoreValue(gadget, part, part.readOnGadget(value.constData()), at))
                object[part.name()] = std::move(*stored);
        }
        // A gadget whose parts all have their defaults leaves no trace in the file, and reading
        // then keeps what the component's constructor set.
        if (object.empty())
            return std::nullopt;
        return object;
    }
    case TKind::Text: {
        // The default here is a default-constructed value of the type, not a class info: a double
        // of 0 is left out.
        if (value == QVariant(property.metaType()))
            return std::nullopt;
        const QString text = value.toString();
        // An empty text is refused because LoadValue does not accept one for this kind, so the
        // file could not be read again.
        if (text.isEmpty())
            place.Fail(TTexts::tr("the value cannot be written as text"));
        return ToJson(text, place);
    }
    case TKind::String: {
        const QString text = value.toString();
        // An empty string counts as the default, without a look at the class info. An empty string
        // list is treated alike.
        if (text.isEmpty())
            return std::nullopt;
        return ToJson(text, place);
    }
    case TKind::StringList: {
        const QStringList lines = value.toStringList();
        if (lines.isEmpty())
            return std::nullopt;
        Json array = Json::array();
        for (const QString &line : lines)
            array.push_back(ToJson(line, place));
        return array;
    }
    case TKind::Bool: {
        const bool flag = value.toBool();
        if (flag == DefaultBool(meta, property))
            return std::nullopt;
        return Json(flag);
    }
    case TKind::Int: {
        const int number = value.toInt();
        if (number == DefaultInt(meta, property))
            return std::nullopt;
        return Json(number);
    }
    case TKind::Enum: {
        const int number = EnumValue(value);
        // Compared as numbers before the name is looked up, so a default value needs no key of its
        // own.
        if (number == DefaultEnum(meta, property))
            return std::nullopt;
        const QString name = EnumName(property.enumerator(), number);
        // Reached for a number that matches no key, for example 7 in an enumeration whose keys
        // stand for 0 to 2. Storing the bare number would not help, as LoadValue expects a name.
        if (name.isEmpty()) {
            place.Fail(TTexts::tr("the value %1 has no name in %2")
                           .arg(number)
                           .arg(QString::fromLatin1(property.enumerator().enumName())));
        }
        return ToJson(name, place);
    }
    default:
        place.Fail(TTexts::tr("a value of type %1 cannot be stored")
                       .arg(QString::fromLatin1(property.typeName())));
    }
}

// The value a stored plain property gives, ready for the property's writer.
QVariant LoadValue(const QMetaProperty &property, const Json &json, const TPlace &place)
{
    // Ends in Fail, which throws, so the code after a call to it can rely on the type that was
    // checked.
    const auto expected = [&](const QString &what) {
        place.Fail(TTexts::tr("expected %1, got %2").arg(what, TypeOf(json)));
    };
    switch (KindOf(property)) {
    case TKind::String:
        if (!json.is_string())
            expected(TTexts::tr("a string"));
        return FromJson(json);
    case TKind::StringList: {
        if (!json.is_array())
            expected(TTexts::tr("an array of strings"));
        QStringList lines;
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_string()) {
                place.Fail(TTexts::tr("expected an array of strings, item %1 is %2")
                               .arg(i)
                               .arg(TypeOf(json[i])));
            }
            lines.append(FromJson(json[i]));
        }
        return lines;
    }
    case TKind::Bool:
        if (!json.is_boolean())
            expected(TTexts::tr("a boolean"));
        return json.get<bool>();
    case TKind::Int: {
        // The JSON library keeps 5 and 5.0 apart: the second is a floating-point number and is
        // refused with "a whole number".
        if (!json.is_number_integer())
            expected(json.is_number() ? TTexts::tr("a whole number")
                                      : TTexts::tr("a number"));
        constexpr auto low = std::numeric_limits<int>::min();
        constexpr auto high = std::numeric_limits<int>::max();
        // The parser holds numbers without a minus sign as unsigned and negative ones as signed,
        // so one bound is enough for each. 3000000000 exceeds 2147483647 and -3000000000 lies
        // below -2147483648; both are refused instead of being cut down by get<int>.
        if (json.is_number_unsigned() ? json.get<std::uint64_t>() > std::uint64_t(high)
                                      : json.get<std::int64_t>() < low) {
            place.Fail(TTexts::tr("%1 is outside the range of a 32-bit integer")
                           .arg(QString::fromStdString(json.dump())));
        }
        return json.get<int>();
    }
    case TKind::Enum: {
        const QMetaEnum enumerator = property.enumerator();
        if (!json.is_string())
            expected(TTexts::tr("a name of %1").arg(QLatin1String(enumerator.enumName())));
        const QString name = FromJson(json);
        const QByteArray latin1 = name.toLatin1();
        bool ok = false;
        // Qt's lookup is more lenient than the format, accepting a key with its scope in front,
        // for example. Turning the number back into a name and comparing it with the text leaves
        // one spelling for a value.
        const int number = enumerator.isFlag() ? enumerator.keysToValue(latin1.constData(), &ok)
                                               : enumerator.keyToValue(latin1.constData(), &ok);
        // Only the plain names are accepted, as written.
        if (!ok || EnumName(enumerator, number) != name) {
            place.Fail(TTexts::tr("%1 is not a value of %2")
                           .arg(Quoted(name), QString::fromLatin1(enumerator.enumName())));
        }
        // Holds an int until convert turns it into the enumeration's own type, the one the
        // property's writer takes.
        QVariant value(number);
        if (!value.convert(property.metaType()))
            place.Fail(TTexts::tr("the value cannot be converted to %1")
                           .arg(QString::fromLatin1(property.typeName())));
        return value;
    }
    case TKind::Gadget: {
        const QMetaObject *gadget = property.metaType().metaObject();
        if (!json.is_object())
            expected(TTexts::tr("an object"));
        const QList<QMetaProperty> parts = StreamedProperties(gadget);
        // Keys are checked before any part is loaded, so an unknown key is reported ahead of a
        // wrong value.
        CheckPartKeys(json, parts, UnqualifiedName(gadget->className()), place);
        // What the file leaves out keeps the value's own default.
        QVariant value(property.metaType());
        for (const QMetaProperty &part : parts) {
            const auto found = json.find(part.name());
            if (found == json.end())
                continue;
            const TPlace at = SubPlace(place, part.name());
            const QVariant partValue = LoadValue(part, *found, at);
            // Writes into the variant's own storage, so value has to be of the gadget type
            // already, as the construction above ensures.
            if (!part.writeOnGadget(value.data(), partValue))
                at.Fail(TTexts::tr("the value cannot be written"));
        }
        return value;
    }
    case TKind::Text: {
        if (!json.is_string())
            expected(TTexts::tr("a string"));
        const QString text = FromJson(json);
        QVariant value(text);
        // An empty text is refused even where the type would convert it. This matches StoreValue,
        // which does not write one.
        if (text.isEmpty() || !value.convert(property.metaType())) {
            place.Fail(TTexts::tr("%1 is not a value of type %2")
                           .arg(Quoted(text), QString::fromLatin1(property.typeName())));
        }
        return value;
    }
    default:
        place.Fail(TTexts::tr("a value of type %1 cannot be loaded")
                       .arg(QString::fromLatin1(property.typeName())));
    }
}

TCollection *CollectionOf(const QMetaProperty &property, const QObject *component)
{
    return property.read(component).value<TCollection *>();
}

// Runs a writer; a failure of the writer itself is reported at the place.
template<class F>
void Apply(const TPlace &place, F write)
{
    // There are two ways to fail: the writer returns false, or it throws an Exception. Both end as
    // an error at the place.
    bool written = false;
    try {
        written = write();
    } catch (const EFormFileError &) {
        // Has to come before the handler for Exception: such an error already carries its place,
        // and going through Fail again would put a second place in front of the message.
        throw;
    } catch (const Exception &e) {
        place.Fail(e.Message());
    }
    if (!written)
        place.Fail(TTexts::tr("the value cannot be written"));
}

// --- writing ---

Json WriteItem(const TCollectionItem &item, const TPlace &place)
{
    // Uses the item's own metadata, so an item of a derived class is written with the properties
    // that class declares.
    const QMetaObject *meta = item.MetaObject();
    Json json = Json::object();
    for (const QMetaProperty &property : StreamedProperties(meta)) {
        const TPlace at =
            place.WithProperty(place.Property + u'.' + QLatin1String(property.name()));
        // Items are gadgets whose address is the item's (single inheritance).
        if (auto stored = StoreValue(meta, property, property.readOnGadget(&item), at))
            json[property.name()] = std::move(*stored);
    }
    return json;
}

Json WriteComponent(const QObject &component, const QHash<const QObject *, QString> &names,
                    const TPlace &place)
{
    const QMetaObject *meta = component.metaObject();
    Json json = Json::object();
    // These two keys are written first, and the ordered JSON type keeps them at the top of the
    // object.
    json[kClassKey] = UnqualifiedName(meta->className()).toStdString();
    json[kNameKey] = ToJson(component.objectName(), place);
    for (const QMetaProperty &property : StreamedProperties(meta)) {
        const TPlace at = place.WithProperty(QLatin1String(property.name()));
        // Asked before the value is read, so a property its component rules out is not checked for
        // being storable either.
        if (!StoredByRule(component, property))
            continue;
        switch (KindOf(property)) {
        case TKind::Collection: {
            const TCollection *collection = CollectionOf(property, &component);
            // A missing and an empty collection are both left out. On reading, the key is then
            // absent and the component's collection is not touched.
            if (!collection || collection->Count() == 0)
                break;
            Json items = Json::array();
            for (int i = 0; i < collection->Count(); ++i) {
                items.push_back(WriteItem(
                    *collection->Item(i),
                    place.WithProperty(at.Property + QStringLiteral("[%1]").arg(i))));
            }
            json[property.name()] = std::move(items);
            break;
        }
        case TKind::Reference: {
            const QObject *target = property.read(&component).value<QObject *>();
            if (!target)
                break;
            // The file stores the target's name. An object outside the form or a component without
            // a name is not in names and cannot be referred to, so writing fails instead of losing
            // the link.
            const auto name = names.constFind(target);
            if (name == names.constEnd())
                at.Fail(TTexts::tr("refers to an object that is not a named component of the form"));
            json[property.name()] = ToJson(*name, at);
            break;
        }
        default:
            if (auto stored = StoreValue(meta, property, property.read(&component), at))
                json[property.name()] = std::move(*stored);
            break;
        }
    }
    return json;
}

QByteArray WriteForm(const QObject &form, const QString &source)
{
    const TPlace place{source, {}, {}};
    const QObjectList components = form.children();

    // A first pass collects the names of the whole form, so that the second can resolve a
    // reference to a component that comes later. It also finds unregistered classes and duplicate
    // names before any component is written.
    QHash<const QObject *, QString> names;
    QSet<QString> used;
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QObject *component = components.at(i);
        const QString name = component->objectName();
        const TPlace at = place.WithComponent(ComponentLabel(name, i));
        const QString className = UnqualifiedName(component->metaObject()->className());
        if (!TFormClasses::Find(className))
            at.Fail(
                TTexts::tr("class %1 is not a registered form class").arg(Quoted(className)));
        // A component may go unnamed, and several may at once; it then cannot be the target of a
        // reference.
        if (name.isEmpty())
            continue;
        if (used.contains(name))
            at.Fail(TTexts::tr("another component has the same name"));
        used.insert(name);
        names.insert(component, name);
    }

    Json json = Json::object();
    json[kNameKey] = ToJson(form.objectName(), place);
    Json array = Json::array();
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QObject *component = components.at(i);
        array.push_back(WriteComponent(
            *component, names, place.WithComponent(ComponentLabel(component->objectName(), i))));
    }
    json[kComponentsKey] = std::move(array);

    QByteArray bytes = QByteArray::fromStdString(json.dump(2, ' ', false));
    bytes += '\n';
    return bytes;
}

// --- reading ---

// Raised from the parser when an object names a key twice.
struct TDuplicateKey
{
    std::string Key;
};

// Where the parser is: the keys and array positions from the top, as
// "Components[0].Fields[1].MaxLength".
class TParsePath
{
public:
    // Follows the parser's events. An opening bracket counts as an item of the enclosing array
    // first and then gets a frame of its own, so the order of NextItem and push_back matters: the
    // other way round, the new array would count itself.
    void Event(Json::parse_event_t event, const Json &parsed)
    {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            NextItem();
            // The index starts at -1 because nothing has been counted yet; the first item raises
            // it to 0.
            FFrames.push_back({event == Json::parse_event_t::array_start, -1, {}});
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            if (!FFrames.empty())
                FFrames.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!FFrames.empty())
                FFrames.back().Key = parsed.get<std::string>();
            break;
        case Json::parse_event_t::value:
            NextItem();
            break;
        }
    }

    // Where the value being parsed lies. The items of the innermost array are counted when
    // they are done, so the one being parsed is the next.
    QString Text() const
    {
        QString text;
        for (const TFrame &frame : FFrames) {
            if (frame.IsArray) {
                // In [1, 2, x] the two finished items leave the index at 1, so a failure at x is
                // reported as [2]. An outer array has already counted the object or array that is
                // open inside it, so its index is used as it stands.
                const qsizetype index = &frame == &FFrames.back() ? frame.Index + 1 : frame.Index;
                text += QStringLiteral("[%1]").arg(index);
            } else if (!frame.Key.empty()) {
                if (!text.isEmpty())
                    text += u'.';
                text += QString::fromStdString(frame.Key);
            }
        }
        return text;
    }

private:
    struct TFrame
    {
        bool IsArray;
        qsizetype Index;
        std::string Key;
    };

    void NextItem()
    {
        // Does nothing inside an object, where the key says where the parser is, nor for the
        // top-level value, which has no frame.
        if (!FFrames.empty() && FFrames.back().IsArray)
            ++FFrames.back().Index;
    }

    std::vector<TFrame> FFrames;
};

// The message of the JSON library without its "[json.exception...]" prefix.
QString LibraryMessage(const std::exception &e)
{
    QString what = QString::fromUtf8(e.what());
    // When there is no bracket, indexOf gives -1 and the whole message is kept.
    return what.mid(what.indexOf(u']') + 1).trimmed();
}

Json Parse(const QByteArray &bytes, const TPlace &place)
{
    // One set of keys for each object that is open, the innermost last. The same key may therefore
    // appear in different objects, but not twice in one.
    std::vector<std::set<std::string>> keys;
    TParsePath path;
    const auto callback = [&keys, &path](int, Json::parse_event_t event, Json &parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            keys.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            keys.pop_back();
            break;
        case Json::parse_event_t::key:
            // The library would accept a repeated key and keep a single value. Throwing from the
            // callback is what ends the parse here.
            if (!keys.back().insert(parsed.get<std::string>()).second)
                throw TDuplicateKey{parsed.get<std::string>()};
            break;
        default:
            break;
        }
        path.Event(event, parsed);
        // Returning true keeps the parsed value; false would make the library drop it from the
        // document.
        return true;
    };
    try {
        // The handler for parse_error stands before the one for its base class. The library's
        // message for a syntax error already gives the position, so the path is added for the
        // other errors.
        return Json::parse(bytes.constBegin(), bytes.constEnd(), callback);
    } catch (const Json::parse_error &e) {
        place.Fail(TTexts::tr("not JSON: ") + LibraryMessage(e));
    } catch (const Json::exception &e) {
        // A number beyond the range of a double, for one; the parser says what, the path
        // says where.
        const QString where = path.Text();
        place.Fail(TTexts::tr("not JSON: ") + LibraryMessage(e)
                   + (where.isEmpty() ? QString() : TTexts::tr(" (at %1)").arg(where)));
    } catch (const TDuplicateKey &e) {
        place.Fail(TTexts::tr("the key %1 appears twice in one object")
                       .arg(Quoted(QString::fromStdString(e.Key))));
    }
}

struct TPending
{
    QObject *Component;
    // Points into the parsed document, so the document has to outlive the pending entries.
    // ReadForm keeps both as locals and declares the document first.
    const Json *Stored;
    TPlace Place;
};

void LoadCollection(TCollection &collection, const Json &json, const TPlace &place)
{
    if (!json.is_array())
        place.Fail(TTexts::tr("expected an array of items, got %1").arg(TypeOf(json)));
    // The bracket covers the clearing and the filling, and closes when this function returns, also
    // by an exception. LoadValues therefore runs CheckFilled after it has closed.
    TUpdateBracket bracket(collection);
    // Items that the component's constructor added are dropped, so the file's array replaces the
    // content and does not add to it. An empty array in the file empties the collection.
    collection.Clear();
    for (std::size_t i = 0; i < json.size(); ++i) {
        const Json &stored = json[i];
        const TPlace itemPlace = place.WithProperty(place.Property + QStringLiteral("[%1]").arg(i));
        if (!stored.is_object())
            itemPlace.Fail(TTexts::tr("expected an object, got %1").arg(TypeOf(stored)));
        // The collection decides the class of the item, so the properties allowed in the file are
        // taken from the item just added and not from the collection.
        TCollectionItem *item = collection.Add();
        const QMetaObject *meta = item->MetaObject();
        const QList<QMetaProperty> properties = StreamedProperties(meta);
        CheckPartKeys(stored, properties, QLatin1String(item->ClassName()), itemPlace);
        for (const QMetaProperty &property : properties) {
            const auto found = stored.find(property.name());
            if (found == stored.end())
                continue;
            const TPlace at =
                itemPlace.WithProperty(itemPlace.Property + u'.' + QLatin1String(property.name()));
            const QVariant value = LoadValue(property, *found, at);
            Apply(at, [&] { return property.writeOnGadget(item, value); });
        }
    }
}

// A collection filled in place passes no writer; a component that checks what its writer
// would take names the check: Q_CLASSINFO("korvex.check.<Property>", "<method>"), an
// invokable method that returns the problem as a text (empty when there is none).
void CheckFilled(QObject &component, const QMetaProperty &property, const TPlace &at)
{
    const QMetaObject *meta = component.metaObject();
    const int info = meta->indexOfClassInfo(QByteArray("korvex.check.") + property.name());
    if (info < 0)
        return;
    const char *method = meta->classInfo(info).value();
    QString problem;
    // The call fails when Qt does not know the method or its return type is not QString. That is
    // reported, so that a mistyped method name does not switch the check off.
    if (!QMetaObject::invokeMethod(&component, method, Qt::DirectConnection,
                                   Q_RETURN_ARG(QString, problem)))
        at.Fail(TTexts::tr("its check %1 cannot be run").arg(QLatin1String(method)));
    if (!problem.isEmpty())
        at.Fail(problem);
}

void CheckKeys(const TPending &pending, const QList<QMetaProperty> &properties)
{
    for (const auto &[key, value] : pending.Stored->items()) {
        // Class and Name are not properties but belong to each stored component. References count
        // as properties here, though they are applied later.
        if (key == kClassKey || key == kNameKey || FindProperty(properties, key))
            continue;
        pending.Place.WithProperty(QString::fromStdString(key))
            .Fail(TTexts::tr("%1 has no such property")
                      .arg(UnqualifiedName(pending.Component->metaObject()->className())));
    }
}

// Plain values and collections: everything but the references.
void LoadValues(const TPending &pending)
{
    QObject *component = pending.Component;
    const QList<QMetaProperty> properties = StreamedProperties(component->metaObject());
    CheckKeys(pending, properties);

    // Goes by the order in which the class declares its properties, not by the order in the file,
    // so a writer that depends on an earlier property gets it first however the file is arranged.
    for (const QMetaProperty &property : properties) {
        const auto found = pending.Stored->find(property.name());
        if (found == pending.Stored->end())
            continue;
        const Json &stored = *found;
        const TPlace at = pending.Place.WithProperty(QLatin1String(property.name()));
        switch (KindOf(property)) {
        // Left for LoadReferences, since the target may not have its values yet.
        case TKind::Reference:
            break;
        case TKind::Collection: {
            TCollection *collection = CollectionOf(property, component);
            if (!collection)
                at.Fail(TTexts::tr("the component has no collection to fill"));
            LoadCollection(*collection, stored, at);
            CheckFilled(*component, property, at);
            break;
        }
        default: {
            const QVariant value = LoadValue(property, stored, at);
            Apply(at, [&] { return property.write(component, value); });
            break;
        }
        }
    }
}

// Runs once every component has its values, so a reference's writer sees its target
// complete whichever comes first in the file.
void LoadReferences(const TPending &pending, const QHash<QString, QObject *> &components)
{
    QObject *component = pending.Component;
    for (const QMetaProperty &property : StreamedProperties(component->metaObject())) {
        if (KindOf(property) != TKind::Reference)
            continue;
        const auto found = pending.Stored->find(property.name());
        if (found == pending.Stored->end())
            continue;
        const Json &stored = *found;
        const TPlace at = pending.Place.WithProperty(QLatin1String(property.name()));
        if (!stored.is_string())
            at.Fail(TTexts::tr("expected a component name, got %1").arg(TypeOf(stored)));
        const QString name = FromJson(stored);
        // The map holds named components of this form that were created. A name that belongs to a
        // passed-over class is missing from it and is reported like a misspelt one.
        QObject *target = components.value(name);
        if (!target)
            at.Fail(TTexts::tr("refers to the missing component %1").arg(Quoted(name)));
        Apply(at, [&] {
            // QMetaProperty::write refuses a pointer that does not cast to the property's class
            // and returns false. Failing here instead of returning false gives a message that
            // names the target and its class.
            if (property.write(component, QVariant::fromValue(target)))
                return true;
            at.Fail(TTexts::tr("component %1 is a %2, which does not fit")
                        .arg(Quoted(name), UnqualifiedName(target->metaObject()->className())));
        });
    }
}

std::unique_ptr<QObject> ReadForm(const QByteArray &bytes, const TPlace &place,
                                  const TFormFile::FormFactory &makeForm,
                                  const QStringList &passOver)
{
    // Lives until the function returns, because the pending entries point into it.
    const Json document = Parse(bytes, place);
    if (!document.is_object())
        place.Fail(TTexts::tr("the top level is %1, not an object").arg(TypeOf(document)));
    for (const auto &[key, value] : document.items()) {
        // Unknown keys at the top are errors, as they are in components, items and gadgets.
        if (key != kNameKey && key != kComponentsKey)
            place.Fail(TTexts::tr("unknown key %1").arg(Quoted(QString::fromStdString(key))));
    }
    const auto formName = document.find(kNameKey);
    if (formName == document.end() || !formName->is_string())
        place.Fail(TTexts::tr("the form needs a \"Name\" string"));
    const auto stored = document.find(kComponentsKey);
    if (stored == document.end() || !stored->is_array())
        place.Fail(TTexts::tr("the form needs a \"Components\" array"));

    std::unique_ptr<QObject> form;
    try {
        // Without a factory the form is a plain QObject. An Exception from the factory becomes a
        // form-file error; a factory that returns null is caught just below.
        form = makeForm ? makeForm() : std::make_unique<QObject>();
    } catch (const Exception &e) {
        place.Fail(e.Message());
    }
    if (!form)
        place.Fail(TTexts::tr("no form object to read into"));
    form->setObjectName(FromJson(*formName));
    // Declared after the form, so it is destroyed before it: when reading fails, the components
    // leave tLoading first and are deleted with the form afterwards.
    TLoadingGuard loading;

    // Every component exists before any property is applied, so references may point
    // forward.
    std::vector<TPending> pending;
    QHash<QString, QObject *> byName;
    for (std::size_t i = 0; i < stored->size(); ++i) {
        const Json &entry = (*stored)[i];
        // Starts with the position as the label, and switches to the name once that has been read
        // and found to be a string.
        TPlace at = place.WithComponent(ComponentLabel({}, qsizetype(i)));
        if (!entry.is_object())
            at.Fail(TTexts::tr("expected an object, got %1").arg(TypeOf(entry)));

        QString name;
        if (const auto found = entry.find(kNameKey); found != entry.end()) {
            if (!found->is_string())
                at.WithProperty(QLatin1String(kNameKey))
                    .Fail(TTexts::tr("expected a string, got %1").arg(TypeOf(*found)));
            name = FromJson(*found);
            at = place.WithComponent(ComponentLabel(name, qsizetype(i)));
        }

        const auto className = entry.find(kClassKey);
        if (className == entry.end())
            at.WithProperty(QLatin1String(kClassKey)).Fail(TTexts::tr("missing"));
        if (!className->is_string())
            at.WithProperty(QLatin1String(kClassKey))
                .Fail(TTexts::tr("expected a string, got %1").arg(TypeOf(*className)));
        // Tested before the registry, so a class to be passed over need not be registered. Its
        // entry is skipped whole: the properties are not checked, and its name may be used by
        // another component.
        if (passOver.contains(FromJson(*className)))
            continue;
        const TFormClasses::Factory factory = TFormClasses::Find(FromJson(*className));
        if (!factory)
            at.WithProperty(QLatin1String(kClassKey))
                .Fail(TTexts::tr("unknown class %1").arg(Quoted(FromJson(*className))));
        if (!name.isEmpty() && byName.contains(name))
            at.Fail(TTexts::tr("another component has the same name"));

        QObject *component = nullptr;
        try {
            component = factory(form.get());
        } catch (const Exception &e) {
            at.Fail(e.Message());
        }
        if (!component)
            at.Fail(TTexts::tr("the class created no component"));
        // The form has to own the component, or a failed read would leak it and WriteForm, which
        // goes through the children, would miss it.
        if (component->parent() != form.get())
            component->setParent(form.get());
        component->setObjectName(name);
        // From here on IsLoading answers true for the component, so its writers can tell a load
        // from a later change. Its constructor has already run by then.
        loading.Add(component);
        if (!name.isEmpty())
            byName.insert(name, component);
        pending.push_back({component, &entry, at});
    }

    // Two separate passes over the components: merged into one, a reference could be set while its
    // target still had its initial values.
    for (const TPending &p : pending)
        LoadValues(p);
    for (const TPending &p : pending)
        LoadReferences(p, byName);
    return form;
}

QByteArray WriteFormFile(const QObject &form, const QString &source)
{
    try {
        return WriteForm(form, source);
    } catch (const Json::exception &e) {
        throw EFormFileError(source + QStringLiteral(": ") + LibraryMessage(e));
    }
}

// The system's reason of a file error: what follows "'<file name>': ".
QString ReasonOf(const EFileError &error, const QString &fileName)
{
    const QString marker = QStringLiteral("'%1': ").arg(fileName);
    // With the file a.form, a message such as "Cannot open 'a.form': Permission denied" gives
    // "Permission denied". The callers put the file name in front themselves, so it would
    // otherwise appear twice. A message without the marker is used whole.
    const qsizetype at = error.Message().indexOf(marker);
    return at < 0 ? error.Message() : error.Message().mid(at + marker.size());
}

} // namespace

void TFormClasses::Register(const QString &className, Factory factory)
{
    // A null factory is ignored, so a class that is found has something to call. Registering a
    // name again replaces the earlier factory.
    if (factory)
        Registry().insert(className, factory);
}

TFormClasses::Factory TFormClasses::Find(const QString &className)
{
    // Gives nullptr for an unknown class; WriteForm and ReadForm turn that into an error with its
    // place. The name is the one without its namespace, as ClassName returns it.
    return Registry().value(className, nullptr);
}

QString TFormClasses::ClassName(const QMetaObject &meta)
{
    return UnqualifiedName(meta.className());
}

std::unique_ptr<QObject> TFormFile::Load(const QString &fileName, const FormFactory &makeForm,
                                         const QStringList &passOver)
{
    QByteArray bytes;
    try {
        // Reads the whole file before any parsing, so a file error is told apart from an error in
        // the content.
        bytes = ReadRegularFile(fileName);
    } catch (const EFileError &e) {
        throw EFormFileError(fileName + TTexts::tr(": cannot be read: ")
                             + ReasonOf(e, fileName));
    }
    return Read(bytes, fileName, makeForm, passOver);
}

std::unique_ptr<QObject> TFormFile::Read(const QByteArray &json, const QString &sourceName,
                                         const FormFactory &makeForm, const QStringList &passOver)
{
    try {
        return ReadForm(json, TPlace{sourceName, {}, {}}, makeForm, passOver);
    } catch (const Json::exception &e) {
        // Every problem of a form file is a form-file error, also one the checks above miss.
        throw EFormFileError(sourceName + QStringLiteral(": ") + LibraryMessage(e));
    }
}

QByteArray TFormFile::Write(const QObject &form)
{
    // There is no file here, so messages name the form as their source.
    return WriteFormFile(form, TTexts::tr("form ") + Quoted(form.objectName()));
}

void TFormFile::Save(const QObject &form, const QString &fileName)
{
    // The form is turned into bytes before the file is touched, so a form that cannot be stored
    // leaves an existing file as it was.
    const QByteArray bytes = WriteFormFile(form, fileName);
    try {
        WriteFileAtomically(fileName, bytes);
    } catch (const EFileError &e) {
        throw EFormFileError(fileName + TTexts::tr(": cannot be written: ")
                             + ReasonOf(e, fileName));
    }
}

bool IsLoading(const QObject *component)
{
    // A null pointer gives false. The pointer is just compared with the set's entries and not
    // followed.
    return component && tLoading.contains(component);
}

} // namespace korvex::platform
