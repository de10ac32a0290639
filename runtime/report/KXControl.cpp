#include "report/KXControl.h"

#include "gui/MessageHook.h"
#include "rtl/Exception.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace korvex {

namespace {

// A label that reports a left click, the way the row labels act as links.
class TKXClickLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
    }
};

// A click runs system code from Qt's event loop: nothing may escape into it.
void RunClickHandler(const TKXControl &control)
{
    try {
        control.Click();
    } catch (const platform::EAbort &) {
    } catch (const platform::Exception &e) {
        platform::MessageDlg(e.Message(), platform::TMsgDlgType::Error, platform::mbOK);
    } catch (const std::exception &e) {
        platform::MessageDlg(QString::fromLocal8Bit(e.what()), platform::TMsgDlgType::Error,
                             platform::mbOK);
    }
}

} // namespace

struct TKXControl::TShown
{
    std::optional<QFont> Font;
    QPointer<QWidget> Widget;
};

TKXControl::TKXControl(Kind kind, QString caption)
    : FCaption(std::move(caption))
    , FKind(kind)
{
}

TKXControl::~TKXControl()
{
    if (FShown)
        delete FShown->Widget.data();
}

TKXControl::TShown &TKXControl::Shown()
{
    if (!FShown)
        FShown = std::make_unique<TShown>();
    return *FShown;
}

void TKXControl::SetCaption(const QString &caption)
{
    if (caption == FCaption)
        return;
    FCaption = caption;
    SyncWidget();
}

void TKXControl::SetLeft(int left)
{
    FLeft = left;
    if (QWidget *widget = Widget())
        widget->move(FLeft, FTop);
}

void TKXControl::SetTop(int top)
{
    FTop = top;
    if (QWidget *widget = Widget())
        widget->move(FLeft, FTop);
}

int TKXControl::Width() const
{
    if (FKind == Kind::Label)
        return Widget() ? Widget()->width() : 0;
    return FWidth;
}

int TKXControl::Height() const
{
    if (FKind == Kind::Label)
        return Widget() ? Widget()->height() : 0;
    return FHeight;
}

void TKXControl::SetWidth(int width)
{
    FWidth = width;
    SyncWidget();
}

void TKXControl::SetHeight(int height)
{
    FHeight = height;
    SyncWidget();
}

void TKXControl::SetVisible(bool visible)
{
    FVisible = visible;
    if (QWidget *widget = Widget())
        widget->setVisible(FVisible);
}

void TKXControl::SetUpArrowCursor(bool on)
{
    FUpArrowCursor = on;
    SyncWidget();
}

QFont TKXControl::Font() const
{
    return HasOwnFont() ? *FShown->Font : QFont();
}

bool TKXControl::HasOwnFont() const
{
    return FShown && FShown->Font;
}

void TKXControl::SetFont(const QFont &font)
{
    Shown().Font = font;
    SyncWidget();
}

void TKXControl::Click() const
{
    if (FClickTarget)
        FClickTarget->ControlClicked(*this);
}

void TKXControl::SetParent(QWidget *parent)
{
    if (!parent) {
        // Back to plain data: a widget without a parent would become a window of its own.
        if (FShown)
            delete FShown->Widget.data();
        return;
    }
    QPointer<QWidget> &widget = Shown().Widget;
    if (!widget) {
        if (FKind == Kind::Button) {
            auto *button = new QPushButton(parent);
            button->setFocusPolicy(Qt::NoFocus);
            QObject::connect(button, &QPushButton::clicked, button,
                             [this] { RunClickHandler(*this); });
            widget = button;
        } else {
            auto *label = new TKXClickLabel(parent);
            label->setTextFormat(Qt::PlainText);
            QObject::connect(label, &TKXClickLabel::clicked, label,
                             [this] { RunClickHandler(*this); });
            widget = label;
        }
    } else {
        widget->setParent(parent);
    }
    SyncWidget();
}

QWidget *TKXControl::Widget() const
{
    return FShown ? FShown->Widget.data() : nullptr;
}

void TKXControl::SyncWidget()
{
    QWidget *widget = Widget();
    if (!widget)
        return;
    if (FShown->Font)
        widget->setFont(*FShown->Font);
    if (FUpArrowCursor)
        widget->setCursor(Qt::UpArrowCursor);
    else
        widget->unsetCursor();
    if (FKind == Kind::Button) {
        static_cast<QPushButton *>(widget)->setText(FCaption);
        widget->setGeometry(FLeft, FTop, FWidth, FHeight);
    } else {
        static_cast<QLabel *>(widget)->setText(FCaption);
        widget->adjustSize();
        widget->move(FLeft, FTop);
    }
    widget->setVisible(FVisible);
}

} // namespace korvex

#include "KXControl.moc"
