#include "report/KXControl.h"

#include "gui/MessageHook.h"
#include "rtl/Exception.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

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

TKXControl::TKXControl(Kind kind, QString caption)
    : FKind(kind)
    , FCaption(std::move(caption))
{
}

TKXControl::~TKXControl()
{
    delete FWidget.data();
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
    if (FWidget)
        FWidget->move(FLeft, FTop);
}

void TKXControl::SetTop(int top)
{
    FTop = top;
    if (FWidget)
        FWidget->move(FLeft, FTop);
}

int TKXControl::Width() const
{
    if (FKind == Kind::Label)
        return FWidget ? FWidget->width() : 0;
    return FWidth;
}

int TKXControl::Height() const
{
    if (FKind == Kind::Label)
        return FWidget ? FWidget->height() : 0;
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
    if (FWidget)
        FWidget->setVisible(FVisible);
}

void TKXControl::SetUpArrowCursor(bool on)
{
    FUpArrowCursor = on;
    SyncWidget();
}

void TKXControl::SetFont(const QFont &font)
{
    FFont = font;
    FHasOwnFont = true;
    SyncWidget();
}

void TKXControl::Click() const
{
    if (FOnClick)
        FOnClick();
}

void TKXControl::SetParent(QWidget *parent)
{
    if (!parent) {
        // Back to plain data: a widget without a parent would become a window of its own.
        delete FWidget.data();
        return;
    }
    if (!FWidget) {
        if (FKind == Kind::Button) {
            auto *button = new QPushButton(parent);
            button->setFocusPolicy(Qt::NoFocus);
            QObject::connect(button, &QPushButton::clicked, button,
                             [this] { RunClickHandler(*this); });
            FWidget = button;
        } else {
            auto *label = new TKXClickLabel(parent);
            label->setTextFormat(Qt::PlainText);
            QObject::connect(label, &TKXClickLabel::clicked, label,
                             [this] { RunClickHandler(*this); });
            FWidget = label;
        }
    } else {
        FWidget->setParent(parent);
    }
    SyncWidget();
}

QWidget *TKXControl::Widget() const
{
    return FWidget.data();
}

void TKXControl::SyncWidget()
{
    if (!FWidget)
        return;
    if (FHasOwnFont)
        FWidget->setFont(FFont);
    if (FUpArrowCursor)
        FWidget->setCursor(Qt::UpArrowCursor);
    else
        FWidget->unsetCursor();
    if (FKind == Kind::Button) {
        static_cast<QPushButton *>(FWidget.data())->setText(FCaption);
        FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
    } else {
        static_cast<QLabel *>(FWidget.data())->setText(FCaption);
        FWidget->adjustSize();
        FWidget->move(FLeft, FTop);
    }
    FWidget->setVisible(FVisible);
}

} // namespace korvex

#include "KXControl.moc"
