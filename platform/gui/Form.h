#pragma once

#include "korvexrt_export.h"

#include "rtl/MessageHook.h"

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QPushButton;

namespace korvex::platform {

class TForm;

/// A modal form with the platform's modal results: a button with a modal result closes the
/// form with it, the close box and Escape close it with mrCancel, and closing can be refused
/// by FormCloseQuery or by an exception of FormClose (the form then stays open with its
/// modal result reset). Enter clicks the default button only; the other buttons never act as
/// default buttons.
class KORVEXRT_EXPORT TForm : public QDialog
{
    Q_OBJECT

public:
    explicit TForm(QWidget *parent = nullptr);

    int ModalResult() const { return FModalResult; }
    /// Any result but mrNone asks the form to close with it.
    void SetModalResult(int result);
    /// Shows the form through its services (TServices::ShowModal); returns its modal result.
    /// A form without services of its own is served, while it is shown, by those of the form
    /// it is shown over.
    int ShowModal();

    /// Clicking button closes the form with result.
    void SetButtonResult(QAbstractButton *button, int result);
    /// The button that Enter clicks (none by default).
    void SetDefaultButton(QPushButton *button);
    /// A dialog's OK button (the default button, closing with mrOk) and its Cancel button
    /// (closing with mrCancel).
    void SetOkCancelButtons(QPushButton *ok, QAbstractButton *cancel);

    /// The fixed size of the client area (a dialog border cannot be resized).
    void SetClientSize(int width, int height);
    /// The designed size of a form that can be resized: it opens with it and can be made
    /// larger, never smaller.
    void SetSizeableClientSize(int width, int height);

    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int helpContext) { FHelpContext = helpContext; }
    /// The button that asks for the form's help; F1 clicks it while it is shown.
    void SetHelpButton(QAbstractButton *button);
    /// What F1 does: clicks the shown help button, else asks for the help topic of the form,
    /// or, when it has none of its own (0), of the form that was active when it was shown.
    void ShowHelp();

protected:
    /// A form designed at fixed places fits them to its texts and mirrors them right to left
    /// each time it is shown, after FormShow (DesignedForm.h).
    void SetFitsDesignToTexts(bool fits);

    /// Runs every time the form is shown.
    virtual void FormShow() {}
    /// Asked before the form closes with ModalResult(); false keeps it open.
    virtual bool FormCloseQuery() { return true; }
    /// Runs when the form closes; an exception cancels the close.
    virtual void FormClose() {}

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void accept() override;
    void reject() override;

private:
    void TryClose();

    QPointer<QPushButton> FDefaultButton;
    QPointer<QAbstractButton> FHelpButton;
    /// The modal form this one was shown over.
    QPointer<TForm> FOpener;
    int FModalResult = mrNone;
    int FHelpContext = 0;
    bool FClosing = false;
};

} // namespace korvex::platform
