// The seam between the helpers that use input plug-ins (archives, foreign playlists, pictures)
// and the host that loads them. The host installs a lookup from an extension to a loaded
// plug-in; callers then run a session through the guarded calls below and read what the
// plug-in hands back through the stream and image structs of the plug-in header.
#pragma once

#include "plugins/include/vxinput_plugin.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

namespace morvex {

// The loaded input plug-in, first in the host's order, one of whose formats has the extension
// (with its dot, compared without regard to case); nullptr when none. Plug-ins of every kind
// take part; callers check the kind.
using InputPluginLookup = std::function<Tvxinput_plugin_structure*(const QString& extension)>;

// Installs the lookup and returns the one it replaces (the host at start, tests with their own).
InputPluginLookup SetInputPluginLookup(InputPluginLookup lookup);
// Asks the installed lookup; nullptr when none is installed.
Tvxinput_plugin_structure* InputPluginForExtension(const QString& extension);

// The plug-in's kind; vxinput_NotSupported when it has no information record.
uint32_t InputPluginKind(const Tvxinput_plugin_structure* plugin);

// Guarded calls: skipped when the structure or the procedure is missing, and an exception
// thrown inside the plug-in is swallowed; a value-returning call then gives
// vxinput_NotSupported. Names go to the plug-in in the file system's encoding; an empty text
// is passed as a pointer to "", never as null.
int32_t CallInputPluginStartSession(Tvxinput_plugin_structure* plugin);
int32_t CallInputPluginOpen(Tvxinput_plugin_structure* plugin, const QString& fileName);
int32_t CallInputPluginSave(Tvxinput_plugin_structure* plugin, const QString& fileName,
                            const QString& folder);
void CallInputPluginEndSession(Tvxinput_plugin_structure* plugin);

// One use of a plug-in: starts the session on construction and ends it on destruction, so
// every way out of the using operation ends the session.
class InputPluginSession {
public:
    explicit InputPluginSession(Tvxinput_plugin_structure* plugin);
    ~InputPluginSession();
    InputPluginSession(const InputPluginSession&) = delete;
    InputPluginSession& operator=(const InputPluginSession&) = delete;

    int32_t open(const QString& fileName) { return CallInputPluginOpen(m_plugin, fileName); }
    int32_t save(const QString& fileName, const QString& folder)
    {
        return CallInputPluginSave(m_plugin, fileName, folder);
    }
    // The plug-in's Data field, or nullptr.
    void* data() const;

private:
    Tvxinput_plugin_structure* m_plugin;
};

// Largest stream the player takes from a plug-in.
constexpr qint64 kMaxInputPluginStreamBytes = qint64(256) * 1024 * 1024;

// Reads a plug-in stream whole, from position 0 to its size. False when the stream or one of
// its procedures is missing, its size is negative or above maxBytes, or a read fails.
bool ReadInputPluginStream(const Tvxinput_stream* stream, QByteArray& bytes,
                           qint64 maxBytes = kMaxInputPluginStreamBytes);
// Writes bytes at the stream's current position; false when it is not writable or comes short.
bool WriteInputPluginStream(const Tvxinput_stream* stream, const QByteArray& bytes);

// A copy of a plug-in picture in 32-bit ARGB; a null image when the picture is missing, has
// no pixels or an implausible size.
QImage CopyInputPluginImage(const Tvxinput_image* image);

} // namespace morvex
