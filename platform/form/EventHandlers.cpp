#include "form/EventHandlers.h"

#include "form/FormFile.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <utility>
#include <vector>

namespace {

// The texts of this file, translated in the context "EventHandlers".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(EventHandlers)
};

} // namespace

namespace korvex::platform {

namespace {

const QByteArray kEventKey = QByteArrayLiteral("korvex.event.");

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// The receiver's method called handler that the signal can call, the one that takes most
// of the signal's arguments; an invalid method when there is none.
QMetaMethod HandlerMethod(const QObject &receiver, const QByteArray &handler,
                          const QMetaMethod &signal)
{
    const QMetaObject *meta = receiver.metaObject();
    QMetaMethod best;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != handler || method.methodType() == QMetaMethod::Constructor)
            continue;
        if (!QMetaObject::checkConnectArgs(signal, method))
            continue;
        if (!best.isValid() || method.parameterCount() > best.parameterCount())
            best = method;
    }
    return best;
}

// An event a class publishes: its property and the signal that fires it.
struct TPublishedEvent
{
    QByteArray Name;
    QMetaMethod Signal;
};

// "no arguments", "(int, Qt::KeyboardModifiers) or the first of them"
QString Arguments(const QMetaMethod &signal)
{
    if (signal.parameterCount() == 0)
        return TTexts::tr("no arguments");
    QStringList types;
    for (const QByteArray &type : signal.parameterTypes())
        types << QString::fromLatin1(type);
    return TTexts::tr("(%1) or the first of them").arg(types.join(QStringLiteral(", ")));
}

// In the order the class declares them; a signal that the class lacks is a mistake of the
// class, warned about and passed over.
QList<TPublishedEvent> PublishedEvents(const QMetaObject &meta)
{
    QList<TPublishedEvent> events;
    for (int i = 0; i < meta.classInfoCount(); ++i) {
        const QMetaClassInfo info = meta.classInfo(i);
        const QByteArray key(info.name());
        if (!key.startsWith(kEventKey))
            continue;
        const QByteArray signature = QMetaObject::normalizedSignature(info.value());
        const int signal = meta.indexOfSignal(signature.constData());
        if (signal < 0) {
            qWarning("%s publishes %s with the unknown signal %s", meta.className(),
                     key.constData() + kEventKey.size(), info.value());
            continue;
        }
        events.append({key.mid(kEventKey.size()), meta.method(signal)});
    }
    return events;
}

} // namespace

void ConnectEventHandlers(const QObject &form, QObject &receiver)
{
    struct TBinding
    {
        QObject *Component;
        QMetaMethod Signal;
        QMetaMethod Handler;
    };
    std::vector<TBinding> bindings;
    const QString formPlace = TTexts::tr("form %1").arg(Quoted(form.objectName()));
    for (QObject *component : form.children()) {
        const QMetaObject *meta = component->metaObject();
        for (const TPublishedEvent &event : PublishedEvents(*meta)) {
            const QString handler = component->property(event.Name.constData()).toString();
            if (handler.isEmpty())
                continue;
            const QMetaMethod method = HandlerMethod(receiver, handler.toUtf8(), event.Signal);
            if (!method.isValid()) {
                throw EFormFileError(
                    TTexts::tr("%1: component %2, event %3: %4 has no method %5 that takes %6")
                        .arg(formPlace, Quoted(component->objectName()),
                             Quoted(QString::fromLatin1(event.Name)),
                             TFormClasses::ClassName(*receiver.metaObject()), handler,
                             Arguments(event.Signal)));
            }
            bindings.push_back({component, event.Signal, method});
        }
    }
    for (const TBinding &binding : bindings)
        QObject::connect(binding.Component, binding.Signal, &receiver, binding.Handler);
}

} // namespace korvex::platform
