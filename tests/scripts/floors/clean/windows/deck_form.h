// One of the three windows whose includes make the loop the README allows.
#pragma once

#include "windows/deck_timer.h"
