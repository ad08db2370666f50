// The toolkit font of a skin's text settings (name, height, style), shared by the windows'
// lists and the main window's system-font characters.
#pragma once

#include "skin/skin_text_settings.h"

#include <QFont>

namespace morvex {

// A negative height is a character height in pixels, a positive one a cell height.
QFont SkinFont(const QString& name, int32_t characterHeight, SkinFontStyles style);

} // namespace morvex
