// Where a playlist entry points: an internet address as written, a local file named by an
// absolute path, a path relative to the list's folder or a "file://" address. Also the way
// back, for writing a row's path into a list line.
#pragma once

#include <string>
#include <string_view>

namespace morvex::inputplugins {

// True for "scheme://..." with a scheme of two or more letters, digits, "+", "-" or "." that
// begins with a letter (so "C://" and "/a://b" are no addresses).
bool IsAddress(std::string_view entry);

// The path with "." components, empty components and ".." (with the component before it)
// taken out, by text alone; ".." at the root stays at the root. A relative path keeps the
// ".." it cannot take out.
std::string CleanPath(std::string_view path);

// The file or address an entry names, for a list lying in listFolder (absolute).
// "file://" and "file://localhost" addresses become their percent-decoded local path; a
// "file://" address of another host stays as written.
std::string ResolveEntry(std::string_view entry, std::string_view listFolder);

// The text a list line holds for a row's path: the path itself, or, when a line could not
// carry it back unchanged (a line break inside, blanks at its ends, bytes that are not UTF-8),
// its "file://" address.
std::string EntryText(const std::string& path);

} // namespace morvex::inputplugins
