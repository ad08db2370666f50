// The switches of the window timers; see form_timers.h.
#include "skin/form_timers.h"

#include <map>

namespace morvex {

namespace {

struct FormTimerRegistry {
    std::map<int, FormTimerSwitch> switches;
    int nextHandle = 1;
    bool enabled = false;
};

FormTimerRegistry& Registry()
{
    static FormTimerRegistry registry;
    return registry;
}

void SwitchAll(bool enabled)
{
    FormTimerRegistry& registry = Registry();
    registry.enabled = enabled;
    // A switch may register or remove others (a window created by a tick): work on a copy.
    const auto switches = registry.switches;
    for (const auto& [handle, formSwitch] : switches)
        if (formSwitch)
            formSwitch(enabled);
}

} // namespace

int RegisterFormTimer(FormTimerSwitch Switch)
{
    FormTimerRegistry& registry = Registry();
    const int handle = registry.nextHandle++;
    registry.switches.emplace(handle, Switch);
    if (registry.enabled && Switch)
        Switch(true);
    return handle;
}

void UnregisterFormTimer(int Handle)
{
    Registry().switches.erase(Handle);
}

void EnableFormTimers()
{
    SwitchAll(true);
}

void DisableFormTimers()
{
    SwitchAll(false);
}

bool FormTimersEnabled()
{
    return Registry().enabled;
}

} // namespace morvex
