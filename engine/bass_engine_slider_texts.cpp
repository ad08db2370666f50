// Read-out texts of the channel setters; see bass_engine_slider_texts.h.
#include "engine/bass_engine_slider_texts.h"

#include <array>

namespace morvex {

namespace {
std::array<QString, 17> g_texts;
}

void SetSliderReadOut(int Index, const QString& Text)
{
    if (Index >= 0 && Index < static_cast<int>(g_texts.size()))
        g_texts[static_cast<size_t>(Index)] = Text;
}

} // namespace morvex
