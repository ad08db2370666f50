// .cue disc images: the input as the image's cue sheet beside a small fixed .bin, registered
// as a drive and read through the CD functions (tracks, lengths, the disc id, each track's
// samples).
#include "fuzz/fuzz_target.h"

#include "platform/bass/bass.h"
#include "platform/bass/cd_drives.h"

#include <QFile>
#include <array>
#include <string_view>

MORVEX_FUZZ_TARGET(cue)
{
    using namespace morvex;
    // A cue sheet names the files it reads; device files could block the harness for good.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* device : {"/dev", "/proc", "/sys"})
        if (text.find(device) != std::string_view::npos)
            return 0;
    fuzz::EnsureAudioLayer();
    const QString folder = fuzz::ScratchFolder(QStringLiteral("cue"));
    static const bool binWritten = [&] {
        std::array<char, 2352 * 450> sectors{};
        for (size_t i = 0; i < sectors.size(); ++i)
            sectors[i] = static_cast<char>(i * 7);
        fuzz::WriteFileIn(folder, QStringLiteral("disc.bin"), reinterpret_cast<const uint8_t*>(sectors.data()),
                          sectors.size());
        return true;
    }();
    (void)binWritten;
    fuzz::WriteFileIn(folder, QStringLiteral("disc.cue"), data, size);
    const int drive = bass::cd::RegisterImage(QFile::encodeName(folder + QStringLiteral("disc.cue")).toStdString());
    if (drive < 0)
        return 0;
    const auto d = static_cast<uint32_t>(drive);
    BASS_CD_INFO info{};
    BASS_CD_GetInfo(d, &info);
    BASS_CD_IsReady(d);
    BASS_CD_GetID(d, BASS_CDID_CDDB);
    const uint32_t tracks = BASS_CD_GetTracks(d);
    if (tracks == 0xFFFFFFFFu)
        return 0;
    std::array<float, 4096> buffer{};
    for (uint32_t t = 0; t < tracks && t < 100; ++t) {
        BASS_CD_GetTrackLength(d, t);
        const HSTREAM stream = BASS_CD_StreamCreate(d, t, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT);
        if (stream == 0)
            continue;
        BASS_ChannelSetPosition(stream, BASS_ChannelGetLength(stream, BASS_POS_BYTE) / 16 * 8, BASS_POS_BYTE);
        for (int block = 0; block < 4; ++block)
            if (BASS_ChannelGetData(stream, buffer.data(), sizeof(buffer)) == 0xFFFFFFFFu)
                break;
        BASS_StreamFree(stream);
    }
    return 0;
}
