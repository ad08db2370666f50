// What the layer takes from an add-on's description (addon_abi.h) when it loads the add-on.
// The description comes from a library the layer cannot vouch for: every table and text is
// read only after it was found inside the library's own memory and within the interface's
// bounds, so a count larger than its table or an endless text is refused before it is read.
#pragma once

#include "platform/bass/addon_abi.h"
#include "platform/bass/bass.h"

#include <string>
#include <vector>

namespace morvex::bass {

struct AddonDescription {
    bool layerDecodes = false;
    std::vector<BASS_PLUGINFORM> forms;           // their texts point into the add-on
    std::vector<std::vector<std::string>> codecs; // per format, when the layer decodes
};

// Reads the description `api` that the entry point of the loaded add-on `library` (its dlopen
// handle) returned. BASS_OK with `description` filled; BASS_ERROR_VERSION for a description
// of an interface version this layer does not take or without the functions it needs;
// BASS_ERROR_FILEFORM, as for a file that is no add-on, for one outside the library's memory
// or over the interface's bounds.
int ReadAddonDescription(void* library, const MorvexAddon* api, AddonDescription& description);

// The non-empty entries of a list such as "*.m4a;*.mp4" (separator ';') or "aac,alac" (',').
std::vector<std::string> SplitAddonList(const char* text, char separator);

} // namespace morvex::bass
