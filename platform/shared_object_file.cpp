// The check of a library file before loading; see shared_object_file.h.
#include "platform/shared_object_file.h"

#include <elf.h>
#include <link.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace morvex {

namespace {

#if defined(__x86_64__)
constexpr uint16_t kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr uint16_t kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr uint16_t kMachine = EM_386;
#elif defined(__arm__)
constexpr uint16_t kMachine = EM_ARM;
#elif defined(__riscv)
constexpr uint16_t kMachine = EM_RISCV;
#else
#error "the machine type of this architecture's shared objects is not known"
#endif

constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Far more than any linker writes (a dozen is usual); bounds what is read.
constexpr uint16_t kMaxProgramHeaders = 256;

bool ReadAt(std::ifstream& file, void* buffer, uint64_t bytes, uint64_t offset)
{
    file.seekg(std::streamoff(offset));
    file.read(static_cast<char*>(buffer), std::streamsize(bytes));
    return bool(file);
}

// Whether [offset, offset + bytes) lies inside a file of `size` bytes, without overflow.
bool InsideFile(uint64_t offset, uint64_t bytes, uint64_t size)
{
    return offset <= size && bytes <= size - offset;
}

bool HeaderFitsThisMachine(const ElfW(Ehdr) & header)
{
    return header.e_ident[EI_MAG0] == ELFMAG0 && header.e_ident[EI_MAG1] == ELFMAG1
           && header.e_ident[EI_MAG2] == ELFMAG2 && header.e_ident[EI_MAG3] == ELFMAG3
           && header.e_ident[EI_CLASS] == kClass && header.e_ident[EI_DATA] == kByteOrder
           && header.e_ident[EI_VERSION] == EV_CURRENT && header.e_type == ET_DYN && header.e_machine == kMachine
           && header.e_phentsize == sizeof(ElfW(Phdr)) && header.e_phnum > 0 && header.e_phnum <= kMaxProgramHeaders;
}

} // namespace

bool IsLoadableSharedObject(const char* path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const uint64_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    ElfW(Ehdr) header{};
    if (error || !file || size < sizeof header || !ReadAt(file, &header, sizeof header, 0)
        || !HeaderFitsThisMachine(header))
        return false;
    const uint64_t tableBytes = uint64_t(header.e_phnum) * sizeof(ElfW(Phdr));
    if (!InsideFile(header.e_phoff, tableBytes, size))
        return false;
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!ReadAt(file, segments.data(), tableBytes, header.e_phoff))
        return false;
    bool loadable = false;
    for (const ElfW(Phdr) & segment : segments) {
        // Every segment's file bytes, not only the loadable ones: the loader also reads notes
        // and the dynamic section, which a well-formed file keeps inside its loadable ones.
        if (!InsideFile(segment.p_offset, segment.p_filesz, size))
            return false;
        loadable = loadable || segment.p_type == PT_LOAD;
    }
    return loadable;
}

} // namespace morvex
