/*
 * Keeps one process-wide help handler and passes help requests to it.
 */
#include "gui/HelpHook.h"

#include <utility>

namespace korvex::platform {

namespace {

THelpHandler &CurrentHandler()
{
    static THelpHandler handler;
    return handler;
}

} // namespace

THelpHandler SetHelpHandler(THelpHandler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

bool HelpHandlerInstalled()
{
    return bool(CurrentHandler());
}

void HelpContext(int helpContext)
{
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (const THelpHandler &handler = CurrentHandler())
        handler(helpContext);
}

} // namespace korvex::platform
