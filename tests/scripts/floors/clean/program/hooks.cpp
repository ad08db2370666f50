// Fills the core's hook through a helper that assigns its reference parameter, and calls a core
// class's own append.
#include "windows/deck_form.h"
#include <core/core_hooks.h>
#include "core/row_list.h"

namespace {

template <class Fn, class Value>
void FillIfEmpty(Fn& hook, Value value)
{
    if (!hook)
        hook = std::move(value);
}

} // namespace

void InstallHooks()
{
    CoreHookSet& hooks = CoreHooks;
    FillIfEmpty(hooks.QuitProgram, [] {});
    Rows.append(1);
}
