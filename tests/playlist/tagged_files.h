// Tagged audio files for the playlist tests: tags written through TagLib's property map (ID3v2
// for MP3, comments for Ogg); an empty text writes no field.
#pragma once

#include <QFile>
#include <QString>
#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include <utility>

namespace morvex::test {

struct Tags {
    const char* artist;
    const char* title;
    const char* album;
    const char* year;
    const char* genre;
    const char* track;
};

inline bool WriteTags(const QString& path, const Tags& tags)
{
    TagLib::FileRef file(QFile::encodeName(path).constData());
    if (file.isNull())
        return false;
    TagLib::PropertyMap map;
    const std::pair<const char*, const char*> fields[] = {{"ARTIST", tags.artist}, {"TITLE", tags.title},
                                                          {"ALBUM", tags.album},   {"DATE", tags.year},
                                                          {"GENRE", tags.genre},   {"TRACKNUMBER", tags.track}};
    for (const auto& [key, value] : fields)
        if (*value)
            map.insert(key, TagLib::StringList(TagLib::String(value, TagLib::String::UTF8)));
    file.file()->setProperties(map);
    return file.save();
}

} // namespace morvex::test
