/*
 * Moves and stretches child controls by shares of their parent's growth, without a Qt layout. The
 * free functions at the end work through one keeper object per parent, found among its children;
 * SetGrowth and FollowDesign create it when needed. The keeper records each control's designed
 * rectangle, the parent size that belongs to it and its growth shares, and places the controls
 * from these on a resize or a change of layout direction. SetDesignedPlace acts at once, while the
 * other functions that change the record leave the controls where they are until the next such
 * event or ApplyDesign.
 */
#include "gui/Anchors.h"

#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvex::platform {

namespace {

// Places the controls of one parent that follow its growth, whenever the parent is resized.
// Every place is worked out from the designed one, so that nothing drifts however often the
// parent is resized.
class TGrowthKeeper : public QObject
{
public:
    explicit TGrowthKeeper(QWidget *parent)
        : QObject(parent)
        , FParent(parent)
    {
        parent->installEventFilter(this);
    }

    // The keeper of parent's controls; nullptr when none follows its growth.
    static TGrowthKeeper *Find(QWidget *parent)
    {
        for (QObject *child : parent->children()) {
            // The class has no Q_OBJECT macro, so qobject_cast could not recognise it.
            if (auto *keeper = dynamic_cast<TGrowthKeeper *>(child))
                return keeper;
        }
        return nullptr;
    }

    // The keeper of parent's controls, made when asked for the first time.
    static TGrowthKeeper &Of(QWidget *parent)
    {
        TGrowthKeeper *keeper = Find(parent);
        return keeper ? *keeper : *new TGrowthKeeper(parent);
    }

    // Takes the present geometry and parent size as the design, so both must still be as designed
    // when this is called. A second call replaces them and the growth but keeps FitsText.
    void Follow(QWidget *control, const TGrowth &growth)
    {
        TControl &entry = Entry(control);
        entry.Place = control->geometry();
        entry.Base = FParent->size();
        entry.Growth = growth;
    }

    // From now on the controls are mirrored when the parent lays out right to left.
    void Mirror() { FMirrors = true; }

    // Control keeps the width of its text wherever its left edge goes.
    void FitToText(QWidget *control)
    {
        for (TControl &entry : FControls) {
            if (entry.Control == control)
                entry.FitsText = true;
        }
    }

    bool Follows(const QWidget *control) const
    {
        return std::any_of(FControls.begin(), FControls.end(),
                           [control](const TControl &entry) { return entry.Control == control; });
    }

    void Widen(double factor)
    {
        // Both edges from the same scale, so that controls side by side stay apart.
        const auto scaled = [factor](int x) { return int(std::lround(x * factor)); };
        // With factor 1.25, a control at 10 of width 30 gets left 13 and width 37; it ends at 50,
        // where a neighbour designed at 40 now starts.
        for (TControl &entry : FControls) {
            const int left = scaled(entry.Place.left());
            entry.Place = QRect(left, entry.Place.y(),
                                scaled(entry.Place.left() + entry.Place.width()) - left,
                                entry.Place.height());
            // Scaled along with the places, so a parent widened by the same factor has no extra
            // width to share out.
            entry.Base.setWidth(scaled(entry.Base.width()));
        }
    }

    void ApplyAll()
    {
        // Apply dereferences the control, so entries whose control was destroyed (a null QPointer)
        // must go first.
        std::erase_if(FControls, [](const TControl &entry) { return !entry.Control; });
        for (const TControl &entry : FControls)
            Apply(entry);
    }

    // False when control does not follow the growth of this parent.
    bool SetPlace(QWidget *control, const QRect &place)
    {
        for (TControl &entry : FControls) {
            if (entry.Control == control) {
                entry.Place = place;
                Apply(entry);
                return true;
            }
        }
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FParent
            && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
            ApplyAll();
        return QObject::eventFilter(watched, event);
    }

private:
    struct TControl
    {
        QPointer<QWidget> Control;
        QRect Place;
        QSize Base;
        TGrowth Growth;
        bool FitsText = false;
    };

    TControl &Entry(QWidget *control)
    {
        for (TControl &entry : FControls) {
            if (entry.Control == control)
                return entry;
        }
        FControls.push_back({control, {}, {}, {}, false});
        return FControls.back();
    }

