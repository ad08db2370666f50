// Whether a skin is fully loaded: set by the loader (and by the built-in skin's generator, which
// puts its pictures on the table itself); read by the painters, the hit test and the sliders.
#include "skin/skin_loader.h"

namespace morvex {

bool SkinLoaded = false;

} // namespace morvex
