// Calling a hook, callback or replaceable call that may be unset (a std::function the part that
// fills it has not filled yet, or has emptied). Unset, the call is skipped: a hook that returns
// nothing does nothing, one that returns a value gives its type's empty value (false, 0, an empty
// string or picture), or the value the caller names with CallHookOr. The arguments are evaluated
// in either case. Where the stand-in is work of its own (a call, not a value), CallHookOrElse
// runs it, with the hook's arguments, only when the hook is unset.
#pragma once

#include <type_traits>
#include <utility>

namespace morvex {

template <class Hook, class... Args>
std::invoke_result_t<const Hook&, Args...> CallHook(const Hook& hook, Args&&... args)
{
    using Result = std::invoke_result_t<const Hook&, Args...>;
    if (hook)
        return hook(std::forward<Args>(args)...);
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}

template <class Hook, class Fallback, class... Args>
std::invoke_result_t<const Hook&, Args...> CallHookOr(const Hook& hook, Fallback&& fallback, Args&&... args)
{
    if (hook)
        return hook(std::forward<Args>(args)...);
    return std::forward<Fallback>(fallback);
}

template <class Hook, class Otherwise, class... Args>
std::invoke_result_t<const Hook&, Args...> CallHookOrElse(const Hook& hook, Otherwise&& otherwise, Args&&... args)
{
    if (hook)
        return hook(std::forward<Args>(args)...);
    return std::forward<Otherwise>(otherwise)(std::forward<Args>(args)...);
}

} // namespace morvex
