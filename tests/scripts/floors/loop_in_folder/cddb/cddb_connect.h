// One of three files that include each other in a ring.
#pragma once

#include "cddb/cd_entry.h"
