// The widgets of shown report rows: a push button or a clickable label per control.

#include "report/KXRowWidgets.h"
#include "report/KXRowWidgets_p.h"

#include "gui/Guard.h"
#include "report/KXLine.h"

#include <QColor>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace korvex {

// Qt sends the release to the widget that took the press, even when the pointer has left it, so
// the test against rect() lets a user drag off the word to cancel the click. The signal comes last
// because a slot may remove the row this label belongs to.
void TKXClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

namespace {

// The row widget carries the name of its control in the line, so that the row's words can
// be found beside its button.
QString ControlName(const TKXControl &control, TKXClickTarget *target)
{
    // Controls are told apart by address, so control has to be the line's own member and not a
    // copy. A null target, or one that is no TKXLine, gives an empty name.
    const auto *line = dynamic_cast<const TKXLine *>(target);
    if (!line)
        return {};
    if (&control == &line->LineBtn)
        return QStringLiteral("LineBtn");
    if (&control == &line->ValueLbl)
        return QStringLiteral("ValueLbl");
    if (const auto *listTop = dynamic_cast<const TKXListTop *>(line)) {
        if (&control == &listTop->RestLbl)
            return QStringLiteral("RestLbl");
    } else if (const auto *criterion = dynamic_cast<const TKXCriterion *>(line)) {
        if (&control == &criterion->FieldLbl)
            return QStringLiteral("FieldLbl");
        if (&control == &criterion->ComparisonLbl)
            return QStringLiteral("ComparisonLbl");
        if (&control == &criterion->AndLbl)
            return QStringLiteral("AndLbl");
        if (&control == &criterion->Value2Lbl)
            return QStringLiteral("Value2Lbl");
    }
    return {};
}

// Shows one control as a widget that is made on the first SetParent; until then the sizes are 0.
// The widget is held weakly because its Qt parent may delete it first, while the control is held
// by reference and has to outlive this view.
class TKXWidgetView final : public TKXControlView
{
public:
    explicit TKXWidgetView(const TKXControl &control)
        : FControl(control)
    {
    }

    // The widget may be delivering the click that removes its row: it goes once that
    // event is done, and no later event reaches the control.
    ~TKXWidgetView() override
    {
        if (QWidget *widget = FWidget.data()) {
            // The click handler captures this view, so the connection is cut here; the widget
            // itself lives on until deleteLater takes effect.
            QObject::disconnect(widget, nullptr, nullptr, nullptr);
            widget->hide();
            widget->deleteLater();
        }
    }

    void SetParent(QWidget *parent, TKXClickTarget *target) override
    {
        // The click handler reads FTarget at the time of the click, so a new target needs no new
        // connection.
        FTarget = target;
        if (!FWidget) {
            FWidget = MakeWidget(parent);
        } else if (FWidget->parentWidget() != parent) {
            // Qt hides a widget when it gets another parent; the setVisible in Sync brings it
            // back.
            FWidget->setParent(parent);
        }
        FWidget->setObjectName(ControlName(FControl, target));
        ApplyLinkColor();
    }

    void SetFont(const QFont &font) override
    {
        FFont = font;
        if (FWidget)
            FWidget->setFont(font);
        ApplyLinkColor();
    }

    bool HasOwnFont() const override { return FFont.has_value(); }

    void Sync(const TKXControl &control) override
    {
        QWidget *widget = FWidget.data();
        if (!widget)
            return;
        // A widget made after SetFont was called has not had the font yet.
        if (FFont)
            widget->setFont(*FFont);
        if (control.UpArrowCursor())
            widget->setCursor(Qt::UpArrowCursor);
        else
            widget->unsetCursor();
        if (control.ControlKind() == TKXControl::Kind::Button) {
            // The casts hold as long as control has the kind by which MakeWidget chose the class.
            static_cast<QPushButton *>(widget)->setText(control.Caption());
            widget->setGeometry(control.Left(), control.Top(), control.Width(),
                                control.Height());
        } else {
            static_cast<QLabel *>(widget)->setText(control.Caption());
            // A label takes its size from its text, so font and caption have to be set before
            // this; a button gets its size from the control.
            widget->adjustSize();
            widget->move(control.Left(), control.Top());
        }
        widget->setVisible(control.Visible());
    }

    void Move(const TKXControl &control) override
    {
        if (FWidget)
            FWidget->move(control.Left(), control.Top());
    }

    int Width() const override { return FWidget ? FWidget->width() : 0; }
    int Height() const override { return FWidget ? FWidget->height() : 0; }
    QWidget *Widget() const override { return FWidget.data(); }

private:
    // Colours only labels that were given their own font. The colour is a property of the parent,
    // so this runs again after a change of parent as well as of font; without the property the
    // palette stays as it is.
    void ApplyLinkColor()
    {
        QWidget *widget = FWidget.data();
        if (!widget || !FFont || FControl.ControlKind() != TKXControl::Kind::Label
            || !widget->parentWidget())
            return;
        const QVariant color = widget->parentWidget()->property(kRowLinkColorProperty);
        if (!color.canConvert<QColor>())
            return;
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, color.value<QColor>());
        widget->setPalette(palette);
    }

    QWidget *MakeWidget(QWidget *parent)
    {
        // The target may remove this row while it handles the click, so nothing here touches the
        // view after ControlClicked.
        auto click = [this] {
            platform::Guarded([this] {
                if (FTarget)
                    FTarget->ControlClicked(FControl);
            });
        };
        if (FControl.ControlKind() == TKXControl::Kind::Button) {
            auto *button = new QPushButton(parent);
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoDefault(false);
            QObject::connect(button, &QPushButton::clicked, button, click);
            return button;
        }
        auto *label = new TKXClickLabel(parent);
        // A caption such as "<b>" is shown as written and not read as markup.
        label->setTextFormat(Qt::PlainText);
        QObject::connect(label, &TKXClickLabel::clicked, label, click);
        return label;
    }

    const TKXControl &FControl;
    QPointer<QWidget> FWidget;
    std::optional<QFont> FFont;
    TKXClickTarget *FTarget = nullptr;
};

std::unique_ptr<TKXControlView> MakeWidgetView(const TKXControl &control)
{
    return std::make_unique<TKXWidgetView>(control);
}

} // namespace

void InstallRowWidgets()
{
    SetControlViewFactory(&MakeWidgetView);
}

} // namespace korvex
