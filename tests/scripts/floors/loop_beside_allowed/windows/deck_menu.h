// A window in the main window's loop.
#pragma once

#include "windows/deck_timer.h"
