// Real message boxes for the message hook, once a widget application runs.

#include "rtl/MessageHook.h"

#include <QApplication>
#include <QMessageBox>

namespace korvex::platform {

namespace {

int MessageBoxHandler(const TMessage &message)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // No widgets in this process: the text goes to standard error instead.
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
    // The platform's carriage returns break lines.
    QMessageBox box(icon, QCoreApplication::applicationName(),
                    QString(message.Text).replace(u'\r', u'\n'), qtButtons);
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Cancel: return mrCancel;
    default: return mrNone;
    }
}

// Installed when the widget library is loaded.
const bool kInstalled = [] {
    SetDefaultMessageHandler(&MessageBoxHandler);
    return true;
}();

} // namespace

} // namespace korvex::platform
