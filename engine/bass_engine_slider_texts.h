// Where the channel setters leave their read-out texts for the skin painter.
#pragma once

#include <QString>

namespace morvex {

void SetSliderReadOut(int Index, const QString& Text);

} // namespace morvex
