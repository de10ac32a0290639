#include "combo/KXComboBox.h"

#include "combo/ItemHeightDelegate_p.h"
#include "gui/Guard.h"
#include "gui/WidgetForm.h"
#include "rtl/Exception.h"
#include "rtl/StringUtils.h"

#include <QCoreApplication>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <utility>
#include <vector>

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

// A value the control cannot take: an error while a form file is read, so that the file and
// the place are named, otherwise a warning and nothing changed, as Qt does.
void Refuse(const TKXComboBox *combo, const QString &message)
{
    if (platform::IsLoading(combo))
        throw platform::EInvalidOperation(message);
    qWarning("TKXComboBox: %s", qPrintable(message));
}

// Stores the name of an event's handler, telling of a change.
void SetHandlerName(TKXComboBox &combo, QString &stored, const QString &name)
{
    if (stored == name)
        return;
    stored = name;
    Q_EMIT combo.handlerNamesChanged();
}

int TabOrderOf(const QWidget *widget)
{
    const auto *combo = qobject_cast<const TKXComboBox *>(widget);
    return combo ? combo->TabOrder() : -1;
}

// Puts the Tab order of parent's controls in place: a control with a TabOrder takes that
// place (or the next free one), the others fill the places left in the order they were
// made.
void ArrangeTabOrder(QWidget &parent)
{
    QList<QWidget *> controls;
    for (QWidget *child : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            controls << child;
    }
    const qsizetype count = controls.size();
    std::vector<QWidget *> placed;
    for (QWidget *control : std::as_const(controls)) {
        if (TabOrderOf(control) >= 0)
            placed.push_back(control);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const QWidget *a, const QWidget *b) {
        return TabOrderOf(a) < TabOrderOf(b);
    });
    std::vector<QWidget *> order(std::size_t(count), nullptr);
    for (QWidget *control : placed) {
        auto place = std::size_t(std::min<qsizetype>(TabOrderOf(control), count - 1));
        while (order[place])
            place = (place + 1) % order.size();
        order[place] = control;
    }
    auto free = order.begin();
    for (QWidget *control : std::as_const(controls)) {
        if (TabOrderOf(control) >= 0)
            continue;
        free = std::find(free, order.end(), nullptr);
        *free = control;
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Qt keeps the chain as a circle, and a window that is shown gives the focus to the
    // control after the window itself, whichever that is. Until the form is shown, the first
    // control that Tab reaches is made the one that takes the focus then, as on the platform.
    QWidget *window = parent.window();
    const QWidget *focus = window->focusWidget();
    if (window->isVisible() || (focus && !controls.contains(focus)))
        return;
    const auto first = std::find_if(order.begin(), order.end(), [](const QWidget *control) {
        return (control->focusPolicy() & Qt::TabFocus) && !control->isHidden()
            && control->isEnabled();
    });
    if (first != order.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

} // namespace

struct TKXComboBox::Private
{
    QPointer<TKorvex> FKVexSource;
    Qt::FocusPolicy FTabFocusPolicy = Qt::StrongFocus;
    // The focus is inside: a window that comes back to the front, or a closed drop-down,
    // gives it back without entering again.
    bool FEntered = false;
    // The entry shown before the index last changed, while that change may still be
    // the user's pick in flight; a pick that fails shows it again.
    int FShownIndex = -1;
    int FIndexBeforeChange = -1;
    bool FChangeInFlight = false;

    QColor FColor;
    QColor FFontColor;
    platform::TFont FToldFont;
    bool FToldParentFont = true;
    int FItemHeight = 0;
    TItemHeightDelegate *FItemHeightDelegate = nullptr;
    int FTabOrder = -1;

    QString FOnChange;
    QString FOnClick;
    QString FOnDropDown;
    QString FOnEnter;
    QString FOnExit;
    QString FOnKeyDown;
    QString FOnKeyPress;
    QString FOnKeyUp;
};

TKXComboBox::TKXComboBox(QWidget *owner)
    : QComboBox(owner)
    , d(std::make_unique<Private>())
{
    d->FTabFocusPolicy = focusPolicy();
    setEditable(false);
    setMaxVisibleItems(8);
    resize(145, 24);
    connect(this, &QComboBox::currentIndexChanged, this, &TKXComboBox::IndexChanged);
    connect(this, &QComboBox::activated, this, &TKXComboBox::Picked);
    // Keys go to the list while it is open.
    view()->installEventFilter(this);
    d->FToldFont = Font();
}

TKXComboBox::~TKXComboBox() = default;

TKorvex *TKXComboBox::KVexSource() const
{
    return d->FKVexSource;
}

void TKXComboBox::SetKVexSource(TKorvex *source)
{
    d->FKVexSource = source;
}

QColor TKXComboBox::Color() const
{
    return d->FColor;
}

int TKXComboBox::ItemHeight() const
{
    return d->FItemHeight;
}

int TKXComboBox::TabOrder() const
{
    return d->FTabOrder;
}

QString TKXComboBox::OnChangeHandler() const
{
    return d->FOnChange;
}

void TKXComboBox::SetOnChangeHandler(const QString &name)
{
    SetHandlerName(*this, d->FOnChange, name);
}

QString TKXComboBox::OnClickHandler() const
{
    return d->FOnClick;
}

void TKXComboBox::SetOnClickHandler(const QString &name)
{
    SetHandlerName(*this, d->FOnClick, name);
}

QString TKXComboBox::OnDropDownHandler() const
{
    return d->FOnDropDown;
}

void TKXComboBox::SetOnDropDownHandler(const QString &name)
{
    SetHandlerName(*this, d->FOnDropDown, name);
}

QString TKXComboBox::OnEnterHandler() const
{
    return d->FOnEnter;
}

void TKXComboBox::SetOnEnterHandler(const QString &name)
{
    SetHandlerName(*this, d->FOnEnter, name);
}

QString TKXComboBox::OnExitHandler() const
{
    return d->FOnExit;
}

void TKXComboBox::SetOnExitHandler(const QString &name)
{
    SetHandlerName(*this, d->FOnExit, name);
}

QString TKXComboBox::OnKeyDownHandler() const
{
    return d->FOnKeyDown;
}

void TKXComboBox::SetOnKeyDownHandler(const QString &name)
{
    SetHandlerName(*this, d->FOnKeyDown, name);
}

QString TKXComboBox::OnKeyPressHandler() const
{
    return d->FOnKeyPress;
}

void TKXComboBox::SetOnKeyPressHandler(const QString &name)
{
    SetHandlerName(*this, d->FOnKeyPress, name);
}

QString TKXComboBox::OnKeyUpHandler() const
{
    return d->FOnKeyUp;
}

void TKXComboBox::SetOnKeyUpHandler(const QString &name)
{
    SetHandlerName(*this, d->FOnKeyUp, name);
}

void TKXComboBox::UpdateReportNames()
{
    if (!d->FKVexSource)
        throw ENoSource(NoSourceMessage());
    // A copy: the source refills its list on every call.
    const QStringList names = d->FKVexSource->GetReportNames();
    clear();
    addItems(names);
    // The source's active report stays the entry shown, when it is one of them.
    setCurrentIndex(int(platform::IndexOfText(names, d->FKVexSource->ActiveReport())));
    d->FChangeInFlight = false;
}

void TKXComboBox::SetColor(const QColor &value)
{
    if (value == d->FColor)
        return;
    d->FColor = value;
    ApplyColors();
    Q_EMIT colorChanged();
}

platform::TFont TKXComboBox::Font() const
{
    return platform::TFont::FromQFont(font(), d->FFontColor);
}

void TKXComboBox::SetFont(const platform::TFont &value)
{
    const QFont base = parentWidget() ? parentWidget()->font() : QApplication::font(this);
    d->FFontColor = value.Color;
    ApplyColors();
    QFont own = value.ToQFont(base);
    // Every attribute the control's own, also those equal to the form's.
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
    NotifyFont();
}

void TKXComboBox::SetParentFont(bool value)
{
    if (value == ParentFont())
        return;
    if (value) {
        d->FFontColor = QColor();
        ApplyColors();
        setFont(QFont());
    } else {
        QFont own = font();
        own.setResolveMask(QFont::AllPropertiesResolved);
        setFont(own);
    }
    NotifyFont();
}

void TKXComboBox::SetItemHeight(int value)
{
    if (value < 0) {
        Refuse(this, TTexts::tr("%1 is not a height").arg(value));
        return;
    }
    if (value == d->FItemHeight)
        return;
    d->FItemHeight = value;
    if (value == 0) {
        if (d->FItemHeightDelegate) {
            view()->setItemDelegate(d->FItemHeightDelegate->Styled());
            delete std::exchange(d->FItemHeightDelegate, nullptr);
        }
    } else {
        if (!d->FItemHeightDelegate) {
            d->FItemHeightDelegate = new TItemHeightDelegate(view()->itemDelegate(), this);
            view()->setItemDelegate(d->FItemHeightDelegate);
        }
        d->FItemHeightDelegate->SetHeight(value);
    }
    Q_EMIT itemHeightChanged();
}

void TKXComboBox::SetTabOrder(int value)
{
    if (value < -1) {
        Refuse(this, TTexts::tr("%1 is not a place in the Tab order").arg(value));
        return;
    }
    if (value == d->FTabOrder)
        return;
    d->FTabOrder = value;
    if (parentWidget())
        ArrangeTabOrder(*parentWidget());
    Q_EMIT tabOrderChanged();
}

void TKXComboBox::SetTabStop(bool value)
{
    setFocusPolicy(value ? d->FTabFocusPolicy : Qt::ClickFocus);
}

void TKXComboBox::showPopup()
{
    platform::Guarded([this] { DropDown(); });
    QComboBox::showPopup();
}

void TKXComboBox::Change()
{
    if (currentIndex() < 0) {
        if (d->FKVexSource)
            d->FKVexSource->SetActiveReport(QString());
    } else {
        if (!d->FKVexSource)
            throw ENoSource(NoSourceMessage());
        d->FKVexSource->SetActiveReport(currentText());
    }
    Q_EMIT OnChange();
}

void TKXComboBox::Click()
{
    Q_EMIT clicked();
}

void TKXComboBox::DropDown()
{
    Q_EMIT aboutToDropDown();
}

void TKXComboBox::DoEnter()
{
    UpdateReportNames();
    Q_EMIT OnEnter();
}

void TKXComboBox::DoExit()
{
    Q_EMIT exited();
}

void TKXComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    if (d->FEntered || event->reason() == Qt::PopupFocusReason)
        return;
    d->FEntered = true;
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
    if (!stays && std::exchange(d->FEntered, false))
        platform::Guarded([this] { DoExit(); });
}

