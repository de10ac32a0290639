#include "gui/Form.h"

#include "gui/Guard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

namespace korvex::platform {

namespace {

TModalHandler &CurrentHandler()
{
    static TModalHandler handler;
    return handler;
}

} // namespace

TModalHandler SetModalHandler(TModalHandler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

TForm::TForm(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TForm::SetModalResult(int result)
{
    FModalResult = result;
    if (result != mrNone)
        TryClose();
}

int TForm::ShowModal()
{
    FModalResult = mrNone;
    if (const TModalHandler &handler = CurrentHandler())
        handler(*this);
    else
        exec();
    if (isVisible()) // a handler that left the form open closes it as the close box would
        reject();
    return FModalResult;
}

void TForm::SetButtonResult(QAbstractButton *button, int result)
{
    connect(button, &QAbstractButton::clicked, this, [this, result] { SetModalResult(result); });
}

void TForm::SetDefaultButton(QPushButton *button)
{
    FDefaultButton = button;
}

void TForm::SetOkCancelButtons(QPushButton *ok, QAbstractButton *cancel)
{
    SetDefaultButton(ok);
    SetButtonResult(ok, mrOk);
    SetButtonResult(cancel, mrCancel);
}

void TForm::SetClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void TForm::SetSizeableClientSize(int width, int height)
{
    setMinimumSize(width, height);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(width, height);
}

void TForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the declared default button answers Enter.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(button == FDefaultButton);
    }
    Guarded([this] { FormShow(); });
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        if (FDefaultButton && FDefaultButton->isVisible() && FDefaultButton->isEnabled())
            FDefaultButton->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm::accept()
{
    SetModalResult(mrOk);
}

void TForm::reject()
{
    SetModalResult(mrCancel);
}

void TForm::TryClose()
{
    if (FClosing)
        return;
    FClosing = true;
    bool closed = false;
    Guarded([this, &closed] {
        if (!FormCloseQuery())
            return;
        FormClose();
        QDialog::done(FModalResult == mrOk ? QDialog::Accepted : QDialog::Rejected);
        closed = true;
    });
    if (!closed)
        FModalResult = mrNone;
    FClosing = false;
}

} // namespace korvex::platform
