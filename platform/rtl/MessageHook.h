#pragma once

#include "korvexcore_export.h"

#include <QString>

#include <functional>

// Every message box of the system goes through one replaceable hook, so that tests and
// programs without a window can answer or redirect them.
namespace korvex::platform {

enum class TMsgDlgType { Warning, Error, Information, Confirmation, Custom };

enum TMsgDlgBtn : unsigned {
    mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8, mbHelp = 0x10,
};
using TMsgDlgButtons = unsigned;

/// Modal results, as the platform numbers them.
enum TModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
};

struct TMessage
{
    QString Text;
    TMsgDlgType Type = TMsgDlgType::Information;
    TMsgDlgButtons Buttons = mbOK;
};

/// Shows the message and returns the modal result of the button chosen.
using TMessageHandler = std::function<int(const TMessage &)>;

/// Installs handler and returns the previous one; an empty handler restores the default,
/// which writes the text to standard error and answers with the first button. Only programs
/// without widgets come here: the dialogs and the combo box ask their services
/// (TServices in KorvexWidgets), which show message boxes.
KORVEXCORE_EXPORT TMessageHandler SetMessageHandler(TMessageHandler handler);

KORVEXCORE_EXPORT int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);
KORVEXCORE_EXPORT void ShowMessage(const QString &text);

/// The modal result of the first of buttons (Yes, OK, No, Cancel in that order of preference).
KORVEXCORE_EXPORT int FirstButtonResult(TMsgDlgButtons buttons);

} // namespace korvex::platform
