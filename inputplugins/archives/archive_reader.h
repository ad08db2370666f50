// Reading archives with libarchive: ZIP, 7z, tar (plain or compressed with gzip, bzip2, xz,
// lzma or zstd) and RAR (versions 4 and 5, as far as libarchive reads them). Only these
// formats and filters are switched on: none that reads other files of the system or runs
// an outside program.
//
// Only regular-file members with safe names (member_names.h) are listed or written; links,
// folders and devices never are. A member is written under its base name into a temporary
// file of the target folder and renamed into place once complete, so a link or a file that
// lies at the target name is replaced, never written through, and a failed member leaves
// nothing behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvex::inputplugins {

struct ArchiveMember {
    std::string name;  // the member's path inside the archive
    int64_t size = 0;  // its unpacked size in bytes, as the archive gives it
};

// The listable members of the archive in archive order; false when it is no regular file or
// cannot be read to its end.
bool ListArchiveMembers(const std::string& archive, std::vector<ArchiveMember>& members);

// Extracts the member of that name (the first one, when names repeat), or for "*" every
// listable member, into folder. True when the member was found and written, or for "*" when
// the archive was read to its end and every member written.
bool ExtractArchiveMembers(const std::string& archive, const std::string& member, const std::string& folder);

// The archive and the member of "archive/member": the archive is the shortest leading part
// that is an existing regular file. False when there is none.
bool SplitMemberPath(const std::string& path, std::string& archive, std::string& member);

} // namespace morvex::inputplugins
