// The playlist's call down into the freedb dialog for CD rows the local CD database does not
// know: the dialog's own online lookup (RunFreedbSearch, which finds nothing while there is no
// dialog). Tests put a stand-in in its place to count the lookups, and RunFreedbSearch back; an
// emptied call looks nothing up.
#pragma once

#include "cddb/freedb_interface_form.h"

#include <functional>

namespace morvex {

inline std::function<bool(TCDDBConnect& Client, TCDDBEntry& Entry)> OnlineCDLookup = RunFreedbSearch;

} // namespace morvex
