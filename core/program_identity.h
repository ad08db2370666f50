// Who the program is: the product name and version that the title, the freedb client, the
// version check and the information pages show. Constants, so they exist before any code runs.
#pragma once

namespace morvex {

inline constexpr char ProgramProductName[] = "Velmora Audio Player";
inline constexpr char ProgramVersion[] = "4.0";

} // namespace morvex
