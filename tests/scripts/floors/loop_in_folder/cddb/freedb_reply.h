// One of three files that include each other in a ring.
#pragma once

#include "cddb/cddb_connect.h"
