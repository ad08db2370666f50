// A window in the main window's loop.
#pragma once

#include "windows/visuals_screen_form.h"
