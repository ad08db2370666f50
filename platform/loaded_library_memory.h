// The memory a loaded library occupies: the address ranges of its loaded segments. A table
// that a library hands out with a count of its own and no terminator can be trusted only as
// far as the library's memory goes; a count larger than the table would have the reader walk
// off the library's end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace morvex {

class LoadedLibraryMemory {
public:
    // The readable segments of the library that `handle` (from dlopen) stands for; none when
    // the handle is null or unknown.
    explicit LoadedLibraryMemory(void* handle);

    // Whether [address, address + bytes) lies inside one readable segment of the library.
    bool Holds(const void* address, size_t bytes) const;

    // The length of the zero-terminated text at `text` when the text and its terminator lie
    // inside one readable segment and it has at most maxLength characters; nothing otherwise.
    // Reads at most maxLength + 1 bytes.
    std::optional<size_t> TextLength(const char* text, size_t maxLength) const;

private:
    struct Range {
        uintptr_t begin;
        uintptr_t end;
    };
    // The segment that holds `address`, or null.
    const Range* SegmentOf(uintptr_t address) const;

    std::vector<Range> m_segments;
};

} // namespace morvex
