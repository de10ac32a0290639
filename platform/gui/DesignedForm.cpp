#include "gui/DesignedForm.h"

#include "gui/Anchors.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace korvex::platform {

namespace {

// The gap between a button's caption and its frame.
constexpr int kCaptionPadding = 4;

// The form and, within it, the panels that hold designed controls: plain widgets and
// frames, not the inner parts of a list or an edit.
void DesignedContainers(QWidget *container, QList<QWidget *> &containers)
{
    containers << container;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        const QMetaObject *meta = widget->metaObject();
        if (meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject)
            DesignedContainers(widget, containers);
    }
}

// The room from the left edge of control up to the next control on its line, or to the
// edge of container.
int RoomOnItsLine(const QWidget &control, const QWidget &container)
{
    const QRect place = control.geometry();
    int room = container.width() - place.left();
    for (QObject *child : container.children()) {
        auto *other = qobject_cast<QWidget *>(child);
        if (!other || other == &control || other->isWindow() || other->x() <= place.left()
            || other->geometry().bottom() < place.top() || other->y() > place.bottom())
            continue;
        room = std::min(room, other->x() - place.left());
    }
    return room;
}

// Qt aligns a label's text by the text's own direction: a left-to-right text (a name, a
// word of another language) would stick to the far edge of a label as wide as its list.
void AlignLabelsToTheRight(const QList<QWidget *> &containers)
{
    for (QWidget *container : containers) {
        for (QObject *child : container->children()) {
            auto *label = qobject_cast<QLabel *>(child);
            if (!label || (label->alignment() & Qt::AlignHorizontal_Mask) != Qt::AlignLeft)
                continue;
            label->setAlignment((label->alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight
                                | Qt::AlignAbsolute);
        }
    }
}

} // namespace

QString ShownCaption(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && ++i == caption.size())
            break;
        shown += caption.at(i);
    }
    return shown;
}

int TextWidthNeeded(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->wordWrap() || label->text().isEmpty() ? 0 : label->sizeHint().width();
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        if (button->text().isEmpty())
            return 0;
        return button->fontMetrics().horizontalAdvance(ShownCaption(button->text()))
            + 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
            + 2 * kCaptionPadding
            + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
    }
    if (const auto *check = qobject_cast<const QCheckBox *>(control))
        return check->text().isEmpty() ? 0 : check->sizeHint().width();
    return 0;
}

void FitDesignedForm(QWidget *form)
{
    QList<QWidget *> containers;
    DesignedContainers(form, containers);
    for (QWidget *container : std::as_const(containers))
        FollowDesign(container);

    // Designed places from here on: nothing is mirrored yet. Hidden controls count too: a
    // panel may show them later.
    double factor = 1;
    for (QWidget *container : std::as_const(containers)) {
        for (QObject *child : container->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (!control || control->isWindow())
                continue;
            const int needed = TextWidthNeeded(control);
            if (needed <= 0)
                continue;
            const int room = RoomOnItsLine(*control, *container);
            if (qobject_cast<QLabel *>(control)
                && (needed == control->width() || room < control->width())) {
                // A label made as wide as its caption grows with it (and one that reaches
                // into the next control shrinks to it): the room up to the next control on
                // its line must hold it.
                FitToText(control);
                if (room > 0)
                    factor = std::max(factor, double(needed + 1) / room);
            } else if (needed > control->width() && control->width() > 0) {
                // A pixel to spare for the rounding of the widened places.
                factor = std::max(factor, double(needed + 1) / control->width());
            }
        }
    }
    if (factor > 1) {
        for (QWidget *container : std::as_const(containers))
            WidenDesign(container, factor);
        const int width = int(std::lround(form->width() * factor));
        if (form->minimumWidth() == form->maximumWidth()) {
            form->setFixedWidth(width);
        } else {
            form->setMinimumWidth(int(std::lround(form->minimumWidth() * factor)));
            form->resize(width, form->height());
        }
    }
    // The form first: each panel is placed before its controls.
    for (QWidget *container : std::as_const(containers))
        ApplyDesign(container);
    if (form->layoutDirection() == Qt::RightToLeft)
        AlignLabelsToTheRight(containers);
}

} // namespace korvex::platform
