// Names a header of the windows for another file to include.
#pragma once

#define MORVEX_DECK_FORM_HEADER <windows/deck_form.h>
