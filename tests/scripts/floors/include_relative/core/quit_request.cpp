// Reaches the main window through a path relative to this file.
#include "../windows/deck_form.h"
