// One of the three windows whose includes make the loop the README allows.
#pragma once

#include "windows/visuals_screen_form.h"
