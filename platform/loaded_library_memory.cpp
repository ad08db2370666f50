// The loaded segments of a library; see loaded_library_memory.h.
#include "platform/loaded_library_memory.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace morvex {

namespace {

// Carries the library being looked for into the dl_iterate_phdr callback and gathers the [begin,
// end) address ranges of its segments.
struct Search {
    const link_map* library;
    std::vector<std::pair<uintptr_t, uintptr_t>> segments;
};

// A loaded object counts as the library only when both its load base and its name match the
// link_map. Returning 0 lets the walk go on to the next object. A segment's address is the load
// base plus p_vaddr: base 0x7f0000000000 with p_vaddr 0x1000 and p_memsz 0x200 gives
// [0x7f0000001000, 0x7f0000001200).
int CollectSegments(dl_phdr_info* info, size_t, void* data)
{
    auto& search = *static_cast<Search*>(data);
    // A null name on either side is compared as an empty one, so strcmp never receives null.
    const char* name = info->dlpi_name ? info->dlpi_name : "";
    const char* wanted = search.library->l_name ? search.library->l_name : "";
    if (info->dlpi_addr != search.library->l_addr || std::strcmp(name, wanted) != 0)
        return 0;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        // Only loadable, readable segments of nonzero size are kept. An empty range could hold no
        // address anyway.
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_R) != 0 && segment.p_memsz > 0) {
            const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
            search.segments.emplace_back(begin, begin + segment.p_memsz);
        }
    }
    return 1; // found: the walk ends
}

} // namespace

LoadedLibraryMemory::LoadedLibraryMemory(void* handle)
{
    link_map* library = nullptr;
    // On a null handle or a failed dlinfo, m_segments stays empty, so Holds and TextLength refuse
    // every address.
    if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &library) != 0 || !library)
        return;
    Search search{library, {}};
    dl_iterate_phdr(CollectSegments, &search);
    for (const auto& [begin, end] : search.segments)
        m_segments.push_back({begin, end});
}

const LoadedLibraryMemory::Range* LoadedLibraryMemory::SegmentOf(uintptr_t address) const
{
    // The scan is linear, and end is exclusive.
    for (const Range& segment : m_segments)
        if (address >= segment.begin && address < segment.end)
            return &segment;
    return nullptr;
}

bool LoadedLibraryMemory::Holds(const void* address, size_t bytes) const
{
    const auto begin = reinterpret_cast<uintptr_t>(address);
    const Range* segment = SegmentOf(begin);
    // The bytes from begin to the segment's end cannot underflow, because SegmentOf guarantees
    // begin < end.
    return segment && bytes <= segment->end - begin;
}

std::optional<size_t> LoadedLibraryMemory::TextLength(const char* text, size_t maxLength) const
{
    const auto begin = reinterpret_cast<uintptr_t>(text);
    const Range* segment = SegmentOf(begin);
    if (!segment)
        return std::nullopt;
    const size_t readable = segment->end - begin;
    // With maxLength 10 and 100 readable bytes, limit is 11: a length of 10 or less means a
    // terminator was found. With only 5 readable bytes, limit is 5, and a length of 5 means the
    // segment ends first.
    const size_t limit = maxLength < readable ? maxLength + 1 : readable;
    const size_t length = strnlen(text, limit);
    if (length == limit) // no terminator within the bound or the segment
        return std::nullopt;
    return length;
}

} // namespace morvex
