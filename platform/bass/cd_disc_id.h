// The freedb (CDDB) identification of a disc: the 32-bit disc id and the query text
// "<id> <tracks> <offset>... <seconds>" built from the table of contents. Offsets are frames of
// 1/75 s counted from the start of the disc, that is including the 150-frame lead-in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvex::bass {

// trackOffsets: the start frame of every track (data tracks included); leadout: the frame
// where the lead-out begins.
uint32_t FreedbDiscId(const std::vector<int32_t>& trackOffsets, int32_t leadout);
// "<8 lower-case hex digits> <track count> <offsets...> <leadout / 75>"
std::string FreedbQueryText(const std::vector<int32_t>& trackOffsets, int32_t leadout);

} // namespace morvex::bass
