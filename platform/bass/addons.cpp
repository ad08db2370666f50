// Add-ons: libraries with our C interface (addon_abi.h), loaded with dlopen. A stream made by
// an add-on keeps the library loaded until the stream goes, so BASS_PluginFree never pulls
// code out from under a playing stream. An add-on that leaves decoding to the layer runs no
// code of its own after loading: it only names its formats and the codecs they stand for.
#include "platform/bass/addons.h"

#include "core/program_paths.h"
#include "platform/bass/addon_abi.h"
#include "platform/bass/addon_description.h"
#include "platform/bass/bass.h"
#include "platform/bass/errors.h"
#include "platform/bass/handle_table.h"
#include "platform/system_library.h"

#include <dlfcn.h>

#include <strings.h>

#include <algorithm>

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace morvex::bass {

namespace {

// One loaded add-on, shared between g_addons and every AddonSource it opened; the destructor, and
// so dlclose, runs only when the last of these shared_ptrs is released. On a failed load in
// BASS_PluginLoad it also closes the half-loaded library.
struct Addon {
    void* library = nullptr;
    const MorvexAddon* api = nullptr;
    std::string path;
    // info.formats points at this vector's storage, so it must not be resized or replaced once the
    // add-on is registered.
    std::vector<BASS_PLUGINFORM> forms;
    // Indexed like forms: ClaimLayerDecodedStream reads codecs[f] for forms[f], which holds
    // because ReadAddonDescription pushes one entry to each per format.
    std::vector<std::vector<std::string>> codecs; // per format, when the layer decodes
    bool layerDecodes = false;
    BASS_PLUGININFO info{};
    // Stays 0 until BASS_PluginLoad has validated the description and assigns a sub-id just before
    // registering.
    HPLUGIN handle = 0;
    ~Addon()
    {
        if (library)
            dlclose(library);
    }
};

std::mutex g_mutex;
std::map<HPLUGIN, std::shared_ptr<Addon>> g_addons; // ordered by handle = load order

class AddonSource : public ChannelSource {
public:
    AddonSource(std::shared_ptr<Addon> addon, void* stream, const MorvexAddonStreamInfo& info, std::string path,
                uint32_t ctype)
        : m_addon(std::move(addon)), m_stream(stream), m_path(std::move(path))
    {
        m_format.rate = info.rate;
        m_format.channels = info.channels;
        m_format.ctype = ctype;
        m_length = info.length_frames;
    }
    // The destructor body runs before m_addon is destroyed, so the library is still mapped while
    // its close function runs.
    ~AddonSource() override { m_addon->api->close(m_stream); }
    SourceFormat Format() const override { return m_format; }
    size_t Read(float* out, size_t frames) override
    {
        if (m_ended)
            return 0;
        // Capping at `frames` keeps a larger count from the add-on from overstating the frames in
        // `out` or pushing the position past them.
        size_t n = std::min(m_addon->api->read(m_stream, out, frames), frames);
        // A zero count ends the source; later reads return 0 without calling the add-on until a
        // successful Seek clears the flag.
        if (n == 0)
            m_ended = true;
        m_position += int64_t(n);
        return n;
    }
    bool Ended() const override { return m_ended; }
    int64_t LengthFrames() const override { return m_length; }
    int64_t PositionFrames() const override { return m_position; }
    bool Seek(uint64_t frame, int& error) override
    {
        // seek is optional: a null pointer or a non-zero result fails with BASS_ERROR_NOTAVAIL and
        // leaves the position and end flag as they were.
        if (!m_addon->api->seek || m_addon->api->seek(m_stream, frame) != 0) {
            error = BASS_ERROR_NOTAVAIL;
            return false;
        }
        m_position = int64_t(frame);
        m_ended = false;
        return true;
    }
    std::string FileName() const override { return m_path; }
    HPLUGIN Plugin() const override { return m_addon->handle; }

private:
    std::shared_ptr<Addon> m_addon;
    void* m_stream;
    std::string m_path;
    SourceFormat m_format;
    int64_t m_length = -1;
    int64_t m_position = 0;
    bool m_ended = false;
};

// The add-on's file inside the program folder, or empty when the name leads elsewhere.
std::string ResolveInProgramFolder(const std::string& file)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = fs::weakly_canonical(fs::path(ProgramFolder().toStdString()), ec);
    // A bare name is joined to the folder; a name with a slash is taken as given and must still
    // resolve to a file directly inside the folder, so "sub/x.so" (parent folder/sub) gives empty.
    fs::path candidate = file.find('/') == std::string::npos ? folder / file : fs::path(file);
    fs::path resolved = fs::weakly_canonical(candidate, ec);
    if (ec || resolved.parent_path() != folder)
        return {};
    return resolved.string();
}

// Whether an extension list ("*.m4a;*.mp4") holds the extension of `path`.
bool ListsExtensionOf(const char* exts, const std::string& path)
{
    // Only a dot after the last slash starts an extension: "/a.b/track" has none, while "song.M4A"
    // gives ".M4A", which matches "*.m4a" case-insensitively; an entry of only "*" never matches.
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    const char* extension = path.c_str() + dot;
    for (const std::string& entry : SplitAddonList(exts, ';'))
        if (entry.size() > 1 && entry[0] == '*' && strcasecmp(entry.c_str() + 1, extension) == 0)
            return true;
    return false;
}

} // namespace

