// Dialog filters from the supported file-type table; see file_type_filters.h.
#include "engine/file_type_filters.h"

#include "engine/supported_file_types.h"

#include <array>

namespace morvex {

// Null rows and rows of other types are skipped. A row whose extension is ".mp3" appends
// "Description|*.mp3;*.MP3|" to FilterItems and "*.mp3;*.MP3;" to Patterns.
void BuildMediaTypeFilter(MORVEX_AUDIOVIDEO_API_MediaFileType MediaType, QString& Patterns, QString& FilterItems)
{
    for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes) {
        if (!row || row->MediaType != MediaType)
            continue;
        const QString lower = row->Extension.toLower();
        const QString upper = row->Extension.toUpper();
        FilterItems += row->Description + QLatin1String("|*") + lower + QLatin1String(";*") + upper + u'|';
        Patterns += QLatin1String("*") + lower + QLatin1String(";*") + upper + u';';
    }
}

void BuildOpenDialogFilter(QString& Filter)
{
    // Both arrays are indexed by the media type's value, and only the listed types are built, so
    // slots 7 and 9 stay empty.
    std::array<QString, 10> p, i;
    for (int type : {0, 1, 2, 3, 4, 5, 6, 8})
        BuildMediaTypeFilter(static_cast<MORVEX_AUDIOVIDEO_API_MediaFileType>(type), p[type], i[type]);
    // Every group is "caption|patterns|" and every pattern run ends in ";". The per-row items
    // already end in "|", so they join directly before the closing "All Files (*)|*|".
    Filter = QLatin1String("All supported files|") + p[0] + p[1] + p[2] + p[3] + p[4] + p[5] + p[6] + p[8]
             + QLatin1String("|") + QLatin1String("All supported Audio stream files|") + p[0] + p[3] + p[4] + p[6]
             + QLatin1String("|") + QLatin1String("All supported Module files|") + p[2] + QLatin1String("|")
             + QLatin1String("All supported Video files|") + p[5] + QLatin1String("|")
             + QLatin1String("All supported Compressed files|") + p[8] + QLatin1String("|") + i[0] + i[1] + i[2] + i[3]
             + i[4] + i[5] + i[6] + i[8] + QLatin1String("All Files (*)|*|");
}

// Only rows of the playlist type go in.
void BuildPlaylistDialogFilter(bool WithAllFiles, QString& Filter)
{
    QString patterns, items;
    BuildMediaTypeFilter(MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST, patterns, items);
    // Without WithAllFiles the filter holds only the per-row entries, with no group and no "All
    // Files" entry.
    if (WithAllFiles)
        Filter = QLatin1String("All supported Playlist files|") + patterns + u'|' + items
                 + QLatin1String("All Files (*)|*|");
    else
        Filter = items;
}

} // namespace morvex
