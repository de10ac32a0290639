/*
 * Gives Qt's accessibility its own interfaces for the buttons and words of report rows.
 * RowAccessibleFactory picks the interface by class name and, for a button, by whether its
 * container names a view through the kViewProperty property. Names, roles and states are worked
 * out when a reader asks, from the view or the widget, so no copy has to be kept in step with
 * edits. Actions go through the widget's own click or clicked signal and so reach the same
 * handlers as the mouse.
 */
#include "report/KXRowAccessible_p.h"

#include "report/KXClickLabel_p.h"
#include "report/KXReportView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

namespace {

// The texts of this file, translated in the context "KXRowAccessible".
struct TTexts
{
    Q_DECLARE_TR_FUNCTIONS(KXRowAccessible)
};

constexpr char kViewProperty[] = "korvexReportView";

} // namespace

namespace korvex {

namespace {

// Finds the view through the parent's property. The QPointer in it turns null when the view is
// destroyed, so a container that outlives its view gives nullptr here.
const TKXReportView *ViewOf(const QWidget *widget)
{
    const QWidget *container = widget ? widget->parentWidget() : nullptr;
    if (!container)
        return nullptr;
    return qobject_cast<const TKXReportView *>(
        container->property(kViewProperty).value<QPointer<QObject>>().data());
}

// A row's numbered button: it opens the row's menu.
class TRowButtonAccessible final : public QAccessibleWidget
{
public:
    explicit TRowButtonAccessible(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::ButtonMenu)
    {
    }

    // A name set explicitly on the button wins. A button that no longer belongs to a row of the
    // view, such as one awaiting deletion, falls back to its own caption.
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        // Made when asked, from the line itself: it follows every edit.
        int line = -1;
        TKXReportView::TPart part = TKXReportView::TPart::Button;
        const TKXReportView *view = ViewOf(widget());
        if (!view || !view->Locate(widget(), line, part))
            return Button()->text();
        //: What a screen reader says of a row of the selection dialog: %1 its number, %2
        //: its sentence ("City is equal to Oslo")
        return TTexts::tr("Row %1: %2").arg(line).arg(view->Sentence(line));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        state.pressed = Button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction(), showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() || action == showMenuAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QPushButton *Button() const { return static_cast<QPushButton *>(widget()); }
};

// A word of a sentence: a link when a click on it does something, else plain text.
class TWordAccessible final : public QAccessibleWidget
{
public:
    explicit TWordAccessible(TKXClickLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    // Asked anew each time, because the StaticText given to the constructor does not follow
    // Clickable().
    QAccessible::Role role() const override
    {
        return Label()->Clickable() ? QAccessible::Link : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Label()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = Label()->Clickable();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (Label()->Clickable())
            names.prepend(pressAction());
        return names;
    }

    // Press works only while the label is clickable; otherwise the action goes to the base class,
    // matching what actionNames offers.
    void doAction(const QString &action) override
    {
        if (action == pressAction() && Label()->Clickable())
            Q_EMIT Label()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TKXClickLabel *Label() const { return static_cast<TKXClickLabel *>(widget()); }
};

// Qt calls this with the name of the object's class and then of its base classes, which makes the
// casts valid. Returning nullptr leaves the object to other factories or to Qt's own interface.
QAccessibleInterface *RowAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TKXClickLabel::staticMetaObject.className()))
        return new TWordAccessible(static_cast<TKXClickLabel *>(object));
    if (className == QLatin1String("QPushButton") && object->objectName() == u"LineBtn") {
        auto *button = static_cast<QPushButton *>(object);
        // The object name alone could also occur elsewhere; only a button whose container has a
        // view is a row's button.
        if (ViewOf(button))
            return new TRowButtonAccessible(button);
    }
    return nullptr;
}

} // namespace

void InstallRowAccessibility()
{
    // The initialiser of the static runs once per process, however many views are made.
    static const bool installed = [] {
        QAccessible::installFactory(&RowAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnounceRowName(QWidget *button)
{
    // As a button tells of its new caption: whoever listens (a screen reader's bridge) hears.
    if (!button)
        return;
    QAccessibleEvent event(button, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Must come before the rows are made, or the factory would not recognise their buttons.
void SetViewOfContainer(QWidget *container, TKXReportView *view)
{
    container->setProperty(kViewProperty, QVariant::fromValue(QPointer<QObject>(view)));
}

} // namespace korvex
