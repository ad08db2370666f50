// Copying out of what input plug-ins hand over; see input_plugin_data.h.
#include "plugins/input_plugin_data.h"

#include "core/length_prefixed_strings.h"
#include "plugins/plugin_library.h"

#include <algorithm>
#include <cstring>

namespace morvex {

namespace {

constexpr qint64 kChunk = 1 << 20;

// The plug-ins are told the longest record string the player reads from their streams.
static_assert(vxinput_ItemRecordMaxStringBytes == kMaxStoredTextBytes);

} // namespace

bool ReadInputPluginStream(const Tvxinput_stream* stream, QByteArray& bytes, qint64 maxBytes)
{
    bytes.clear();
    if (!stream || !stream->Size || !stream->Seek || !stream->Read)
        return false;
    return GuardedPluginCall<bool>(false, [&] {
        const int64_t size = stream->Size(stream->Context);
        if (size < 0 || size > maxBytes)
            return false;
        if (stream->Seek(stream->Context, 0, vxinput_SeekFromBeginning) != 0)
            return false;
        // Grow as the bytes arrive, so a stream that lies about its size costs no more memory
        // than it really delivers.
        QByteArray result;
        while (result.size() < size) {
            const qint64 want = std::min<qint64>(kChunk, size - result.size());
            const qsizetype at = result.size();
            result.resize(at + want);
            const int64_t got = stream->Read(stream->Context, result.data() + at, want);
            if (got <= 0 || got > want)
                return false;
            result.resize(at + got);
        }
        bytes = std::move(result);
        return true;
    });
}

bool WriteInputPluginStream(const Tvxinput_stream* stream, const QByteArray& bytes)
{
    if (!stream || !stream->Write)
        return false;
    return GuardedPluginCall<bool>(false, [&] {
        return bytes.isEmpty() || stream->Write(stream->Context, bytes.constData(), bytes.size()) == bytes.size();
    });
}

QImage CopyInputPluginImage(const Tvxinput_image* image)
{
    constexpr qint64 kMaxPixels = qint64(64) * 1024 * 1024;
    if (!image || !image->Pixels || image->Width <= 0 || image->Height <= 0
        || qint64(image->Width) * image->Height > kMaxPixels)
        return {};
    QImage copy(image->Width, image->Height, QImage::Format_ARGB32);
    if (copy.isNull())
        return {};
    for (int y = 0; y < image->Height; ++y)
        std::memcpy(copy.scanLine(y), image->Pixels + qint64(y) * image->Width,
                    size_t(image->Width) * sizeof(uint32_t));
    return copy;
}

} // namespace morvex
