// The main window: its timer, and a menu that reaches the timer too.
#pragma once

#include "windows/deck_menu.h"
#include "windows/deck_timer.h"
