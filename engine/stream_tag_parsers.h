// Station data and stream titles of internet streams, read from the audio library's tag blocks:
// ICY and HTTP headers, Ogg comments, WMA tags and the meta text that carries StreamTitle.
//
// A tag block is a run of zero-terminated texts ended by an empty text; it may be absent (null).
// Each parser visits the texts in order, tries its keys in its fixed order (the first matching
// key wins) and skips texts that match none. Every parser has two forms: a pure one that works
// on a StreamTextFields record (tests, and the building block), and one under the engine's own
// name that reads the interface's station record, stream title and bit rate, parses, and
// stores them back (the stream-opening thread and the sync callbacks use these).
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>
#include <cstdint>

namespace morvex {

// The interface fields the parsers write.
struct StreamTextFields {
    ShoutcastStationNameType Station;
    QString StreamTitle;
    int16_t Bitrate = 0; // kbit/s
};

// When Line starts with Key (ignoring case): Value := the rest without surrounding blanks, True.
// Otherwise Value := empty, False.
bool TagLineValue(const QString& Key, const QString& Line, QString& Value);

// A tag text from a stream as the program's text: UTF-8 when it is valid UTF-8, else Latin-1
// (what older servers send).
QString StreamTagText(const char* text);

void ParseICYHeaders(const char* Tags, StreamTextFields& Fields);
void ParseHTTPHeaders(const char* Tags, StreamTextFields& Fields);
void ParseOggComments(const char* Tags, StreamTextFields& Fields);
void ParseWMATags(const char* Tags, StreamTextFields& Fields);
void ParseStreamTitle(const char* Meta, StreamTextFields& Fields);

// The same, on the interface's variables (MORVEX_AUDIOVIDEO_API_ShoutcastStation,
// MORVEX_AUDIOVIDEO_API_ShoutcastMETA.StreamTitle, MORVEX_AUDIOVIDEO_API_Bitrate).
void ParseICYHeaders(const char* Tags);
void ParseHTTPHeaders(const char* Tags);
void ParseOggComments(const char* Tags);
void ParseWMATags(const char* Tags);
void ParseStreamTitle(const char* Meta);

} // namespace morvex
