// The BASS engine's private state: the channel of each media type and the analog CD playback.
// Handles are atomics because the visualisation thread reads them through the analysis slots;
// a handle that went stale in between is refused by the layer (error 5), never a crash.
#pragma once

#include <atomic>
#include <cstdint>

namespace morvex {

// What the library's counts, lengths and positions read when the call failed.
inline constexpr uint32_t kFailed32 = static_cast<uint32_t>(-1);
inline constexpr uint64_t kFailed64 = static_cast<uint64_t>(-1);

inline std::atomic<uint32_t> BASSAPI_StreamHandle{0};    // file stream, or its tempo stream
inline std::atomic<uint32_t> BASSAPI_URLStreamHandle{0}; // internet stream
inline std::atomic<uint32_t> BASSAPI_MusicHandle{0};     // module, or its tempo stream
inline std::atomic<uint32_t> BASSAPI_CDStreamHandle{0};  // digital CD track, or its tempo stream

inline int32_t BASSAPI_AnalogCDDrive = 0;
inline int32_t BASSAPI_AnalogCDTrack = 0;
inline bool BASSAPI_AnalogCDPlaying = false;
inline uint32_t BASSAPI_AnalogCDPausedPosition = 0;

// Frees the channel a handle holds (a module may be a plain module or a tempo stream) and
// sets the handle to 0.
void FreeStreamHandle(std::atomic<uint32_t>& Handle);
void FreeMusicHandle(std::atomic<uint32_t>& Handle);

// The channel that belongs to the current media type (0 for types without a channel).
uint32_t CurrentChannelHandle();

} // namespace morvex
