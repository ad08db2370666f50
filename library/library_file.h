// The library file: item records back to back with no header and no count, each holding its
// fields in record order - five length-prefixed strings, four 32-bit integers, the 64-bit size,
// the 32-bit date, the rating byte and two more strings, all little-endian. A record is at
// least 57 bytes.
#pragma once

#include "library/library_item.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <vector>

namespace morvex {

// "<program folder>/<program name>.SDB".
QString LibraryFileName();

// One record at the device's position; false when the device comes short.
bool WriteLibraryRecord(QIODevice& stream, const TLibraryForSongsItem& item);
// One record at the device's position; false (item unchanged) for a cut record or a length
// reaching past the end, and nothing larger than the bytes left is allocated.
bool ReadLibraryRecord(QIODevice& stream, TLibraryForSongsItem& item);

// Every whole record of a file image handed to `take` in file order; false when the image
// ends inside a record (the records before it were handed over).
bool ReadLibraryRecords(const QByteArray& bytes, const std::function<void(TLibraryForSongsItem&&)>& take);
// The file image of the items in order.
QByteArray WriteLibraryRecords(const std::vector<TLibraryForSongsItem>& items);

} // namespace morvex
