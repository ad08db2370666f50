// The supported file-type table: one row per extension the player can open, in the order the
// plug-in scan registered them (row 0 is always the CD row). Media-type detection and the file
// dialogs' filters read it.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace morvex {

struct TSupportedFileTypeStructure {
    QString Extension; // lower case, with its dot
    MORVEX_AUDIOVIDEO_API_MediaFileType MediaType = MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
    QString Library;      // file name of the library that plays it, or "Built-in plugin "
    int32_t Reserved = 0; // kept for the row's shape; nothing uses it
    QString Version;      // that library's version text, or a single blank
    QString Description;  // caption in file dialogs, e.g. "MPEG Audio Files Layer III (*.mp3)"
};
using PSupportedFileTypeStructure = TSupportedFileTypeStructure*;

// The rows are owned by the table. A row may be missing (null); every reader skips those.
inline std::vector<std::unique_ptr<TSupportedFileTypeStructure>> MORVEX_AUDIOVIDEO_API_SupportedFileTypes;
inline int32_t MORVEX_AUDIOVIDEO_API_SupportedFileTypesCount()
{
    return static_cast<int32_t>(MORVEX_AUDIOVIDEO_API_SupportedFileTypes.size());
}

// Appends one row; the extension is stored in lower case.
void AddSupportedFileType(const QString& Extension, MORVEX_AUDIOVIDEO_API_MediaFileType MediaType,
                          const QString& Library, const QString& Version, const QString& Description);
// Frees the row at Index and shortens the table by one; an index outside does nothing.
void DeleteSupportedFileType(int32_t Index);
// Frees every row, last first.
void ClearSupportedFileTypes();

// Empties the table, then appends the CD row and the five formats the audio library plays
// itself (with the version text of registry entry 1).
void RegisterBuiltInStreamTypes();
// Appends the seven tracker module rows, whatever rows come before them.
void RegisterModuleTypes();

// True when some row's extension equals Extension, ignoring case.
bool IsSupportedExtension(const QString& Extension);
// Appends every row's description, in table order.
void ListSupportedFileTypeDescriptions(QStringList& Strings);

} // namespace morvex
