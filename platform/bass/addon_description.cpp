// Reading an add-on's description within bounds; see addon_description.h.
#include "platform/bass/addon_description.h"

#include "platform/loaded_library_memory.h"

#include <cstddef>

namespace morvex::bass {

namespace {

// A text of the description: null stands for "" and is allowed; otherwise it must lie in the
// add-on, terminated within the bound.
bool TextFits(const LoadedLibraryMemory& memory, const char* text)
{
    return !text || memory.TextLength(text, MORVEX_ADDON_MAX_TEXT).has_value();
}

// An extension or codec list: a text that fits, of at most so many entries.
bool ListFits(const LoadedLibraryMemory& memory, const char* list, char separator)
{
    return TextFits(memory, list) && SplitAddonList(list, separator).size() <= MORVEX_ADDON_MAX_LIST_ENTRIES;
}

} // namespace

std::vector<std::string> SplitAddonList(const char* text, char separator)
{
    std::vector<std::string> items;
    std::string item;
    for (const char* p = text ? text : "";; ++p) {
        if (*p == separator || *p == '\0') {
            if (!item.empty())
                items.push_back(item);
            item.clear();
            if (*p == '\0')
                break;
        } else {
            item += *p;
        }
    }
    return items;
}

int ReadAddonDescription(void* library, const MorvexAddon* api, AddonDescription& description)
{
    if (!api)
        return BASS_ERROR_VERSION;
    const LoadedLibraryMemory memory(library);
    if (!memory.Holds(api, sizeof api->abi_version))
        return BASS_ERROR_FILEFORM;
    if (api->abi_version < 1 || api->abi_version > MORVEX_ADDON_ABI_VERSION)
        return BASS_ERROR_VERSION;
    // The fields after `close` exist from version 2 on only.
    if (!memory.Holds(api, api->abi_version >= 2 ? sizeof *api : offsetof(MorvexAddon, flags)))
        return BASS_ERROR_FILEFORM;
    if (api->format_count && !api->formats)
        return BASS_ERROR_VERSION;
    const uint32_t flags = api->abi_version >= 2 ? api->flags : 0;
    description.layerDecodes = (flags & MORVEX_ADDON_LAYER_DECODES) != 0;
    if (!description.layerDecodes && (!api->open || !api->read || !api->close))
        return BASS_ERROR_VERSION;

    const uint32_t count = api->format_count;
    const char* const* codecs = description.layerDecodes ? api->layer_codecs : nullptr;
    if (count > MORVEX_ADDON_MAX_FORMATS || (count && !memory.Holds(api->formats, count * sizeof *api->formats))
        || (count && codecs && !memory.Holds(codecs, count * sizeof *codecs)))
        return BASS_ERROR_FILEFORM;
    for (uint32_t i = 0; i < count; ++i) {
        const MorvexAddonFormat& format = api->formats[i];
        if (!TextFits(memory, format.name) || !ListFits(memory, format.exts, ';')
            || (codecs && !ListFits(memory, codecs[i], ',')))
            return BASS_ERROR_FILEFORM;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const MorvexAddonFormat& format = api->formats[i];
        description.forms.push_back({format.ctype, format.name ? format.name : "", format.exts ? format.exts : ""});
        description.codecs.push_back(codecs ? SplitAddonList(codecs[i], ',') : std::vector<std::string>{});
    }
    return BASS_OK;
}

} // namespace morvex::bass