    void Apply(const TControl &entry) const
    {
        const int width = FParent->width() - entry.Base.width();
        const int height = FParent->height() - entry.Base.height();
        // Edges with equal shares shift equally, which keeps the size: half of 5 extra pixels is 2
        // for both, half of -5 is -3.
        const auto share = [](double part, int extra) { return int(std::floor(part * extra)); };
        // Designed at 10 with width 80 in a parent 200 wide, now 300: shares 0 and 1 give edges 10
        // and 190, shares 0.5 and 0.5 give 60 and 140.
        const int left = entry.Place.x() + share(entry.Growth.Left, width);
        const int top = entry.Place.y() + share(entry.Growth.Top, height);
        const int right = entry.Place.x() + entry.Place.width() + share(entry.Growth.Right, width);
        const int bottom =
            entry.Place.y() + entry.Place.height() + share(entry.Growth.Bottom, height);
        const int wide = entry.FitsText ? entry.Control->sizeHint().width() : right - left;
        // A parent much smaller than designed can push the far edge past the near one; the size
        // then stops at 0 and recovers from the designed place when the parent grows.
        QRect place(left, top, std::max(0, wide), std::max(0, bottom - top));
        // Mirrored last, since the designed places and shares count from the left: 10 with width
        // 180 in a parent 300 wide ends up at 110.
        if (FMirrors && FParent->layoutDirection() == Qt::RightToLeft)
            place = QStyle::visualRect(Qt::RightToLeft, FParent->rect(), place);
        entry.Control->setGeometry(place);
    }

    QWidget *FParent;
    std::vector<TControl> FControls;
    bool FMirrors = false;
};

} // namespace

TGrowth AnchorGrowth(TAnchors anchors)
{
    const auto edges = [](bool nearSide, bool farSide) -> std::pair<double, double> {
        if (nearSide)
            return {0.0, farSide ? 1.0 : 0.0};
        // Held by the far side alone, a control moves by the full growth; held by neither, by half
        // of it.
        return farSide ? std::pair{1.0, 1.0} : std::pair{0.5, 0.5};
    };
    const auto [left, right] = edges(anchors & akLeft, anchors & akRight);
    const auto [top, bottom] = edges(anchors & akTop, anchors & akBottom);
    return {left, top, right, bottom};
}

void SetGrowth(QWidget *control, const TGrowth &growth)
{
    if (!control || !control->parentWidget()) {
        qWarning("SetGrowth: a control without a parent has nothing to follow");
        return;
    }
    TGrowthKeeper::Of(control->parentWidget()).Follow(control, growth);
}

void SetAnchors(QWidget *control, TAnchors anchors)
{
    SetGrowth(control, AnchorGrowth(anchors));
}

// For a followed control, place is in the coordinates of the designed parent size, and growth and
// mirroring are applied on top.
void SetDesignedPlace(QWidget *control, const QRect &place)
{
    if (!control)
        return;
    QWidget *parent = control->parentWidget();
    TGrowthKeeper *keeper = parent ? TGrowthKeeper::Find(parent) : nullptr;
    if (!keeper || !keeper->SetPlace(control, place))
        control->setGeometry(place);
}

void FollowDesign(QWidget *container)
{
    TGrowthKeeper &keeper = TGrowthKeeper::Of(container);
    for (QObject *child : container->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        // Child windows are left out because their position is not relative to the container.
        // Controls already followed keep their own growth and designed place.
        if (control && !control->isWindow() && !keeper.Follows(control))
            keeper.Follow(control, {});
    }
    keeper.Mirror();
}

// Has no effect on a control that is not followed yet, so it comes after SetGrowth or
// FollowDesign.
void FitToText(QWidget *control)
{
    QWidget *parent = control ? control->parentWidget() : nullptr;
    if (TGrowthKeeper *keeper = parent ? TGrowthKeeper::Find(parent) : nullptr)
        keeper->FitToText(control);
}

// Repeated calls multiply their factors, because each one scales the places left by the one
// before.
void WidenDesign(QWidget *container, double factor)
{
    if (TGrowthKeeper *keeper = TGrowthKeeper::Find(container))
        keeper->Widen(factor);
}

void ApplyDesign(QWidget *container)
{
    if (TGrowthKeeper *keeper = TGrowthKeeper::Find(container))
        keeper->ApplyAll();
}

} // namespace korvex::platform
