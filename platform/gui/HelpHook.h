#pragma once

#include "korvexrt_export.h"

#include <functional>

// The help system: the application decides what a help context number opens.
namespace korvex::platform {

using THelpHandler = std::function<void(int helpContext)>;

// Installs handler and returns the previous one. Without a handler help requests do nothing.
KORVEXRT_EXPORT THelpHandler SetHelpHandler(THelpHandler handler);
// True while a handler is installed: help can be shown, so Help buttons are.
KORVEXRT_EXPORT bool HelpHandlerInstalled();
// Asks for the help topic of helpContext.
KORVEXRT_EXPORT void HelpContext(int helpContext);

} // namespace korvex::platform
