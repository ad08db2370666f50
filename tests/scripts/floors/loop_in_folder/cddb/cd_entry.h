// One of three files that include each other in a ring.
#pragma once

#include "cddb/freedb_reply.h"
