/*
 * Builds a dotted caption from object names and replaces characters in labels.
 */
#include "support/UCommon.h"

#include <QObject>

namespace korvex {

QString GetPropDlgCaption(const QObject *component, const QString &propName, const QString &title)
{
    const QObject *owner = component->parent();
    return (owner ? owner->objectName() : QString()) + u'.' + component->objectName() + u'.'
        + propName + QLatin1String(" - ") + title;
}

QString ReplaceInvalidChars(const QString &s)
{
    QString result = s;
    // Stops at the first character that is not a space: "  a b" becomes "__a b".
    for (qsizetype i = 0; i < result.size() && result.at(i) == u' '; ++i)
        result[i] = u'_';
    result.replace(u'"', u'_');
    return result;
}

} // namespace korvex
