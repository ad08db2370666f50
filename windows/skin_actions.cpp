// Binding of the click procedures; see skin_actions.h.
#include "windows/skin_actions.h"

namespace morvex {

void RegisterSkinActions() {}

} // namespace morvex
