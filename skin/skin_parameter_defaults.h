// The skin-wide parameters of section "morvexskinparameters" of morvexskin.ini: their keys in
// file order, their kinds and the defaults the reader uses for a missing key. Plain data, so the
// built-in skin's ini can be produced by a build-time program from the same list.
#pragma once

#include <array>

namespace morvex {

enum class SkinParameterKind {
    Integer, // decimal integer; drawing modes and on/off values keep their low byte
    Text,    // taken as it stands
    Colour,  // read as text, converted as an integer (decimal, "$" or "0x" hex): 0x00BBGGRR
};

struct SkinParameterDefault {
    const char* key;
    SkinParameterKind kind;
    const char* defaultValue;
};

constexpr int SkinParameterCount = 43;

// In file order.
extern const std::array<SkinParameterDefault, SkinParameterCount> SkinParameterDefaults;

} // namespace morvex
