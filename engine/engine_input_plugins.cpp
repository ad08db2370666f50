// The engine's hooks to the input plug-in host; see engine_input_plugins.h.
#include "engine/engine_input_plugins.h"

namespace morvex {

EngineInputPluginHooks& EngineInputPlugins()
{
    static EngineInputPluginHooks hooks;
    return hooks;
}

} // namespace morvex
