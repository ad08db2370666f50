// BASS_StreamCreateFile: FFmpeg first, then the loaded add-ons in load order.
#include "platform/bass/addons.h"
#include "platform/bass/bass.h"
#include "platform/bass/channel_source.h"
#include "platform/bass/errors.h"
#include "platform/bass/file_source.h"
#include "platform/bass/output.h"

using namespace morvex::bass;

// `file` is taken as a NUL-terminated UTF-8 path: only whole files on disk are supported.
HSTREAM BASS_StreamCreateFile(bool mem, const void* file, uint64_t offset, uint64_t length, uint32_t flags)
{
    // Streams from memory or from part of a file are not needed by the player.
    if (mem || offset != 0 || length != 0)
        return FailWith<HSTREAM>(BASS_ERROR_NOTAVAIL, 0);
    if (!file)
        return FailWith<HSTREAM>(BASS_ERROR_FILEOPEN, 0);
    if (flags & BASS_SAMPLE_8BITS)
        return FailWith<HSTREAM>(BASS_ERROR_FORMAT, 0);
    // Decode-only streams need no initialised output.
    if (!(flags & BASS_STREAM_DECODE) && !output::IsInitialised())
        return FailWith<HSTREAM>(BASS_ERROR_INIT, 0);
    const std::string path = static_cast<const char*>(file);
    int error = BASS_OK;
    auto source = OpenFileSource(path, (flags & BASS_STREAM_PRESCAN) != 0, error);
    // Add-ons are tried only when FFmpeg did not recognise the file. Read and codec errors are
    // returned as they are.
    if (!source && error == BASS_ERROR_FILEFORM) {
        int addonError = BASS_OK;
        source = OpenAddonSource(path, addonError);
        // An add-on's error replaces FFmpeg's only when it says more than "not recognised".
        if (!source && addonError != BASS_ERROR_FILEFORM && addonError != BASS_OK)
            error = addonError;
    }
    if (!source)
        return FailWith<HSTREAM>(error, 0);
    return CreateSourceStream(std::move(source), flags);
}
