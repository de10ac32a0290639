#include "report/KXControl.h"

#include "rtl/Exception.h"

namespace korvex {

namespace {

TKXControlViewFactory &ViewFactory()
{
    static TKXControlViewFactory factory = nullptr;
    return factory;
}

} // namespace

void SetControlViewFactory(TKXControlViewFactory factory)
{
    ViewFactory() = factory;
}

TKXControlView::~TKXControlView() = default;

TKXControl::TKXControl(Kind kind, QString caption)
    : FCaption(std::move(caption))
    , FKind(kind)
{
}

TKXControl::~TKXControl() = default;

TKXControlView &TKXControl::View()
{
    if (!FView) {
        TKXControlViewFactory factory = ViewFactory();
        if (!factory) {
            throw platform::EInvalidOperation(
                QStringLiteral("Report rows can be shown only in a program linked with korvexrt"));
        }
        FView = factory(*this);
    }
    return *FView;
}

void TKXControl::SyncView()
{
    if (FView)
        FView->Sync(*this);
}

void TKXControl::MakeTagCaption() const
{
    FCaption = QString::number(FTag);
    FCaptionIsTag = false;
}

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
    if (FView) {
        SetCaption(QString::number(tag));
        return;
    }
    FCaptionIsTag = true;
}

void TKXControl::SetCaption(const QString &caption)
{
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
    if (FView)
        FView->Move(*this);
}

void TKXControl::SetTop(int top)
{
    FTop = top;
    if (FView)
        FView->Move(*this);
}

int TKXControl::Width() const
{
    if (FKind == Kind::Label)
        return FView ? FView->Width() : 0;
    return FWidth;
}

int TKXControl::Height() const
{
    if (FKind == Kind::Label)
        return FView ? FView->Height() : 0;
    return FHeight;
}

void TKXControl::SetWidth(int width)
{
    FWidth = width;
    SyncView();
}

void TKXControl::SetHeight(int height)
{
    FHeight = height;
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
    View().SetFont(font);
    FView->Sync(*this);
}

bool TKXControl::HasOwnFont() const
{
    return FView && FView->HasOwnFont();
}

void TKXControl::SetParent(QWidget *parent, TKXClickTarget *target)
{
    if (!parent) {
        FView.reset();
        return;
    }
    View().SetParent(parent, target);
    FView->Sync(*this);
}

QWidget *TKXControl::Widget() const
{
    return FView ? FView->Widget() : nullptr;
}

} // namespace korvex
