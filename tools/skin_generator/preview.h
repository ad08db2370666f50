// Review pictures of the built-in skin: each window composed from its pictures the way the
// painters cut them, at rest and in use (the resizable windows at their smallest and grown).
#pragma once

#include "tools/skin_generator/artwork.h"

namespace morvex::skinart {

bool WritePreviews(Artwork& art, const QString& folder);

} // namespace morvex::skinart
