// The now-playing record; see now_playing_record.h.
#include "plugins/now_playing_record.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>

namespace morvex {

namespace {

// Each string field is one length byte plus 255 data bytes, 256 in all, which is the step between
// the string offsets (4, 260, 516, ...).
constexpr size_t ShortStringBytes = 255;

namespace Off = MorvexApiInformationOffset;
// These are the thirteen string fields, so Clear can empty each of them in one loop.
constexpr size_t StringOffsets[] = {
    Off::ProgramPath,    Off::ProgramVersion, Off::PlayingTime,  Off::TotalTime, Off::Title, Off::Artist, Off::Album,
    Off::PlaylistNumber, Off::SongPath,       Off::PlayerStatus, Off::Channels,  Off::Kbps,  Off::KHz};

// Cut at 255 bytes, but never inside a character: a reader gets whole UTF-8.
void WriteShortString(TMorvexApi_Information& Record, size_t Offset, const QString& Text)
{
    const QByteArray utf8 = Text.toUtf8();
    size_t length = std::min<size_t>(size_t(utf8.size()), ShortStringBytes);
    if (length < size_t(utf8.size()))
        while (length > 0 && (uchar(utf8[qsizetype(length)]) & 0xC0) == 0x80)
            --length;
    uint8_t* field = Record.Bytes.data() + Offset;
    // All 256 bytes are zeroed first, so nothing of a longer earlier text stays past the new
    // length.
    std::fill(field, field + 1 + ShortStringBytes, uint8_t(0));
    field[0] = uint8_t(length);
    std::memcpy(field + 1, utf8.constData(), length);
}

void WriteInteger(TMorvexApi_Information& Record, size_t Offset, int32_t Value)
{
    qToLittleEndian<int32_t>(Value, Record.Bytes.data() + Offset);
}

// The record is a function-local static, made only when UpdateNowPlayingRecord first runs with
// sharing on.
std::unique_ptr<TMorvexApi_Information>& RecordStorage()
{
    static std::unique_ptr<TMorvexApi_Information> record;
    return record;
}

} // namespace

void DeactivatePlayerApiShare()
{
    PlayerApiShare.ShareActive = false;
}

void FillMorvexApiInformation(TMorvexApi_Information& Record, const NowPlayingSources& Sources)
{
    WriteShortString(Record, Off::ProgramPath, Sources.ProgramPath);
    WriteShortString(Record, Off::ProgramVersion, Sources.ProgramVersion);
    WriteShortString(Record, Off::PlayingTime, Sources.PlayingTimeText);
    WriteShortString(Record, Off::TotalTime, Sources.TotalTimeText);
    WriteShortString(Record, Off::Title, Sources.Title);
    WriteShortString(Record, Off::Artist, Sources.Artist);
    WriteShortString(Record, Off::Album, Sources.Album);
    // The index is widened before adding 1, so INT32_MAX does not overflow. The default -1 is
    // written as "0".
    WriteShortString(Record, Off::PlaylistNumber, QString::number(int64_t(Sources.PlaylistIndex) + 1));
    WriteShortString(Record, Off::SongPath, Sources.SongPath);
    WriteShortString(Record, Off::PlayerStatus, Sources.PlayerStatus);
    WriteShortString(Record, Off::Channels, QString::number(Sources.Channels));
    WriteShortString(Record, Off::Kbps, Sources.KbpsText);
    WriteShortString(Record, Off::KHz, Sources.KHzText);
    WriteInteger(Record, Off::PlaylistBackground, Sources.PlaylistBackground);
    WriteInteger(Record, Off::PlaylistCurrent, Sources.PlaylistCurrent);
    WriteInteger(Record, Off::PlaylistText, Sources.PlaylistText);
}

void ClearMorvexApiInformation(TMorvexApi_Information& Record)
{
    for (size_t offset : StringOffsets)
        WriteShortString(Record, offset, QString());
    WriteInteger(Record, Off::PlaylistBackground, 0);
    WriteInteger(Record, Off::PlaylistCurrent, 0);
    WriteInteger(Record, Off::PlaylistText, 0);
}

QString MorvexApiShortString(const TMorvexApi_Information& Record, size_t Offset)
{
    const uint8_t* field = Record.Bytes.data() + Offset;
    // Reads as many bytes after the length byte as that byte says.
    return QString::fromUtf8(reinterpret_cast<const char*>(field + 1), field[0]);
}

int32_t MorvexApiInteger(const TMorvexApi_Information& Record, size_t Offset)
{
    return qFromLittleEndian<int32_t>(Record.Bytes.data() + Offset);
}

void UpdateNowPlayingRecord(NowPlayingSources (*Gather)())
{
    if (!PlayerApiShare.ShareActive)
        return;
    std::unique_ptr<TMorvexApi_Information>& record = RecordStorage();
    if (!record)
        record = std::make_unique<TMorvexApi_Information>();
    // The clear request is checked first, so a tick that empties the record does not fill it.
    // Since the flag starts true, the first active tick empties the record and filling begins at
    // the next tick.
    if (PlayerApiShare.ShareClearRequest) {
        ClearMorvexApiInformation(*record);
        PlayerApiShare.ShareClearRequest = false;
    } else {
        FillMorvexApiInformation(*record, Gather());
    }
}

const TMorvexApi_Information* NowPlayingRecord()
{
    return RecordStorage().get();
}

} // namespace morvex
