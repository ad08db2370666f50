// Sample conversion and WAV headers for encoders and the layer's own WAV files.
#include "platform/bass/encode_pcm.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace morvex::bass {

namespace {

// Every sample passes through a float in -1..1 on its way; integer to integer widening is exact
// because the scales are powers of two.
float ReadSample(const uint8_t* p, SampleType type)
{
    switch (type) {
    // Unsigned 8-bit is centred on 128: 0 reads as -1.0, 128 as 0.0 and 255 as 0.9921875.
    case SampleType::U8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case SampleType::S16: {
        int16_t v;
        std::memcpy(&v, p, 2);
        return v / 32768.0f;
    }
    case SampleType::S24: {
        int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8)
                                         | (static_cast<uint32_t>(p[2]) << 16));
        // Sign-extends the little-endian 24-bit value: bytes 00 00 80 give 0x800000, which becomes
        // -8388608 and reads as -1.0.
        if (v & 0x800000)
            v -= 0x1000000;
        return v / 8388608.0f;
    }
    case SampleType::Float: {
        float v;
        std::memcpy(&v, p, 4);
        // NaN and infinite samples are read as silence, so they never reach the integer
        // conversion.
        return std::isfinite(v) ? v : 0.0f;
    }
    }
    return 0.0f;
}

int32_t ScaleClamped(float v, float scale, int32_t low, int32_t high)
{
    const float scaled = std::nearbyint(v * scale);
    // Written as a negated comparison so that NaN also maps to low. Example for 16-bit: 1.0 scales
    // to 32768, is not below 32767 and is clamped to 32767.
    if (!(scaled > static_cast<float>(low)))
        return low;
    if (scaled >= static_cast<float>(high))
        return high;
    return static_cast<int32_t>(scaled);
}

void WriteSample(float v, SampleType type, uint8_t* p)
{
    switch (type) {
    // The signed result is shifted back into the unsigned range: -1.0 gives -128 + 128 = 0, and
    // 0.0 gives 128.
    case SampleType::U8: p[0] = static_cast<uint8_t>(ScaleClamped(v, 128.0f, -128, 127) + 128); break;
    case SampleType::S16: {
        const int16_t s = static_cast<int16_t>(ScaleClamped(v, 32768.0f, -32768, 32767));
        std::memcpy(p, &s, 2);
        break;
    }
    case SampleType::S24: {
        // The two's complement value is written as its low three bytes, little-endian, so -1
        // becomes FF FF FF.
        const uint32_t s = static_cast<uint32_t>(ScaleClamped(v, 8388608.0f, -8388608, 8388607));
        p[0] = static_cast<uint8_t>(s);
        p[1] = static_cast<uint8_t>(s >> 8);
        p[2] = static_cast<uint8_t>(s >> 16);
        break;
    }
    case SampleType::Float: std::memcpy(p, &v, 4); break;
    }
}

void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, static_cast<uint16_t>(v));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

void AppendConvertedSamples(const void* data, size_t samples, SampleType from, SampleType to, std::vector<uint8_t>& out)
{
    const auto* in = static_cast<const uint8_t*>(data);
    const size_t inSize = static_cast<size_t>(BytesPerSample(from));
    const size_t outSize = static_cast<size_t>(BytesPerSample(to));
    const size_t start = out.size();
    // Equal types are copied byte for byte, so float input keeps any NaN values here.
    if (from == to) {
        out.insert(out.end(), in, in + samples * inSize);
        return;
    }
    // The output is sized once, then each sample is written in place at its offset from start.
    out.resize(start + samples * outSize);
    for (size_t i = 0; i < samples; ++i)
        WriteSample(ReadSample(in + i * inSize, from), to, out.data() + start + i * outSize);
}

std::vector<uint8_t> WavHeader(const PcmFormat& format, uint64_t dataBytes)
{
    const bool isFloat = format.type == SampleType::Float;
    // The float header adds the two-byte extension size field and a 12-byte fact chunk: 44 + 2 +
    // 12 = 58.
    const uint32_t headerBytes = isFloat ? 58 : 44;
    // Clamps the data size so that the RIFF size, headerBytes - 8 + data, still fits in 32 bits.
    const uint64_t limit = 0xFFFFFFFFull - headerBytes + 8;
    const uint32_t data = static_cast<uint32_t>(std::min(dataBytes, limit));
    const uint32_t blockAlign = format.BlockAlign();

    std::vector<uint8_t> out;
    out.reserve(headerBytes);
    PutTag(out, "RIFF");
    Put32(out, headerBytes - 8 + data);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, isFloat ? 18 : 16);
    // Format tag 3 marks IEEE float samples and 1 marks integer PCM.
    Put16(out, isFloat ? 3 : 1);
    Put16(out, format.channels);
    Put32(out, format.rate);
    // Bytes per second: 44100 Hz 16-bit stereo gives 44100 * 4 = 176400.
    Put32(out, format.rate * blockAlign);
    Put16(out, static_cast<uint16_t>(blockAlign));
    Put16(out, static_cast<uint16_t>(BytesPerSample(format.type) * 8));
    if (isFloat) {
        Put16(out, 0);
        PutTag(out, "fact");
        Put32(out, 4);
        // The fact chunk holds the frame count, the data size divided by the block size. It falls
        // back to 0 when the block size is zero.
        Put32(out, blockAlign ? data / blockAlign : 0);
    }
    PutTag(out, "data");
    Put32(out, data);
    return out;
}

} // namespace morvex::bass
