// The slider read-out texts; see slider_value_texts.h.
#include "core/slider_value_texts.h"

namespace morvex {

std::array<QString, svtCount> SliderValueTexts;

} // namespace morvex
