// Opening an internet stream that its caller may give up. The engine opens stations on a thread
// of its own; a Stop, a newer opening or the program's close must end that opening at once
// rather than leave it waiting for a silent server until the network time-out.
#pragma once

#include "platform/bass/bass.h"

#include <stop_token>

namespace morvex::bass {

// BASS_StreamCreateURL (offset 0) that ends as soon as a stop is requested on `stop`, whichever
// wait it is in (connecting, the reply's headers, the demuxer's first bytes, the first audio);
// it then fails with BASS_ERROR_NONET and leaves nothing open.
HSTREAM StreamCreateURL(const char* url, uint32_t flags, DOWNLOADPROC* proc, void* user, std::stop_token stop);

} // namespace morvex::bass
