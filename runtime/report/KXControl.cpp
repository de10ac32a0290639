/*
 * Keeps a report control as plain data and mirrors it to a widget view once it is shown.
 * SetControlViewFactory has to supply a factory before View creates the first view. Views sit in
 * one table keyed by the control's address, and FHasView tells whether to look there. Setters
 * change the data first and then pass it to the view, if there is one.
 */
#include "report/KXControl.h"

#include "rtl/Exception.h"

#include <QtGlobal>

#include <unordered_map>

namespace korvex {

namespace {

TKXControlViewFactory &ViewFactory()
{
    static TKXControlViewFactory factory = nullptr;
    return factory;
}

// The views of the shown controls. Only the GUI thread shows rows; a control that was never
// shown never looks here, so headless conversions on other threads do not either.
std::unordered_map<const TKXControl *, std::unique_ptr<TKXControlView>> &Views()
{
    static std::unordered_map<const TKXControl *, std::unique_ptr<TKXControlView>> views;
    return views;
}

// The largest values the signed bit fields hold: 14 bits give 8191 for FWidth, 13 bits give 4095
// for FHeight. Change them together with the field sizes.
constexpr int kMaxWidth = (1 << 13) - 1;
constexpr int kMaxHeight = (1 << 12) - 1;

} // namespace

static_assert(sizeof(TKXControl) <= sizeof(QString) + 16, "a report holds many controls");

void SetControlViewFactory(TKXControlViewFactory factory)
{
    ViewFactory() = factory;
}

TKXControlView::~TKXControlView() = default;

TKXControl::TKXControl(Kind kind, QString caption)
    : FCaption(std::move(caption))
    , FWidth(0)
    , FHeight(0)
    , FKind(unsigned(kind))
    , FVisible(true)
    , FUpArrowCursor(false)
    , FCaptionIsTag(false)
    , FHasView(false)
{
}

TKXControl::~TKXControl()
{
    if (FHasView)
        Views().erase(this);
}

TKXControlView &TKXControl::View()
{
    if (TKXControlView *view = ViewOrNull())
        return *view;
    TKXControlViewFactory factory = ViewFactory();
    if (!factory) {
        throw platform::EInvalidOperation(
            QStringLiteral("Report rows can be shown only in a program linked with korvexrt"));
    }
    // A reference to an unordered_map element stays valid when the table grows, so creating other
    // views does not disturb this one.
    std::unique_ptr<TKXControlView> &slot = Views()[this];
    slot = factory(*this);
    FHasView = true;
    return *slot;
}

TKXControlView *TKXControl::ViewOrNull() const
{
    if (!FHasView)
        return nullptr;
    const auto it = Views().find(this);
    return it == Views().end() ? nullptr : it->second.get();
}

void TKXControl::SyncView()
{
    if (TKXControlView *view = ViewOrNull())
        view->Sync(*this);
}

void TKXControl::MakeTagCaption() const
{
    FCaption = QString::number(FTag);
    FCaptionIsTag = false;
}

// After SetTagAndCaption(7), SetTag(9) leaves the caption at "7" and the tag at 9.
void TKXControl::SetTag(int tag)
{
    // The caption keeps the number it shows.
    if (FCaptionIsTag)
        MakeTagCaption();
    FTag = tag;
}

void TKXControl::SetTagAndCaption(int tag)
{
    FTag = tag;
    if (FHasView) {
        SetCaption(QString::number(tag));
        return;
    }
    FCaptionIsTag = true;
}

void TKXControl::SetCaption(const QString &caption)
{
    // While the tag caption is pending, FCaption still holds an older text. Compared with that,
    // setting the older text again would return early and leave the number as the caption.
    if (FCaptionIsTag)
        MakeTagCaption();
    if (caption == FCaption)
        return;
    FCaption = caption;
    SyncView();
}

void TKXControl::SetLeft(int left)
{
    FLeft = left;
    if (TKXControlView *view = ViewOrNull())
        view->Move(*this);
}

void TKXControl::SetTop(int top)
{
    FTop = top;
    if (TKXControlView *view = ViewOrNull())
        view->Move(*this);
}

// For a label, a width given to SetWidth is stored but not reported; the view's own width counts.
int TKXControl::Width() const
{
    if (ControlKind() == Kind::Label) {
        const TKXControlView *view = ViewOrNull();
        return view ? view->Width() : 0;
    }
    return FWidth;
}

int TKXControl::Height() const
{
    if (ControlKind() == Kind::Label) {
        const TKXControlView *view = ViewOrNull();
        return view ? view->Height() : 0;
    }
    return FHeight;
}

void TKXControl::SetWidth(int width)
{
    // Clamped to what the bit field can hold: 9000 becomes 8191 and -5 becomes 0.
    FWidth = qBound(0, width, kMaxWidth);
    SyncView();
}

void TKXControl::SetHeight(int height)
{
    FHeight = qBound(0, height, kMaxHeight);
    SyncView();
}

void TKXControl::SetVisible(bool visible)
{
    if (visible == FVisible)
        return;
    FVisible = visible;
    SyncView();
}

void TKXControl::SetUpArrowCursor(bool on)
{
    FUpArrowCursor = on;
    SyncView();
}

void TKXControl::SetFont(const QFont &font)
{
    TKXControlView &view = View();
    view.SetFont(font);
    view.Sync(*this);
}

bool TKXControl::HasOwnFont() const
{
    const TKXControlView *view = ViewOrNull();
    return view && view->HasOwnFont();
}

// Without a parent the view is destroyed, and the font set on it goes too; caption, position and
// the other data stay, so the control can be shown again.
void TKXControl::SetParent(QWidget *parent, TKXClickTarget *target)
{
    if (!parent) {
        if (FHasView) {
            Views().erase(this);
            FHasView = false;
        }
        return;
    }
    TKXControlView &view = View();
    view.SetParent(parent, target);
    view.Sync(*this);
}

QWidget *TKXControl::Widget() const
{
    const TKXControlView *view = ViewOrNull();
    return view ? view->Widget() : nullptr;
}

} // namespace korvex
