// Checks a freshly read control table before anything is drawn from it. A skin is outside input:
// values that would make a painter divide by zero, loop without end or step outside a picture are
// refused here, and the skin loader then falls back to the built-in skin like for any other value
// that does not convert. What the checks cover:
//   - every parent chain ends at a window root (no cycles, no control its own parent but roots);
//   - no control of a window has a negative size;
//   - the pieces the resizable windows tile and step by (title-bar horizontal piece, bottom
//     extra piece, side pieces) and the glyph cell of the small font are at least one pixel;
//   - visible slider tracks and effect canvases have a size and slider tracks at least one frame;
//   - sizes, frame counts and positions of those controls, and the list offsets, stay within
//     kSkinMaxLength, so layout sums and differences (a window less its side pieces) never
//     overflow.
// Rectangles that reach outside a picture are not refused: the bitmap copy clips them.
#pragma once

#include <cstdint>

namespace morvex {

// The largest size, position or font height in pixels a skin may give (either sign for
// positions and font heights).
constexpr int32_t kSkinMaxLength = 16384;

// True when -kSkinMaxLength <= value <= kSkinMaxLength.
constexpr bool WithinSkinBounds(int32_t value)
{
    return value >= -kSkinMaxLength && value <= kSkinMaxLength;
}

// Raises SkinConversionError naming the first control that fails.
void ValidateSkinControlTable();

} // namespace morvex
