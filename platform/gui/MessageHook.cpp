/*
 * Sends message boxes through one replaceable handler. MessageDlg packs its arguments into a
 * TMessage and gives it to the handler kept in CurrentHandler, or to DefaultHandler while that one
 * is empty. The default shows a QMessageBox when a QApplication exists; otherwise it prints the
 * text and picks the answer itself.
 */
#include "gui/MessageHook.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace korvex::platform {

namespace {

// Stands in for the user's choice: the first match in the order Yes, OK, No, Cancel, so mbNo with
// mbCancel gives mrNo. Help alone gives mrNone.
int FirstButtonResult(TMsgDlgButtons buttons)
{
    if (buttons & mbYes) return mrYes;
    if (buttons & mbOK) return mrOk;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbCancel) return mrCancel;
    return mrNone;
}

int DefaultHandler(const TMessage &message)
{
    // The cast gives null for a plain QCoreApplication and for no application at all.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", qPrintable(QString(message.Text).replace(u'\r', u'\n')));
        return FirstButtonResult(message.Buttons);
    }
    QMessageBox::StandardButtons qtButtons;
    if (message.Buttons & mbYes) qtButtons |= QMessageBox::Yes;
    if (message.Buttons & mbNo) qtButtons |= QMessageBox::No;
    if (message.Buttons & mbOK) qtButtons |= QMessageBox::Ok;
    if (message.Buttons & mbCancel) qtButtons |= QMessageBox::Cancel;
    if (message.Buttons & mbHelp) qtButtons |= QMessageBox::Help;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.Type) {
    case TMsgDlgType::Warning: icon = QMessageBox::Warning; break;
    case TMsgDlgType::Error: icon = QMessageBox::Critical; break;
    case TMsgDlgType::Information: icon = QMessageBox::Information; break;
    case TMsgDlgType::Confirmation: icon = QMessageBox::Question; break;
    case TMsgDlgType::Custom: break;
    }
    QMessageBox box(icon, QCoreApplication::applicationName(),
                    QString(message.Text).replace(u'\r', u'\n'), qtButtons);
    switch (box.exec()) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Cancel: return mrCancel;
    // Results other than these four, Help included, become mrNone.
    default: return mrNone;
    }
}

TMessageHandler &CurrentHandler()
{
    // Built on first use, so a call during static initialisation finds it ready.
    static TMessageHandler handler;
    return handler;
}

} // namespace

TMessageHandler SetMessageHandler(TMessageHandler handler)
{
    // Returns the replaced handler so that the caller can restore it; an empty handler brings
    // DefaultHandler back.
    return std::exchange(CurrentHandler(), std::move(handler));
}

int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    const TMessage message{text, type, buttons};
    const TMessageHandler &handler = CurrentHandler();
    return handler ? handler(message) : DefaultHandler(message);
}

void ShowMessage(const QString &text)
{
    MessageDlg(text, TMsgDlgType::Custom, mbOK);
}

} // namespace korvex::platform