void TKXComboBox::keyPressEvent(QKeyEvent *event)
{
    ReportKey(*event);
    QComboBox::keyPressEvent(event);
}

void TKXComboBox::keyReleaseEvent(QKeyEvent *event)
{
    ReportKey(*event);
    QComboBox::keyReleaseEvent(event);
}

bool TKXComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view()
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        ReportKey(static_cast<const QKeyEvent &>(*event));
    return QComboBox::eventFilter(watched, event);
}

void TKXComboBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        // Also the form's font reaching a control that has none of its own.
        NotifyFont();
        break;
    case QEvent::ParentChange:
        if (d->FTabOrder >= 0 && parentWidget())
            ArrangeTabOrder(*parentWidget());
        break;
    default:
        break;
    }
}

void TKXComboBox::ReportKey(const QKeyEvent &event)
{
    platform::Guarded([&] {
        if (event.type() == QEvent::KeyRelease) {
            Q_EMIT keyReleased(event.key(), event.modifiers());
            return;
        }
        Q_EMIT keyPressed(event.key(), event.modifiers());
        if (!event.text().isEmpty())
            Q_EMIT textTyped(event.text());
    });
}

void TKXComboBox::ApplyColors()
{
    // Only the roles set here are the control's own; the others follow the form.
    QPalette palette;
    if (d->FColor.isValid()) {
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(role, d->FColor);
    }
    if (d->FFontColor.isValid()) {
        // A disabled control keeps the style's dimmed text.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (const QPalette::ColorRole role :
                 {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                palette.setColor(group, role, d->FFontColor);
        }
    }
    setPalette(palette);
    // The list of a style that shows it as a menu takes the menu's colours otherwise.
    view()->setPalette(palette);
}

