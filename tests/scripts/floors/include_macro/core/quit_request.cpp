// Reaches the main window through a macro defined in another header.
#include "core/window_headers.h"
#include MORVEX_DECK_FORM_HEADER
