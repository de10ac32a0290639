/*
 * Passes a message to the installed handler or, while none is installed, prints it to standard
 * error and answers at once. ShowMessage goes through MessageDlg, so one swap of the handler
 * redirects both.
 */
#include "rtl/MessageHook.h"

#include <cstdio>

namespace korvex::platform {

namespace {

int StandardErrorHandler(const TMessage &message)
{
    // Each carriage return becomes a line break of its own, so a CR LF pair prints an empty line.
    const QByteArray text = QString(message.Text).replace(u'\r', u'\n').toUtf8();
    std::fprintf(stderr, "%s\n", text.constData());
    return FirstButtonResult(message.Buttons);
}

TMessageHandler &CurrentHandler()
{
    static TMessageHandler handler;
    return handler;
}

} // namespace

int FirstButtonResult(TMsgDlgButtons buttons)
{
    // The order of the tests decides, not the bit value: mbNo | mbOK (0x6) gives mrOk, and mbHelp
    // alone ends at mrNone.
    if (buttons & mbYes) return mrYes;
    if (buttons & mbOK) return mrOk;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbCancel) return mrCancel;
    return mrNone;
}

TMessageHandler SetMessageHandler(TMessageHandler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    const TMessage message{text, type, buttons};
    if (const TMessageHandler &handler = CurrentHandler())
        return handler(message);
    return StandardErrorHandler(message);
}

void ShowMessage(const QString &text)
{
    MessageDlg(text, TMsgDlgType::Custom, mbOK);
}

} // namespace korvex::platform
