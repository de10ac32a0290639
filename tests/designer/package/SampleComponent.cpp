/*
 * Each setter stores the new value before emitting its change signal, so a directly connected slot
 * already reads the new value; setting an equal value emits nothing.
 */
#include "SampleComponent.h"

#include "rtl/Exception.h"

namespace korvex::test {

TSampleComponent::TSampleComponent(QObject *owner)
    : QObject(owner)
{
}

void TSampleComponent::SetCaption(const QString &value)
{
    if (value == FCaption)
        return;
    FCaption = value;
    Q_EMIT CaptionChanged();
}

void TSampleComponent::SetActive(bool value)
{
    if (value == FActive)
        return;
    FActive = value;
    Q_EMIT ActiveChanged();
}

void TSampleComponent::SetShape(TShape value)
{
    if (value == FShape)
        return;
    FShape = value;
    Q_EMIT ShapeChanged();
}

void TSampleComponent::SetCount(int value)
{
    // Checked before anything is stored, so a refused -1 leaves the old count in place and emits
    // no signal.
    if (value < 0) {
        throw platform::EInvalidOperation(
            QStringLiteral("Count of %1 cannot be negative: %2").arg(objectName()).arg(value));
    }
    if (value == FCount)
        return;
    FCount = value;
    Q_EMIT CountChanged();
}

} // namespace korvex::test
