// Internet stream texts on the audio library's threads. Everything lands in the interface
// through the parsers' interface forms, which store whole values, so the main window's timer
// never reads a half-written text.
#include "engine/bass_engine_stream_texts.h"

#include "engine/audio_engine_interface.h"
#include "engine/stream_tag_parsers.h"

namespace morvex {

namespace {

const char* StreamTags(uint32_t channel, uint32_t type)
{
    return BASS_ChannelGetTags(channel, type);
}

} // namespace

void ReadStreamTags(uint32_t Channel)
{
    ParseICYHeaders(StreamTags(Channel, BASS_TAG_ICY));
    ParseStreamTitle(StreamTags(Channel, BASS_TAG_META));
    BASS_ChannelSetSync(Channel, BASS_SYNC_META, 0, &StreamMetaSync, nullptr);
    ParseHTTPHeaders(StreamTags(Channel, BASS_TAG_HTTP));
    ParseWMATags(StreamTags(Channel, BASS_TAG_WMA));
    BASS_ChannelSetSync(Channel, BASS_SYNC_WMA_META, 0, &WMAMetaSync, nullptr);
    ParseOggComments(StreamTags(Channel, BASS_TAG_OGG));
    BASS_ChannelSetSync(Channel, BASS_SYNC_OGG_CHANGE, 0, &OggChangeSync, nullptr);
}

void ClearStationName()
{
    MORVEX_AUDIOVIDEO_API_ShoutcastStation.Update([](ShoutcastStationNameType& station) {
        station.StationName.clear();
        station.StationNameChanged = false;
    });
}

void StreamMetaSync(HSYNC, HCHANNEL Channel, uint32_t, void*)
{
    ParseStreamTitle(StreamTags(Channel, BASS_TAG_META));
}

void OggChangeSync(HSYNC, HCHANNEL Channel, uint32_t, void*)
{
    ParseOggComments(StreamTags(Channel, BASS_TAG_OGG));
}

void WMAMetaSync(HSYNC, HCHANNEL Channel, uint32_t, void*)
{
    ParseWMATags(StreamTags(Channel, BASS_TAG_WMA));
}

void URLDownloadProc(const void* Buffer, uint32_t Length, void*)
{
    if (Buffer && Length == 0)
        MORVEX_AUDIOVIDEO_API_StreamDownloadText.Store(StreamTagText(static_cast<const char*>(Buffer)));
}

} // namespace morvex
