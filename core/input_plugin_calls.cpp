// Input plug-in seam and guarded calls; see input_plugin_calls.h.
#include "core/input_plugin_calls.h"

#include <QFile>
#include <cstring>

namespace morvex {

namespace {

InputPluginLookup& Lookup()
{
    // Created on first use and shared by SetInputPluginLookup and InputPluginForExtension.
    static InputPluginLookup lookup;
    return lookup;
}

// Runs a plug-in procedure; any exception that leaves it becomes the "not supported" result.
template <typename F>
int32_t Guarded(F&& call)
{
    try {
        // Catches only exceptions that reach this frame; the plug-in's result is passed through
        // unchanged otherwise.
        return call();
    } catch (...) {
        return vxinput_NotSupported;
    }
}

// Each read asks for at most one mebibyte.
constexpr qint64 kChunk = 1 << 20;

} // namespace

InputPluginLookup SetInputPluginLookup(InputPluginLookup lookup)
{
    // The previous lookup is handed back, so a caller can restore it later.
    InputPluginLookup previous = std::move(Lookup());
    Lookup() = std::move(lookup);
    return previous;
}

Tvxinput_plugin_structure* InputPluginForExtension(const QString& extension)
{
    // No lookup installed or an empty extension gives no plug-in, and so does a lookup that
    // throws.
    if (!Lookup() || extension.isEmpty())
        return nullptr;
    try {
        return Lookup()(extension);
    } catch (...) {
        return nullptr;
    }
}

uint32_t InputPluginKind(const Tvxinput_plugin_structure* plugin)
{
    // A plug-in without an Info block reports vxinput_NotSupported as its kind.
    if (!plugin || !plugin->Info)
        return vxinput_NotSupported;
    return plugin->Info->PluginType;
}

int32_t CallInputPluginStartSession(Tvxinput_plugin_structure* plugin)
{
    if (!plugin || !plugin->StartSession)
        return vxinput_NotSupported;
    return Guarded([&] { return plugin->StartSession(); });
}

int32_t CallInputPluginOpen(Tvxinput_plugin_structure* plugin, const QString& fileName)
{
    if (!plugin || !plugin->Open)
        return vxinput_NotSupported;
    // The encoded name is held in a local so its data stays valid for the whole call.
    const QByteArray name = QFile::encodeName(fileName);
    return Guarded([&] { return plugin->Open(name.constData()); });
}

int32_t CallInputPluginSave(Tvxinput_plugin_structure* plugin, const QString& fileName,
                            const QString& folder)
{
    if (!plugin || !plugin->Save)
        return vxinput_NotSupported;
    const QByteArray name = QFile::encodeName(fileName);
    const QByteArray target = QFile::encodeName(folder);
    return Guarded([&] { return plugin->Save(name.constData(), target.constData()); });
}

void CallInputPluginEndSession(Tvxinput_plugin_structure* plugin)
{
    if (!plugin || !plugin->EndSession)
        return;
    // The plug-in's end call gives no result; the zero only satisfies Guarded.
    Guarded([&] {
        plugin->EndSession();
        return 0;
    });
}

InputPluginSession::InputPluginSession(Tvxinput_plugin_structure* plugin)
    : m_plugin(plugin)
{
    // Starting is paired with ending in the destructor. A null plug-in makes both do nothing, and
    // the start result is not kept.
    CallInputPluginStartSession(m_plugin);
}

InputPluginSession::~InputPluginSession()
{
    CallInputPluginEndSession(m_plugin);
}

void* InputPluginSession::data() const
{
    return m_plugin ? m_plugin->Data : nullptr;
}

bool ReadInputPluginStream(const Tvxinput_stream* stream, QByteArray& bytes, qint64 maxBytes)
{
    bytes.clear();
    // All three stream functions must be present, or nothing is read.
    if (!stream || !stream->Size || !stream->Seek || !stream->Read)
        return false;
    try {
        const int64_t size = stream->Size(stream->Context);
        // A negative size or one above maxBytes is refused before any memory is taken.
        if (size < 0 || size > maxBytes)
            return false;
        if (stream->Seek(stream->Context, 0, vxinput_SeekFromBeginning) != 0)
            return false;
        // Grow as the bytes arrive, so a stream that lies about its size costs no more memory
        // than it really delivers.
        QByteArray result;
        while (result.size() < size) {
            // A 2.5 MiB stream is read as 1, 1 and 0.5 MiB requests.
            const qint64 want = std::min<qint64>(kChunk, size - result.size());
            const qsizetype at = result.size();
            result.resize(at + want);
            const int64_t got = stream->Read(stream->Context, result.data() + at, want);
            // A read giving nothing or more than asked ends with failure, and bytes stays empty
            // because result is moved out only on success.
            if (got <= 0 || got > want)
                return false;
            // After a short read the buffer shrinks to what arrived and the loop asks for the
            // rest.
            result.resize(at + got);
        }
        bytes = std::move(result);
        return true;
    } catch (...) {
        bytes.clear();
        return false;
    }
}

bool WriteInputPluginStream(const Tvxinput_stream* stream, const QByteArray& bytes)
{
    if (!stream || !stream->Write)
        return false;
    try {
        // Empty bytes succeed without calling Write; otherwise only a complete write counts.
        return bytes.isEmpty()
            || stream->Write(stream->Context, bytes.constData(), bytes.size()) == bytes.size();
    } catch (...) {
        return false;
    }
}

QImage CopyInputPluginImage(const Tvxinput_image* image)
{
    constexpr qint64 kMaxPixels = qint64(64) * 1024 * 1024;
    // The pixel count is multiplied in 64 bits, so large dimensions cannot overflow before the
    // 64-mebipixel limit is checked.
    if (!image || !image->Pixels || image->Width <= 0 || image->Height <= 0
        || qint64(image->Width) * image->Height > kMaxPixels)
        return {};
    QImage copy(image->Width, image->Height, QImage::Format_ARGB32);
    // A null image means the allocation failed.
    if (copy.isNull())
        return {};
    // Source rows are packed Width pixels apart and are copied row by row through scanLine, four
    // bytes per pixel.
    for (int y = 0; y < image->Height; ++y)
        std::memcpy(copy.scanLine(y), image->Pixels + qint64(y) * image->Width,
                    size_t(image->Width) * sizeof(uint32_t));
    return copy;
}

} // namespace morvex
