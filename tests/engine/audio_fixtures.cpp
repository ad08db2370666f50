// Writers of the test media files. The XM layout: file header (60 bytes + 276-byte song
// header), one empty packed pattern, then per instrument its 263-byte header, one 40-byte sample
// header and the delta-coded 8-bit sample data.
#include "tests/engine/audio_fixtures.h"

#include "engine/wav_writer.h"

#include <QFile>
#include <QtEndian>
#include <vector>

namespace morvex::test {

namespace {

void PutU16(QByteArray& b, uint16_t v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    b.append(bytes, 2);
}

void PutU32(QByteArray& b, uint32_t v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

void PutText(QByteArray& b, const QString& text, int width)
{
    QByteArray t = text.toLatin1().left(width);
    t.append(QByteArray(width - t.size(), '\0'));
    b.append(t);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

bool WriteWavFile(const QString& path, uint16_t channels, uint32_t rate, uint32_t frames,
                  const std::function<int16_t(uint32_t, uint16_t)>& sample)
{
    WAVHDR header = MakeWaveHeader(channels, rate, 16);
    header.DataSize = frames * channels * 2u;
    header.RiffSize = 36 + header.DataSize;
    const auto headerBytes = WaveHeaderBytes(header);
    QByteArray bytes(reinterpret_cast<const char*>(headerBytes.data()), static_cast<int>(headerBytes.size()));
    bytes.reserve(static_cast<int>(44 + header.DataSize));
    for (uint32_t f = 0; f < frames; ++f)
        for (uint16_t c = 0; c < channels; ++c)
            PutU16(bytes, static_cast<uint16_t>(sample(f, c)));
    return WriteFile(path, bytes);
}

bool WriteXmModule(const QString& path, const QString& name, const QStringList& instrumentNames,
                   const QStringList& sampleNames)
{
    QByteArray b;
    b.append("Extended Module: ");
    PutText(b, name, 20);
    b.append('\x1a');
    PutText(b, QStringLiteral("morvex test"), 20);
    PutU16(b, 0x0104);
    PutU32(b, 276);                                      // song header size
    PutU16(b, 1);                                        // song length
    PutU16(b, 0);                                        // restart position
    PutU16(b, 4);                                        // channels
    PutU16(b, 1);                                        // patterns
    PutU16(b, static_cast<uint16_t>(instrumentNames.size()));
    PutU16(b, 1);                                        // linear frequency table
    PutU16(b, 6);                                        // tempo
    PutU16(b, 125);                                      // BPM
    b.append(QByteArray(256, '\0'));                     // order table: pattern 0

    PutU32(b, 9);                                        // pattern header size
    b.append('\0');                                      // packing type
    PutU16(b, 64);                                       // rows
    PutU16(b, 0);                                        // packed data size: empty pattern

    for (qsizetype i = 0; i < instrumentNames.size(); ++i) {
        const int before = b.size();
        PutU32(b, 263);                                  // instrument header size
        PutText(b, instrumentNames[i], 22);
        b.append('\0');                                  // type
        PutU16(b, 1);                                    // samples
        PutU32(b, 40);                                   // sample header size
        b.append(QByteArray(96, '\0'));                  // note-to-sample map
        b.append(QByteArray(48 + 48, '\0'));             // volume and panning envelopes
        b.append(QByteArray(14, '\0'));                  // envelope counts, points, types
        PutU16(b, 0);                                    // vibrato, fade-out ...
        b.append(QByteArray(263 - (b.size() - before), '\0'));

        const int sampleLength = 16;
        PutU32(b, sampleLength);
        PutU32(b, 0);                                    // loop start
        PutU32(b, 0);                                    // loop length
        b.append('\x40');                                // volume
        b.append('\0');                                  // finetune
        b.append('\0');                                  // type: 8-bit, no loop
        b.append('\x80');                                // panning
        b.append('\0');                                  // relative note
        b.append('\0');                                  // reserved
        PutText(b, i < sampleNames.size() ? sampleNames[i] : QString(), 22);
        for (int s = 0; s < sampleLength; ++s)
            b.append(static_cast<char>(s % 2 ? 8 : -8)); // delta-coded square wave
    }
    return WriteFile(path, b);
}

} // namespace morvex::test
