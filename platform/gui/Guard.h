#pragma once

#include "korvexrt_export.h"

#include <exception>
#include <type_traits>
#include <utility>

// Nothing that system code raises may cross Qt's event loop: every slot that runs system
// code goes through Guarded, and what it raises reaches the default exception handler.
namespace korvex::platform {

// The default exception handler: shows the message of the exception in flight, exactly as
// written, in an error box; silent for EAbort. Call it only inside a catch block.
KORVEXRT_EXPORT void HandleException(std::exception_ptr exception);

// Runs fn; whatever it raises goes to HandleException. True when fn finished normally.
template<class Fn>
bool Guarded(Fn &&fn)
{
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

namespace detail {

// Calls fn with args when it takes them, otherwise without. A function template of its own,
// so that the call not taken is never checked (clang 14 checks a lambda's call that does not
// depend on the lambda's own parameters, even in a discarded branch).
template<class Fn, class... Args>
void CallSlot(Fn &fn, Args &&...args)
{
    if constexpr (std::is_invocable_v<Fn &, Args...>)
        fn(std::forward<Args>(args)...);
    else
        fn();
}

} // namespace detail

// A slot for QObject::connect that runs fn guarded, with the signal's arguments when fn
// takes them.
template<class Fn>
auto GuardedSlot(Fn fn)
{
    return [fn = std::move(fn)](auto &&...args) mutable {
        Guarded([&] { detail::CallSlot(fn, std::forward<decltype(args)>(args)...); });
    };
}

} // namespace korvex::platform
