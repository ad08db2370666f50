// The BASS engine's side of internet stream texts: reading a new stream's tags on the opening
// thread, the three sync callbacks that refresh the title while it plays, and the download
// callback that passes the server's status texts on.
#pragma once

#include "platform/bass/bass.h"

#include <cstdint>

namespace morvex {

// Opening thread: ICY tags, the current meta text, the meta sync, HTTP headers, WMA tags, the
// WMA sync, Ogg comments and the Ogg change sync, in this order.
void ReadStreamTags(uint32_t Channel);

// Clears the station name and its new-name flag (a new stream is being opened).
void ClearStationName();

// Each reads the tags of the channel it fires for. That channel may still be on its way from the
// opening thread to the main thread, so the engine's stream handle may not name it yet.
void StreamMetaSync(HSYNC Handle, HCHANNEL Channel, uint32_t Data, void* User);
void OggChangeSync(HSYNC Handle, HCHANNEL Channel, uint32_t Data, void* User);
void WMAMetaSync(HSYNC Handle, HCHANNEL Channel, uint32_t Data, void* User);

// A status text (buffer with length 0) becomes the download text; data and the end are ignored.
void URLDownloadProc(const void* Buffer, uint32_t Length, void* User);

} // namespace morvex
