#include "gui/Form.h"

#include "gui/DesignedForm.h"
#include "gui/Guard.h"
#include "gui/Services.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>

namespace korvex::platform {

namespace {

constexpr char kFitsDesign[] = "korvexFitsDesign";

// The forms being shown modally, the last one on top.
QList<QPointer<TForm>> &ModalForms()
{
    static QList<QPointer<TForm>> forms;
    return forms;
}

} // namespace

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
    QList<QPointer<TForm>> &shown = ModalForms();
    shown.removeAll(nullptr);
    FOpener = shown.isEmpty() ? nullptr : shown.constLast();
    shown.append(this);
    // A form without services of its own (none on it or its parents) is served, while it is
    // shown, by the services of the form it is shown over: a component's own services answer
    // whatever its dialog opens.
    TServices *borrowed = nullptr;
    if (FOpener && !TServices::OwnServices(this))
        borrowed = TServices::OwnServices(FOpener);
    if (borrowed)
        TServices::SetServices(this, borrowed);
    const auto done = qScopeGuard([this, borrowed] {
        ModalForms().removeAll(this);
        if (borrowed)
            TServices::SetServices(this, nullptr);
    });
    TServices::Of(this).ShowModal(*this);
    if (isVisible()) // services that left the form open closes it as the close box would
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

void TForm::SetHelpButton(QAbstractButton *button)
{
    FHelpButton = button;
}

void TForm::ShowHelp()
{
    if (FHelpButton && FHelpButton->isVisible() && FHelpButton->isEnabled()) {
        FHelpButton->click();
        return;
    }
    for (const TForm *form = this; form; form = form->FOpener) {
        if (form->HelpContext() != 0) {
            TServices::Of(this).ShowHelp(form->HelpContext());
            return;
        }
    }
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
    if (property(kFitsDesign).toBool())
        FitDesignedForm(this);
}

void TForm::SetFitsDesignToTexts(bool fits)
{
    // A property, so that the form's layout in memory stays what programs built against it
    // expect.
    setProperty(kFitsDesign, fits);
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        Guarded([this] { ShowHelp(); });
        event->accept();
        return;
    }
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
