// The built-in visual effects' data.
#include "skin/visual_effect_data.h"

namespace morvex {

VisualEffectDataRecord VisualEffectData;

} // namespace morvex