void TKXComboBox::NotifyFont()
{
    const platform::TFont font = Font();
    const bool parentFont = ParentFont();
    if (font == d->FToldFont && parentFont == d->FToldParentFont)
        return;
    d->FToldFont = font;
    d->FToldParentFont = parentFont;
    Q_EMIT fontChanged();
}

void TKXComboBox::IndexChanged(int index)
{
    // A pick changes the index and reports the pick right away; a change that no pick
    // follows before the event loop runs again is settled.
    if (!d->FChangeInFlight) {
        d->FChangeInFlight = true;
        d->FIndexBeforeChange = d->FShownIndex;
        QMetaObject::invokeMethod(this, [this] { d->FChangeInFlight = false; }, Qt::QueuedConnection);
    }
    d->FShownIndex = index;
}

void TKXComboBox::Picked(int index)
{
    const int before = d->FChangeInFlight ? d->FIndexBeforeChange : index;
    d->FChangeInFlight = false;
    if (platform::Guarded([this] {
            Click();
            Change();
        }))
        return;
    // The pick did not take: show the source's active report, which is the one shown before
    // unless the failure left none.
    int shown = before;
    if (d->FKVexSource) {
        QStringList names;
        for (int i = 0; i < count(); ++i)
            names << itemText(i);
        shown = int(platform::IndexOfText(names, d->FKVexSource->ActiveReport()));
    }
    setCurrentIndex(shown);
    d->FChangeInFlight = false;
}

} // namespace korvex
