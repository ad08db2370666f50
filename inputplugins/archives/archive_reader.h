// Reading archives with libarchive: ZIP, 7z, tar (plain or compressed with gzip, bzip2, xz,
// lzma or zstd) and RAR (versions 4 and 5, as far as libarchive reads them). Only these
// formats and filters are switched on: none that reads other files of the system or runs
// an outside program.
//
// Only regular-file members with safe names (member_names.h) are listed or written; links,
// folders and devices never are. A member is written under its base name into a temporary
// file of the target folder and renamed into place once complete, so a link or a file that
// lies at the target name is replaced, never written through, and a failed member leaves
// nothing behind. A member never unpacks past a bound (MemberBound), so an archive that packs
// a huge member into a few bytes cannot fill the disk: its data goes to disk in blocks, never
// whole into memory, and stops at the bound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvex::inputplugins {

struct ArchiveMember {
    std::string name; // the member's path inside the archive
    int64_t size = 0; // its unpacked size in bytes, as the archive gives it
};

// The listable members of the archive in archive order; false when it is no regular file or
// cannot be read to its end.
bool ListArchiveMembers(const std::string& archive, std::vector<ArchiveMember>& members);

// How an extraction ended; the last two say why a member was not written.
enum class Extraction { Written, Failed, TooLarge, NoRoom };

// The most that one member may unpack to: its bytes, and the reason given when a member needs
// more.
struct UnpackBound {
    int64_t bytes = 0;
    Extraction reason = Extraction::TooLarge;
};

// No song or skin part comes near it.
constexpr int64_t kMaxMemberBytes = int64_t(4) << 30;
// Free space that unpacking always leaves in the target's file system, for everything else.
constexpr int64_t kFreeSpaceMargin = int64_t(128) << 20;

// The bound of a member within `cap` bytes in a folder whose file system has freeBytes left for
// it: cap (TooLarge), or the free space less kFreeSpaceMargin when that is smaller (NoRoom).
UnpackBound MemberBound(int64_t freeBytes, int64_t cap = kMaxMemberBytes);

// Extracts the member of that name (the first listable one, when names repeat: a link or a
// folder of that name before it is passed over), or for "*" every listable member, into
// folder; each member within its bound, taken from the folder's free space when it begins.
// Written when the member was found and written, or for "*" when the archive was read to its
// end and every member written; TooLarge or NoRoom when a member would pass its bound.
Extraction ExtractArchiveMembers(const std::string& archive, const std::string& member, const std::string& folder,
                                 int64_t cap = kMaxMemberBytes);

// The archive and the member of "archive/member": the archive is the shortest leading part
// that is an existing regular file. False when there is none.
bool SplitMemberPath(const std::string& path, std::string& archive, std::string& member);

} // namespace morvex::inputplugins
