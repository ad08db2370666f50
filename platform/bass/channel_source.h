// The narrow interface through which a stream channel gets its samples. Every kind of stream
// (file, module, tempo, internet, CD, add-on) is one ChannelSource; the layer wraps it in a
// stream channel that owns the handle, the DSP chain, the syncs, the decode-ahead buffer, the
// position bookkeeping and the analysis data. A new kind of stream therefore only writes a
// source and calls CreateSourceStream:
//
//     auto source = std::make_unique<MySource>(...);      // opens, fails early with an error code
//     return CreateSourceStream(std::move(source), flags);  // the new HSTREAM (0 + error on failure)
//
// Threads: Read(), Seek(), Ended(), LengthFrames() and PositionFrames() are called by one
// thread at a time (the stream serialises them): for a played stream that is its decode-ahead
// thread, never the mixing thread, so Read() may block on the network or a drive. For a
// decoding stream it is the thread calling BASS_ChannelGetData. Tags() may be called from any
// thread at any time and must guard its own data. Format() never changes.
#pragma once

#include "platform/bass/bass.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace morvex::bass {

// The sample format a source produces: always interleaved 32-bit float samples, nominally in
// -1..+1, at `rate` with `channels` channels.
struct SourceFormat {
    uint32_t rate = 44100;
    uint32_t channels = 2;
    uint32_t ctype = BASS_CTYPE_STREAM; // reported by BASS_ChannelGetInfo
    uint32_t origres = 0;               // bits of the original data, 0 when unknown
};

// Given to a source once its stream has a handle; lets it raise the stream's syncs.
class ChannelEvents {
public:
    virtual ~ChannelEvents() = default;
    // Runs every sync of `type` set on the stream (BASS_ChannelSetSync), on the calling thread.
    virtual void RaiseSync(uint32_t type, uint32_t data) = 0;
    // The stream's handle.
    virtual HSTREAM Handle() const = 0;
};

class ChannelSource {
public:
    virtual ~ChannelSource() = default;

    virtual SourceFormat Format() const = 0;

    // Reads up to `frames` frames into `out` (frames * channels floats). Returns the frames
    // read. 0 means either the end (Ended() is then true) or, for live sources, that no data is
    // available yet (the stream stalls and asks again later).
    virtual size_t Read(float* out, size_t frames) = 0;

    // True once every frame has been read.
    virtual bool Ended() const = 0;

    // Length in frames of song time; -1 when unknown (live streams).
    virtual int64_t LengthFrames() const = 0;

    // Song-time frame that the next Read() starts with.
    virtual int64_t PositionFrames() const = 0;

    // Song-time frames per frame produced by Read(): 1 except for tempo streams. Used to turn
    // buffered frames back into song time.
    virtual double TimeScale() const { return 1.0; }

    // Moves to a song-time frame. False when the source cannot seek (BASS_ERROR_NOTAVAIL) or
    // the frame lies beyond the end (BASS_ERROR_POSITION); `error` receives the code.
    virtual bool Seek(uint64_t frame, int& error)
    {
        error = BASS_ERROR_NOTAVAIL;
        return false;
    }

    // The text or text block of a BASS_TAG_* type, or nullptr when absent. The pointer must
    // stay valid until the source is destroyed or the same tag type is asked again.
    virtual const char* Tags(uint32_t type) { return nullptr; }

    // Sets a source-specific attribute (module pan separation, tempo values). False when the
    // source has no such attribute.
    virtual bool SetAttribute(uint32_t attrib, float value) { return false; }
    virtual bool GetAttribute(uint32_t attrib, float& value) const { return false; }

    // Called once after the stream has its handle; `events` lives as long as the source.
    virtual void Attach(ChannelEvents* events) {}

    // The file played, for BASS_CHANNELINFO.filename and TAGS_Read; empty for other sources.
    virtual std::string FileName() const { return {}; }

    // The add-on that made this source (BASS_CHANNELINFO.plugin), 0 for our own.
    virtual HPLUGIN Plugin() const { return 0; }
};

// Wraps `source` in a stream channel and gives it a handle. `flags`: BASS_SAMPLE_FLOAT (the
// channel's format is 32-bit float, else 16-bit), BASS_STREAM_DECODE (a decoding channel),
// other stream flags are kept for BASS_ChannelGetInfo. A played stream needs BASS_Init
// (BASS_ERROR_INIT otherwise). Returns 0 and sets the error on failure; sets 0 on success.
HSTREAM CreateSourceStream(std::unique_ptr<ChannelSource> source, uint32_t flags);

} // namespace morvex::bass
