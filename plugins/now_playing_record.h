// The now-playing record other programs could read: what plays, its times and rates, and the
// playlist's colours, in a fixed 3344-byte layout (short strings: a length byte and up to 255
// bytes of UTF-8). The main window's timer fills it each tick while sharing is on, or empties it
// once when asked. Nothing in the player turns sharing on, so normally the record is never
// even allocated.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace morvex {

inline constexpr size_t MorvexApiInformationSize = 3344;

struct TMorvexApi_Information {
    std::array<uint8_t, MorvexApiInformationSize> Bytes{};
};

// Byte offsets of the fields.
namespace MorvexApiInformationOffset {
inline constexpr size_t Reserved = 0;
inline constexpr size_t ProgramPath = 4;
inline constexpr size_t ProgramVersion = 260;
inline constexpr size_t PlayingTime = 516;
inline constexpr size_t TotalTime = 772;
inline constexpr size_t Title = 1028;
inline constexpr size_t Artist = 1284;
inline constexpr size_t Album = 1540;
inline constexpr size_t PlaylistNumber = 1796;
inline constexpr size_t SongPath = 2052;
inline constexpr size_t PlayerStatus = 2308;
inline constexpr size_t Channels = 2564;
inline constexpr size_t Kbps = 2820;
inline constexpr size_t KHz = 3076;
inline constexpr size_t PlaylistBackground = 3332;
inline constexpr size_t PlaylistCurrent = 3336;
inline constexpr size_t PlaylistText = 3340;
} // namespace MorvexApiInformationOffset

// What goes into the record, gathered from the player at one tick.
struct NowPlayingSources {
    QString ProgramPath;
    QString ProgramVersion;
    QString PlayingTimeText;
    QString TotalTimeText;
    QString Title;
    QString Artist;
    QString Album;
    int32_t PlaylistIndex = -1; // 0-based; the record shows it 1-based
    QString SongPath;
    QString PlayerStatus;
    int Channels = 0;
    QString KbpsText;
    QString KHzText;
    int32_t PlaylistBackground = 0;
    int32_t PlaylistCurrent = 0;
    int32_t PlaylistText = 0;
};

struct PlayerApiShareFlags {
    bool ShareActive = false;      // fill the record each tick
    bool ShareClearRequest = true; // empty it at the next tick
};
inline PlayerApiShareFlags PlayerApiShare;

void DeactivatePlayerApiShare();

// Writes every field from Sources; a text longer than 255 bytes is cut at the last whole
// character that fits.
void FillMorvexApiInformation(TMorvexApi_Information& Record, const NowPlayingSources& Sources);
// Empties every string and sets the three colours to 0.
void ClearMorvexApiInformation(TMorvexApi_Information& Record);
// A short string of the record as text (tests, readers).
QString MorvexApiShortString(const TMorvexApi_Information& Record, size_t Offset);
int32_t MorvexApiInteger(const TMorvexApi_Information& Record, size_t Offset);

// One tick of the main window's timer: nothing while sharing is off (Gather is not even called);
// otherwise the record is emptied when asked (and the request cleared) or filled from Gather.
void UpdateNowPlayingRecord(NowPlayingSources (*Gather)());
// The record; null until sharing first filled or emptied it.
const TMorvexApi_Information* NowPlayingRecord();

} // namespace morvex
