// Parsers of the stream tag blocks. Keys are matched at the start of each text, ignoring case.
#include "engine/stream_tag_parsers.h"

#include "core/pascal_string.h"

#include <QStringDecoder>
#include <cstring>
#include <initializer_list>
#include <string>

namespace morvex {

namespace {

// Calls visit(text) for each text of the block until the empty text that ends it.
template <class Visit>
void ForEachTagText(const char* block, Visit&& visit)
{
    if (!block)
        return;
    for (const char* p = block; *p; p += std::strlen(p) + 1)
        visit(StreamTagText(p));
}

// The index of the first key that Line starts with, or -1; Value gets that key's value.
int MatchKey(std::initializer_list<const char*> keys, const QString& line, QString& value)
{
    int index = 0;
    for (const char* key : keys) {
        if (TagLineValue(QString::fromLatin1(key), line, value))
            return index;
        ++index;
    }
    return -1;
}

void StoreStationName(ShoutcastStationNameType& station, const QString& name)
{
    station.StationName = name;
    station.StationNameChanged = true;
}

QString ServerTypeText(const QString& value)
{
    int32_t number = 0;
    if (pascal::TryStrToInt(value, number)) {
        if (number == 0)
            return QStringLiteral("Private Server");
        if (number == 1)
            return QStringLiteral("Public Server");
    }
    return QStringLiteral("Unknown type");
}

// The keys that ICY and HTTP headers share, in their common order; False when none matched.
bool ParseCommonStationKey(const QString& line, ShoutcastStationNameType& station)
{
    QString value;
    switch (
        MatchKey({"icy-notice1:", "icy-notice2:", "icy-name:", "icy-genre:", "icy-url:", "icy-metaint:", "icy-pub:"},
                 line, value)) {
    case 0: station.Notice1 = value; return true;
    case 1: station.Notice2 = value; return true;
    case 2: StoreStationName(station, value); return true;
    case 3: station.Genre = value; return true;
    case 4: station.StationURL = value; return true;
    case 5: station.MetaInterval = value; return true;
    case 6: station.ServerType = ServerTypeText(value); return true;
    default: return false;
    }
}

// Lets parse change the interface's fields. The station record is changed in place under its
// lock, so a flag the main window clears meanwhile is not overwritten with an old copy.
template <class Parse>
void UpdateInterfaceFields(Parse&& parse)
{
    StreamTextFields fields;
    fields.StreamTitle = MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Load().StreamTitle;
    fields.Bitrate = MORVEX_AUDIOVIDEO_API_Bitrate.load();
    const QString titleBefore = fields.StreamTitle;
    const int16_t bitrateBefore = fields.Bitrate;
    MORVEX_AUDIOVIDEO_API_ShoutcastStation.Update([&](ShoutcastStationNameType& station) {
        fields.Station = std::move(station);
        parse(fields);
        station = std::move(fields.Station);
    });
    if (fields.StreamTitle != titleBefore)
        MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Update(
            [&](ShoutcastMETARecord& meta) { meta.StreamTitle = fields.StreamTitle; });
    if (fields.Bitrate != bitrateBefore)
        MORVEX_AUDIOVIDEO_API_Bitrate.store(fields.Bitrate);
}

} // namespace

bool TagLineValue(const QString& Key, const QString& Line, QString& Value)
{
    if (Line.size() >= Key.size() && Line.startsWith(Key, Qt::CaseInsensitive)) {
        Value = pascal::Trim(Line.mid(Key.size()));
        return true;
    }
    Value.clear();
    return false;
}

QString StreamTagText(const char* text)
{
    const QByteArray bytes(text);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8(bytes);
    if (utf8.hasError())
        decoded = QString::fromLatin1(bytes);
    return decoded;
}

void ParseICYHeaders(const char* Tags, StreamTextFields& Fields)
{
    ForEachTagText(Tags, [&](const QString& line) {
        if (ParseCommonStationKey(line, Fields.Station))
            return;
        QString value;
        if (TagLineValue(QStringLiteral("icy-br:"), line, value)) {
            Fields.Bitrate = static_cast<int16_t>(pascal::StrToIntDef(value, 0));
            Fields.Station.BitrateText = value;
        }
    });
}

void ParseHTTPHeaders(const char* Tags, StreamTextFields& Fields)
{
    ForEachTagText(Tags, [&](const QString& line) {
        if (ParseCommonStationKey(line, Fields.Station))
            return;
        QString value;
        switch (MatchKey({"ice-audio-info:", "icy-description:", "Server:", "icy-br:"}, line, value)) {
        case 0: Fields.Station.AudioInfo = value; break;
        case 1: Fields.Station.Description = value; break;
        case 2: Fields.Station.ServerSoftware = value; break;
        // An HTTP server's bit-rate line is not trusted for the bit rate itself.
        case 3: Fields.Station.BitrateText = QStringLiteral("0"); break;
        default: break;
        }
    });
}

void ParseOggComments(const char* Tags, StreamTextFields& Fields)
{
    if (!Tags)
        return;
    QString title;
    QString artist;
    ForEachTagText(Tags, [&](const QString& line) {
        QString value;
        switch (MatchKey({"encoder=", "title=", "artist=", "album=", "GENRE=", "comment=", "DURATION=", "SONGTYPE=",
                          "OVERLAY=", "TRACKNUMBER="},
                         line, value)) {
        case 1: title = value; break;
        case 2: artist = value; break;
        case 4: Fields.Station.Genre = value; break;
        case 5: Fields.Station.Notice1 = value; break;
        default: break; // recognised and ignored, or not a key of ours
        }
    });
    Fields.StreamTitle = artist + QStringLiteral(" - ") + title;
}

void ParseWMATags(const char* Tags, StreamTextFields& Fields)
{
    if (!Tags)
        return;
    QString title;
    QString author;
    ForEachTagText(Tags, [&](const QString& line) {
        QString value;
        switch (MatchKey({"author=", "title=", "WM/Genre=", "copyright=", "Bitrate="}, line, value)) {
        case 0: author = value; break;
        case 1: title = value; break;
        case 4:
            Fields.Bitrate = static_cast<int16_t>(pascal::StrToIntDef(value, 0) / 1024);
            Fields.Station.BitrateText = value;
            break;
        default: break;
        }
    });
    Fields.StreamTitle = author + QStringLiteral(" - ") + title;
}

// StreamTitle='...'; : the title is the text between the quotes. The closing is the first "';"
// after the opening quote, so a title may itself contain ";"; without it, the first ";" after
// the key. A meta text without the key holds Ogg comments, one a line. The meta text is one
// zero-terminated text, not a block: nothing past its terminator is read.
void ParseStreamTitle(const char* Meta, StreamTextFields& Fields)
{
    Fields.StreamTitle.clear();
    if (!Meta)
        return;
    const QString meta = StreamTagText(Meta);
    const QString key = QStringLiteral("StreamTitle=");
    const qsizetype keyAt = meta.indexOf(key, 0, Qt::CaseInsensitive);
    if (keyAt < 0) {
        // Its lines as a tag block of their own (empty lines would end the block early).
        std::string block;
        for (const QByteArray& line : QByteArray(Meta).replace('\r', '\n').split('\n')) {
            if (!line.isEmpty())
                block.append(line.constData(), static_cast<size_t>(line.size())).push_back('\0');
        }
        block.push_back('\0');
        ParseOggComments(block.c_str(), Fields);
        return;
    }
    const qsizetype titleAt = keyAt + key.size() + 1; // after the opening quote
    qsizetype end = meta.indexOf(QStringLiteral("';"), titleAt);
    if (end >= 0)
        ++end; // the ";" of "';"
    else
        end = meta.indexOf(QLatin1Char(';'), keyAt);
    const qsizetype count = end - titleAt - 1; // without the closing quote
    if (end < 0 || count <= 0)
        return;
    Fields.StreamTitle = meta.mid(titleAt, count);
}

void ParseICYHeaders(const char* Tags)
{
    if (Tags)
        UpdateInterfaceFields([&](StreamTextFields& f) { ParseICYHeaders(Tags, f); });
}

void ParseHTTPHeaders(const char* Tags)
{
    if (Tags)
        UpdateInterfaceFields([&](StreamTextFields& f) { ParseHTTPHeaders(Tags, f); });
}

void ParseOggComments(const char* Tags)
{
    if (Tags)
        UpdateInterfaceFields([&](StreamTextFields& f) { ParseOggComments(Tags, f); });
}

void ParseWMATags(const char* Tags)
{
    if (Tags)
        UpdateInterfaceFields([&](StreamTextFields& f) { ParseWMATags(Tags, f); });
}

void ParseStreamTitle(const char* Meta)
{
    UpdateInterfaceFields([&](StreamTextFields& f) { ParseStreamTitle(Meta, f); });
}

} // namespace morvex
