// Stand-in for the built-in skin's resource registration until the skin loader arrives.
#include "core/program_startup_calls.h"

namespace morvex {

void RegisterDefaultSkinResources() {}

} // namespace morvex