HPLUGIN ClaimLayerDecodedStream(const std::string& codec, const std::string& path, uint32_t& ctype)
{
    // The lock is held for the whole search because `best` points into a registered add-on's
    // forms.
    std::lock_guard lock(g_mutex);
    const BASS_PLUGINFORM* best = nullptr;
    HPLUGIN owner = 0;
    for (auto& [handle, addon] : g_addons) {
        if (!addon->layerDecodes)
            continue;
        for (size_t f = 0; f < addon->forms.size(); ++f) {
            const auto& names = addon->codecs[f];
            if (std::find(names.begin(), names.end(), codec) == names.end())
                continue;
            // A format that also lists the file's extension wins: an AAC stream in an .m4a is
            // the MP4 format's, in an .aac the raw format's.
            if (ListsExtensionOf(addon->forms[f].exts, path)) {
                ctype = addon->forms[f].ctype;
                return handle;
            }
            // Without an extension match, only the first codec match in handle order is kept as
            // the fallback.
            if (!best) {
                best = &addon->forms[f];
                owner = handle;
            }
        }
    }
    if (best)
        ctype = best->ctype;
    return owner;
}

std::unique_ptr<ChannelSource> OpenAddonSource(const std::string& path, int& error)
{
    // The shared_ptrs are copied under the lock and open is called without it, so a slow open
    // blocks no load or free, and a concurrent free cannot unload a library this loop is still
    // calling into.
    std::vector<std::shared_ptr<Addon>> addons;
    {
        std::lock_guard lock(g_mutex);
        for (auto& entry : g_addons)
            addons.push_back(entry.second);
    }
    for (auto& addon : addons) {
        if (addon->layerDecodes)
            continue; // its formats were offered to the layer's decoder already
        MorvexAddonStreamInfo info{};
        void* stream = addon->api->open(path.c_str(), &info);
        if (!stream)
            continue;
        // A stream with an implausible rate or channel count is closed and the next add-on tried.
        if (info.rate == 0 || info.rate > 384000 || info.channels == 0 || info.channels > 32) {
            addon->api->close(stream);
            continue;
        }
        // open does not report which format matched, so the first format's type stands for all; an
        // add-on with none gives the generic stream type.
        uint32_t ctype = addon->forms.empty() ? uint32_t(BASS_CTYPE_STREAM) : addon->forms[0].ctype;
        error = BASS_OK;
        return std::make_unique<AddonSource>(addon, stream, info, path, ctype);
    }
    error = BASS_ERROR_FILEFORM;
    return nullptr;
}

} // namespace morvex::bass

using namespace morvex::bass;

HPLUGIN BASS_PluginLoad(const char* file, uint32_t)
{
    if (!file || !*file)
        return FailWith<HPLUGIN>(BASS_ERROR_FILEOPEN, 0);
    std::string path = ResolveInProgramFolder(file);
    if (path.empty() || !std::filesystem::is_regular_file(path))
        return FailWith<HPLUGIN>(BASS_ERROR_FILEOPEN, 0);
    {
        std::lock_guard lock(g_mutex);
        // Resolved paths are compared, so "x.so" and the same file named by its full path count as
        // one add-on.
        for (auto& entry : g_addons)
            if (entry.second->path == path)
                return FailWith<HPLUGIN>(BASS_ERROR_ALREADY, 0);
    }
    auto addon = std::make_shared<Addon>();
    addon->path = path;
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL keeps
    // the add-on's symbols from other libraries.
    addon->library = morvex::OpenLibraryFile(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!addon->library)
        return FailWith<HPLUGIN>(BASS_ERROR_FILEFORM, 0);
    auto entry = reinterpret_cast<MorvexAddonEntry>(dlsym(addon->library, MORVEX_ADDON_ENTRY));
    if (!entry)
        return FailWith<HPLUGIN>(BASS_ERROR_FILEFORM, 0); // not one of our add-ons
    // Nothing in the returned description is read here; ReadAddonDescription checks it against the
    // library's memory first.
    const MorvexAddon* api = entry();
    AddonDescription description;
    if (const int error = ReadAddonDescription(addon->library, api, description); error != BASS_OK)
        return FailWith<HPLUGIN>(error, 0);
    addon->api = api;
    addon->layerDecodes = description.layerDecodes;
    addon->forms = std::move(description.forms);
    addon->codecs = std::move(description.codecs);
    addon->info.version = addon->api->version;
    addon->info.formatc = uint32_t(addon->forms.size());
    addon->info.formats = addon->forms.empty() ? nullptr : addon->forms.data();
    addon->handle = handles::NewSubId();
    std::lock_guard lock(g_mutex);
    g_addons[addon->handle] = addon;
    return SucceedWith(addon->handle);
}

const BASS_PLUGININFO* BASS_PluginGetInfo(HPLUGIN handle)
{
    std::lock_guard lock(g_mutex);
    auto it = g_addons.find(handle);
    if (it == g_addons.end())
        return FailWith<const BASS_PLUGININFO*>(BASS_ERROR_HANDLE, nullptr);
    return SucceedWith<const BASS_PLUGININFO*>(&it->second->info);
}

bool BASS_PluginFree(HPLUGIN handle)
{
    std::lock_guard lock(g_mutex);
    if (handle == 0) {
        // Clearing drops only the registry's references; libraries whose streams still play stay
        // loaded until those streams close.
        g_addons.clear();
        return Succeed();
    }
    return g_addons.erase(handle) ? Succeed() : Fail(BASS_ERROR_HANDLE);
}
