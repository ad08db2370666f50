// Calling a hook, callback or replaceable call that may be unset (a std::function the part that
// fills it has not filled yet, or has emptied). Unset, the call is skipped: a hook that returns
// nothing does nothing, one that returns a value gives its type's empty value (false, 0, an empty
// string or picture), or the value the caller names with CallHookOr. The arguments are evaluated
// in either case.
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

} // namespace morvex
