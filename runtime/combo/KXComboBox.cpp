#include "combo/KXComboBox.h"

#include "gui/Guard.h"
#include "gui/WidgetForm.h"
#include "rtl/StringUtils.h"

#include <QCoreApplication>
#include <QAbstractItemView>
#include <QFocusEvent>

namespace {

// The texts of this file, translated in the context "KXComboBox".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KXComboBox)
};

} // namespace

namespace korvex {

namespace {

void RegisterComboBox()
{
    platform::RegisterWidgetFormClass<TKXComboBox>();
}
Q_CONSTRUCTOR_FUNCTION(RegisterComboBox)

QString NoSourceMessage()
{
    return TTexts::tr("The KVexSource property does not reference a TKorvex object");
}

} // namespace

TKXComboBox::TKXComboBox(QWidget *owner)
    : QComboBox(owner)
    , FTabFocusPolicy(focusPolicy())
{
    setEditable(false);
    setMaxVisibleItems(8);
    resize(145, 24);
    connect(this, &QComboBox::currentIndexChanged, this, &TKXComboBox::IndexChanged);
    connect(this, &QComboBox::activated, this, &TKXComboBox::Picked);
}

TKXComboBox::~TKXComboBox() = default;

void TKXComboBox::UpdateReportNames()
{
    if (!FKVexSource)
        throw ENoSource(NoSourceMessage());
    // A copy: the source refills its list on every call.
    const QStringList names = FKVexSource->GetReportNames();
    clear();
    addItems(names);
    // The source's active report stays the entry shown, when it is one of them.
    setCurrentIndex(int(platform::IndexOfText(names, FKVexSource->ActiveReport())));
    FChangeInFlight = false;
}

void TKXComboBox::SetTabStop(bool value)
{
    setFocusPolicy(value ? FTabFocusPolicy : Qt::ClickFocus);
}

void TKXComboBox::Change()
{
    if (currentIndex() < 0) {
        if (FKVexSource)
            FKVexSource->SetActiveReport(QString());
    } else {
        if (!FKVexSource)
            throw ENoSource(NoSourceMessage());
        FKVexSource->SetActiveReport(currentText());
    }
    Q_EMIT OnChange();
}

void TKXComboBox::DoEnter()
{
    UpdateReportNames();
    Q_EMIT OnEnter();
}

void TKXComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    if (FEntered || event->reason() == Qt::PopupFocusReason)
        return;
    FEntered = true;
    platform::Guarded([this] { DoEnter(); });
}

void TKXComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    // The focus stays inside while the drop-down list has it, or while another window
    // (a message box) is in front.
    const bool stays = event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason
        || view()->window()->isVisible();
    if (!stays)
        FEntered = false;
}

void TKXComboBox::IndexChanged(int index)
{
    // A pick changes the index and reports the pick right away; a change that no pick
    // follows before the event loop runs again is settled.
    if (!FChangeInFlight) {
        FChangeInFlight = true;
        FIndexBeforeChange = FShownIndex;
        QMetaObject::invokeMethod(this, [this] { FChangeInFlight = false; }, Qt::QueuedConnection);
    }
    FShownIndex = index;
}

void TKXComboBox::Picked(int index)
{
    const int before = FChangeInFlight ? FIndexBeforeChange : index;
    FChangeInFlight = false;
    if (platform::Guarded([this] { Change(); }))
        return;
    // The pick did not take: show what was shown before it.
    setCurrentIndex(before);
    FChangeInFlight = false;
}

} // namespace korvex
