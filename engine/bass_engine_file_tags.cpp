// Tag reading on a decoding channel, and module texts from a loaded module.
#include "engine/bass_engine_file_tags.h"

#include "core/byte_strings.h"
#include "engine/media_type.h"
#include "engine/stream_tag_parsers.h"
#include "platform/bass/bass.h"

#include <utility>

namespace morvex {

namespace {

// Frees a layer channel when it goes out of scope.
template <bool (*Free)(uint32_t)>
class ChannelGuard {
public:
    // Takes ownership of a handle returned by the library; 0, from a failed create or load, is
    // held but never freed.
    explicit ChannelGuard(uint32_t handle) : m_handle(handle) {}
    ~ChannelGuard()
    {
        if (m_handle)
            Free(m_handle);
    }
    // Copies are deleted, so each handle is freed once, by the single guard that holds it.
    ChannelGuard(const ChannelGuard&) = delete;
    ChannelGuard& operator=(const ChannelGuard&) = delete;
    // Lends the handle without giving up ownership; the guard still frees it.
    uint32_t Get() const { return m_handle; }

private:
    uint32_t m_handle;
};

using StreamGuard = ChannelGuard<&BASS_StreamFree>;
using MusicGuard = ChannelGuard<&BASS_MusicFree>;

// The twelve fields of the record after FileName, with the tag formats that fill them.
const std::pair<const char*, QString TMORVEX_AUDIOVIDEO_API_AudioFileTags::*> kTagFields[] = {
    {"%TITL", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Title},
    {"%ARTI", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Artist},
    {"%ALBM", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Album},
    {"%GNRE", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Genre},
    {"%YEAR", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Year},
    {"%CMNT", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Comment},
    {"%TRCK", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Track},
    {"%COMP", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Composer},
    {"%COPY", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Copyright},
    {"%SUBT", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Subtitle},
    {"%AART", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::AlbumArtist},
    {"%DISC", &TMORVEX_AUDIOVIDEO_API_AudioFileTags::Disc},
};

// A null pointer from the library means the module has no such tag. It is reported through present
// when a pointer is given, and the result is then an empty string.
QString ModuleTag(uint32_t music, uint32_t type, bool* present = nullptr)
{
    const char* text = BASS_ChannelGetTags(music, type);
    if (present)
        *present = text != nullptr;
    return text ? StreamTagText(text) : QString();
}

// "1 <name>", "2 <name>", ... until the first number without a tag.
void AppendNumberedNames(uint32_t music, uint32_t firstTag, QStringList& lines)
{
    // Tag types run consecutively from firstTag. n counts from 0, but the numbers shown start at
    // 1: the third name becomes "3 <name>". The first missing number ends the list, so names after
    // a gap are not read.
    for (uint32_t n = 0;; ++n) {
        bool present = false;
        const QString name = ModuleTag(music, firstTag + n, &present);
        if (!present)
            break;
        lines.append(QString::number(n + 1) + QLatin1Char(' ') + name);
    }
}

} // namespace

void BASSAPI_ReadFileTags(const QString& FileName, TMORVEX_AUDIOVIDEO_API_AudioFileTags& Tags)
{
    TMORVEX_AUDIOVIDEO_API_AudioFileTags record;
    record.FileName = FileName;
    // Only stream files get a channel; for any other type the record keeps just FileName.
    if (GetMediaFileType(FileName) == MORVEX_AUDIOVIDEO_API_mtStream) {
        const QByteArray path = LocalFileName(FileName);
        // A decoding channel is made only to read tags; the guard frees it on leaving this block,
        // whether or not any tag was found.
        StreamGuard channel(BASS_StreamCreateFile(false, path.constData(), 0, 0, BASS_STREAM_DECODE));
        if (channel.Get()) {
            for (const auto& [format, field] : kTagFields) {
                const char* text = TAGS_Read(channel.Get(), format);
                // A null result from the tag reader is stored as an empty field.
                record.*field = QString::fromUtf8(text ? text : "");
            }
        }
    }
    // The record is built apart and assigned once, so every field of Tags is overwritten,
    // including values from an earlier file.
    Tags = record;
}

void BASSAPI_GetModuleInfo(const QString& FileName, QString& ModuleName, QString& ModuleMessage,
                           QStringList& Instruments, QStringList& Samples)
{
    if (GetMediaFileType(FileName) != MORVEX_AUDIOVIDEO_API_mtMOD)
        return;
    const QByteArray path = LocalFileName(FileName);
    // Loaded with no flags only to read its texts; MusicGuard frees it on every return path.
    MusicGuard music(BASS_MusicLoad(false, path.constData(), 0, 0, 0, 0));
    if (!music.Get())
        return;
    ModuleName = ModuleTag(music.Get(), BASS_TAG_MUSIC_NAME);
    ModuleMessage = ModuleTag(music.Get(), BASS_TAG_MUSIC_MESSAGE);
    // Appended, not replaced: lines already in the caller's lists are kept.
    AppendNumberedNames(music.Get(), BASS_TAG_MUSIC_INST, Instruments);
    AppendNumberedNames(music.Get(), BASS_TAG_MUSIC_SAMPLE, Samples);
}

} // namespace morvex
