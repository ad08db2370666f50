// Audio files through the layer: opened with an exact length scan, tags read, seeks to the
// middle and back, decoded to the end (bounded) with spectrum and level reads along the way;
// then the same file through a tempo stream with tempo, pitch and rate moved.
#include "fuzz/fuzz_audio_reading.h"
#include "fuzz/fuzz_target.h"

#include <QFile>

MORVEX_FUZZ_TARGET(audio_file)
{
    using namespace morvex::fuzz;
    EnsureAudioLayer();
    const QByteArray path = QFile::encodeName(WriteInput(QStringLiteral("input.audio"), data, size));
    for (bool tempo : {false, true}) {
        const uint32_t flags = BASS_SAMPLE_FLOAT | BASS_STREAM_DECODE | (tempo ? 0u : uint32_t(BASS_STREAM_PRESCAN));
        const HSTREAM source = BASS_StreamCreateFile(false, path.constData(), 0, 0, flags);
        if (source == 0)
            return 0;
        TAGS_Read(source, "%TITL|%ARTI|%ALBM|%GNRE|%YEAR|%CMNT|%TRCK|%COMP|%COPY|%SUBT|%AART|%DISC");
        ReadChannelThrough(tempo ? WrapInTempoStream(source) : source);
    }
    return 0;
}
