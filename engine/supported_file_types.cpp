// The supported file-type table; see supported_file_types.h.
#include "engine/supported_file_types.h"

#include "engine/engine_registry.h"

namespace morvex {

// The extension is stored lower-cased whatever its input case, so ".CDA" becomes ".cda".
// Duplicates are not checked: a second row with the same extension is appended, and the
// case-insensitive lookups find the earlier row first.
void AddSupportedFileType(const QString& Extension, MORVEX_AUDIOVIDEO_API_MediaFileType MediaType,
                          const QString& Library, const QString& Version, const QString& Description)
{
    auto row = std::make_unique<TSupportedFileTypeStructure>();
    row->Extension = Extension.toLower();
    row->MediaType = MediaType;
    row->Library = Library;
    row->Version = Version;
    row->Description = Description;
    MORVEX_AUDIOVIDEO_API_SupportedFileTypes.push_back(std::move(row));
}

// An index outside the table does nothing. Erasing shifts every later row down by one, so indexes
// held from before the call no longer match.
void DeleteSupportedFileType(int32_t Index)
{
    auto& table = MORVEX_AUDIOVIDEO_API_SupportedFileTypes;
    if (Index < 0 || Index >= static_cast<int32_t>(table.size()))
        return;
    table.erase(table.begin() + Index);
}

// The rows are removed from the last to the first.
void ClearSupportedFileTypes()
{
    auto& table = MORVEX_AUDIOVIDEO_API_SupportedFileTypes;
    while (!table.empty())
        table.pop_back();
}

namespace {

// Both fields point at string literals in the static tables below.
struct BuiltInRow {
    const char* extension;
    const char* description;
};

// Rows of formats the audio library plays itself, with the version text of registry entry 1.
template <size_t N>
void AddAudioLibraryRows(MORVEX_AUDIOVIDEO_API_MediaFileType type, const BuiltInRow (&rows)[N])
{
    // Registry entry 1's version text is read once and shared by every row added here.
    const QString version = MORVEX_AUDIOVIDEO_API_AudioAPIRegistry[1].Version;
    for (const auto& row : rows)
        AddSupportedFileType(QString::fromLatin1(row.extension), type, QStringLiteral("libbass.so"), version,
                             QString::fromLatin1(row.description));
}

} // namespace

void RegisterBuiltInStreamTypes()
{
    // The table is emptied first, so the CD row added next is always row 0. GetMediaFileType
    // retypes row 0 from the CD playback method.
    ClearSupportedFileTypes();
    AddSupportedFileType(QStringLiteral(".CDA"), MORVEX_AUDIOVIDEO_API_mtCDTrack, QStringLiteral("libbasscd.so"),
                         QStringLiteral(" "), QStringLiteral("CDDA Audio Tracks (*.cda)"));
    static const BuiltInRow streams[] = {
        {".MP3", "MPEG Audio Files Layer III (*.mp3)"}, {".MP2", "MPEG Audio Files Layer II (*.mp2)"},
        {".MP1", "MPEG Audio Files Layer I (*.mp1)"},   {".OGG", "Ogg Vorbis Files (*.ogg)"},
        {".WAV", "Windows Audio Files (*.wav)"},
    };
    AddAudioLibraryRows(MORVEX_AUDIOVIDEO_API_mtStream, streams);
}

// The table is not cleared here, so calling this twice appends every module row again, and the
// call order decides the row order.
void RegisterModuleTypes()
{
    static const BuiltInRow modules[] = {
        {".XM", "Fast Tracker Modules (*.xm)"},     {".MOD", "Protracker Modules (*.mod)"},
        {".S3M", "Scream Tracker Modules (*.s3m)"}, {".IT", "Impulse Tracker Modules (*.it)"},
        {".MO3", "MO3 Encoder Files (*.mo3)"},      {".MTM", "Multi Tracker Modules (*.mtm)"},
        {".UMX", "Unreal music Files (*.umx)"},
    };
    AddAudioLibraryRows(MORVEX_AUDIOVIDEO_API_mtMOD, modules);
}

// The comparison is case-insensitive on the whole extension including its dot: ".MP3" matches a
// ".mp3" row, but "mp3" does not.
bool IsSupportedExtension(const QString& Extension)
{
    for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes)
        if (row && row->Extension.compare(Extension, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Strings is appended to and not cleared, and descriptions come in table order with null rows
// skipped.
void ListSupportedFileTypeDescriptions(QStringList& Strings)
{
    for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes)
        if (row)
            Strings << row->Description;
}

} // namespace morvex
