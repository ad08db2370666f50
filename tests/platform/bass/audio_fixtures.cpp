// Fixture generators for the audio layer's tests.
#include "audio_fixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace morvex::test {

namespace {

// Low byte first, so fields come out little-endian whatever the host's byte order; Put32 writes
// its low half first, so 36 becomes 24 00 00 00.
void Put16(std::vector<unsigned char>& out, uint32_t v)
{
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
void Put32(std::vector<unsigned char>& out, uint32_t v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
// High byte first, as the MOD header's word fields below need.
void PutBE16(std::vector<unsigned char>& out, uint32_t v)
{
    out.push_back((v >> 8) & 0xff);
    out.push_back(v & 0xff);
}
// Always writes exactly width bytes: longer text is cut, shorter text is padded with zeros, so
// "RIFF" at width 4 gets no terminator.
void PutText(std::vector<unsigned char>& out, const std::string& text, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        out.push_back(i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
}

} // namespace

SampleFunction Sine(double hz, uint32_t rate, double amplitude)
{
    return [=](uint64_t frame, uint32_t) {
        return amplitude * std::sin(2 * std::numbers::pi * hz * double(frame) / rate);
    };
}

// Phase is the fraction of the current cycle: at 1 Hz and rate 4, frames 0 and 1 give +amplitude,
// frames 2 and 3 give -amplitude.
SampleFunction Square(double hz, uint32_t rate, double amplitude)
{
    return [=](uint64_t frame, uint32_t) {
        double phase = std::fmod(double(frame) * hz / rate, 1.0);
        return phase < 0.5 ? amplitude : -amplitude;
    };
}

// Rises from -0.5 towards 0.5 over each period, odd channels negated: with period 4, channel 0
// gets -0.5, -0.25, 0, 0.25 and channel 1 gets 0.5, 0.25, 0, -0.25.
SampleFunction Ramp(uint64_t period)
{
    return [=](uint64_t frame, uint32_t channel) {
        return (double(frame % period) / double(period) - 0.5) * (channel % 2 ? -1 : 1);
    };
}

// Builds the 44-byte header and the samples, interleaved frame by frame, in memory, then writes
// them at once through WriteFile, which throws on failure.
void WriteWav(const std::string& path, uint32_t rate, uint32_t channels, uint64_t frames, const SampleFunction& sample,
              bool asFloat)
{
    const uint32_t bits = asFloat ? 32 : 16;
    const uint32_t dataBytes = uint32_t(frames * channels * bits / 8);
    std::vector<unsigned char> out;
    PutText(out, "RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: the 36 header bytes that follow plus
    // the data.
    Put32(out, 36 + dataBytes);
    PutText(out, "WAVEfmt ", 8);
    // A 16-byte format chunk; tag 3 marks float samples, 1 integer PCM.
    Put32(out, 16);
    Put16(out, asFloat ? 3 : 1);
    Put16(out, channels);
    Put32(out, rate);
    // Byte rate and block align: stereo 16-bit at 44100 Hz gives 176400 and 4.
    Put32(out, rate * channels * bits / 8);
    Put16(out, channels * bits / 8);
    Put16(out, bits);
    PutText(out, "data", 4);
    Put32(out, dataBytes);
    for (uint64_t f = 0; f < frames; ++f)
        for (uint32_t c = 0; c < channels; ++c) {
            // Clamping first makes an overshooting function saturate instead of wrapping.
            double v = std::clamp(sample(f, c), -1.0, 1.0);
            if (asFloat) {
                float x = float(v);
                uint32_t raw;
                std::memcpy(&raw, &x, 4);
                Put32(out, raw);
            } else {
                // Scaling by 32768 and clamping to 32767 lets -1.0 reach -32768 while +1.0 stops
                // at 32767; the cast through int16_t keeps the two's-complement bits for Put16.
                Put16(out, uint16_t(int16_t(std::clamp(std::lround(v * 32768.0), -32768L, 32767L))));
            }
        }
    WriteFile(path, out);
}

// The container is chosen from path's extension; false comes back when the encoder or container is
// unknown or when opening, writing or encoding fails, and the encoder, frame, packet, file and
// context are released before returning.
bool WriteEncoded(const std::string& path, const std::string& encoder, uint32_t rate, uint32_t channels,
                  uint64_t frames, const SampleFunction& sample,
                  const std::vector<std::pair<std::string, std::string>>& tags)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder.c_str());
    if (!codec)
        return false;
    AVFormatContext* oc = nullptr;
    if (avformat_alloc_output_context2(&oc, nullptr, nullptr, path.c_str()) < 0 || !oc)
        return false;
    AVStream* st = avformat_new_stream(oc, nullptr);
    // The FLAC muxer writes the file's metadata, the Ogg muxer the stream's.
    for (const auto& [key, value] : tags)
        for (AVDictionary** metadata : {&oc->metadata, &st->metadata})
            av_dict_set(metadata, key.c_str(), value.c_str(), 0);
    AVCodecContext* c = avcodec_alloc_context3(codec);
    c->sample_rate = int(rate);
    av_channel_layout_default(&c->ch_layout, int(channels));
    // The encoder's first sample format of those written below (WavPack offers 8-bit first).
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    // If the encoder lists none of these six formats, or no list at all, the planar float set
    // above stays.
    for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
        if (*f == AV_SAMPLE_FMT_S16 || *f == AV_SAMPLE_FMT_S16P || *f == AV_SAMPLE_FMT_S32 || *f == AV_SAMPLE_FMT_S32P
            || *f == AV_SAMPLE_FMT_FLT || *f == AV_SAMPLE_FMT_FLTP) {
            c->sample_fmt = *f;
            break;
        }
    // One tick per sample makes every frame's pts below a plain sample count; the bit rate matters
    // only to encoders that use one.
    c->bit_rate = 128000;
    c->time_base = AVRational{1, int(rate)};
    // Such containers need the codec headers as extradata, which avcodec_parameters_from_context
    // then copies to the stream.
    if (oc->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Each step runs only if the ones before it succeeded; the stream time base set next may be
    // changed by the muxer when writing the header, which is why drain rescales timestamps.
    bool ok = avcodec_open2(c, codec, nullptr) >= 0 && avcodec_parameters_from_context(st->codecpar, c) >= 0;
    st->time_base = c->time_base;
    ok = ok && avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(oc, nullptr) >= 0;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Takes each packet the encoder has ready, converts its timestamps to the stream's time base
    // and hands it to the muxer; runs after every frame and once more after the flush.
    auto drain = [&] {
        while (avcodec_receive_packet(c, pkt) == 0) {
            av_packet_rescale_ts(pkt, c->time_base, st->time_base);
            pkt->stream_index = st->index;
            av_interleaved_write_frame(oc, pkt);
        }
    };
    // An encoder with frame_size 0 takes any count, so 1024 is used; the last chunk is shorter:
    // 2500 frames give 1024, 1024 and 452.
    const int frameSize = c->frame_size > 0 ? c->frame_size : 1024;
    for (uint64_t at = 0; ok && at < frames; at += uint64_t(frameSize)) {
        int n = int(std::min<uint64_t>(uint64_t(frameSize), frames - at));
        // The frame is reused, so its previous buffers are dropped before ones sized for this
        // chunk are allocated.
        av_frame_unref(frame);
        frame->nb_samples = n;
        frame->format = c->sample_fmt;
        av_channel_layout_copy(&frame->ch_layout, &c->ch_layout);
        frame->sample_rate = c->sample_rate;
        if (av_frame_get_buffer(frame, 0) < 0) {
            ok = false;
            break;
        }
        // Planar formats give each channel its own plane indexed by sample; packed ones
        // interleave, so stereo sample 3 of channel 1 sits at 3*2+1 = 7 in plane 0.
        const bool planar = av_sample_fmt_is_planar(c->sample_fmt);
        for (int i = 0; i < n; ++i)
            for (uint32_t ch = 0; ch < channels; ++ch) {
                double v = std::clamp(sample(at + uint64_t(i), ch), -1.0, 1.0);
                size_t index = planar ? size_t(i) : size_t(i) * channels + ch;
                uint8_t* plane = frame->extended_data[planar ? ch : 0];
                switch (c->sample_fmt) {
                case AV_SAMPLE_FMT_S16:
                case AV_SAMPLE_FMT_S16P:
                    // Integer formats scale by their largest positive value, so ±1.0 stays in
                    // range.
                    reinterpret_cast<int16_t*>(plane)[index] = int16_t(std::lround(v * 32767));
                    break;
                case AV_SAMPLE_FMT_S32:
                case AV_SAMPLE_FMT_S32P:
                    reinterpret_cast<int32_t*>(plane)[index] = int32_t(std::lround(v * 2147483647.0));
                    break;
                default: reinterpret_cast<float*>(plane)[index] = float(v); break;
                }
            }
        frame->pts = int64_t(at);
        ok = avcodec_send_frame(c, frame) >= 0;
        drain();
    }
    if (ok) {
        // A null frame starts the flush; draining then collects delayed packets before the
        // trailer, none of which happens after a failure.
        avcodec_send_frame(c, nullptr);
        drain();
        av_write_trailer(oc);
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&c);
    avio_closep(&oc->pb);
    avformat_free_context(oc);
    return ok;
}

// Builds a four-channel module: 20-byte title, 31 sample headers of 30 bytes with data only in the
// first, the order table, the signature, one 64-row pattern and the 64 sample bytes.
std::vector<unsigned char> MakeMod(const std::string& title, int rows)
{
    std::vector<unsigned char> out;
    PutText(out, title, 20);
    const int sampleWords = 32;
    for (int s = 0; s < 31; ++s) {
        PutText(out, s == 0 ? "square" : "", 22);
        PutBE16(out, s == 0 ? sampleWords : 0); // length in words
        out.push_back(0);                       // finetune
        out.push_back(s == 0 ? 64 : 0);         // volume
        PutBE16(out, 0);                        // loop start
        // Empty samples get a loop length of 1 word, not 0.
        PutBE16(out, s == 0 ? sampleWords : 1); // loop length
    }
    out.push_back(1);   // song length
    out.push_back(127); // restart
    for (int i = 0; i < 128; ++i)
        out.push_back(0);
    // The signature lands at offset 20 + 31*30 + 2 + 128 = 1080.
    out.insert(out.end(), {'M', '.', 'K', '.'});
    // Each cell takes 4 bytes; sample 1 at period 428 (0x1AC) packs as 01 AC 10 00 through the
    // shifts below.
    for (int row = 0; row < 64; ++row)
        for (int ch = 0; ch < 4; ++ch) {
            unsigned sample = 0, period = 0, effect = 0, param = 0;
            if (row == 0 && ch == 0) {
                sample = 1;
                period = 428;
            }
            // For rows outside 1 to 64 no break is written and all 64 rows play.
            if (row == rows - 1 && ch == 1) {
                effect = 0xD; // pattern break: the song ends here
                param = 0;
            }
            out.push_back(static_cast<unsigned char>((sample & 0xf0) | (period >> 8)));
            out.push_back(static_cast<unsigned char>(period & 0xff));
            out.push_back(static_cast<unsigned char>(((sample & 0x0f) << 4) | effect));
            out.push_back(static_cast<unsigned char>(param));
        }
    // 32 bytes of 0x40 then 32 of 0xC0, +64 and -64 as signed bytes: one square-wave cycle.
    for (int i = 0; i < sampleWords * 2; ++i)
        out.push_back(i < sampleWords ? 0x40 : 0xc0);
    return out;
}

// Offsets are computed before writing: the 192-byte header, two order bytes and one 4-byte pattern
// offset put the message at 198, followed by its zero terminator, then the pattern.
std::vector<unsigned char> MakeIt(const std::string& title, const std::string& message)
{
    const uint32_t headerBytes = 192, orders = 2, patternRows = 64;
    const uint32_t messageAt = headerBytes + orders + 4;
    const uint32_t messageBytes = message.empty() ? 0 : uint32_t(message.size() + 1);
    // A message "hi" takes 3 bytes at 198, so the pattern starts at 201; with no message it starts
    // at 198 and the message offset written is 0.
    const uint32_t patternAt = messageAt + messageBytes;
    std::vector<unsigned char> out;
    PutText(out, "IMPM", 4);
    PutText(out, title, 26);
    Put16(out, 0x1004);                               // pattern row highlight
    Put16(out, orders);                               // order count
    Put16(out, 0);                                    // instruments
    Put16(out, 0);                                    // samples
    Put16(out, 1);                                    // patterns
    Put16(out, 0x0214);                               // made with
    Put16(out, 0x0200);                               // compatible with
    Put16(out, 0x0009);                               // stereo, linear slides
    Put16(out, message.empty() ? 0 : 1);              // a song message is attached
    out.insert(out.end(), {128, 48, 6, 125, 128, 0}); // volumes, speed, tempo, separation, wheel depth
    Put16(out, messageBytes);
    Put32(out, message.empty() ? 0 : messageAt);
    Put32(out, 0);
    for (int ch = 0; ch < 64; ++ch)
        out.push_back(ch < 4 ? 32 : 160); // four channels, centred; the others off
    for (int ch = 0; ch < 64; ++ch)
        out.push_back(64);
    out.push_back(0);   // order 0: pattern 0
    out.push_back(255); // end of song
    Put32(out, patternAt);
    out.insert(out.end(), message.begin(), message.end());
    if (!message.empty())
        out.push_back(0);
    // Packed length and row count, four zero bytes, then 64 zero bytes, each ending an empty row.
    Put16(out, patternRows); // packed bytes: one end-of-row mark a row
    Put16(out, patternRows);
    Put32(out, 0);
    out.insert(out.end(), patternRows, 0);
    return out;
}

// Builds a two-channel, 16-row module with one pattern and one instrument per name, each with a
// 64-byte looping square-wave sample; with no names the pattern holds no note.
std::vector<unsigned char> MakeXm(const std::string& title, const std::vector<std::string>& instrumentNames)
{
    const int channels = 2, rows = 16, sampleBytes = 64;
    std::vector<unsigned char> out;
    PutText(out, "Extended Module: ", 17);
    PutText(out, title, 20);
    out.push_back(0x1a);
    PutText(out, "morvex tests", 20);
    Put16(out, 0x0104);
    // 276 is this header's length from this field on: 4 bytes, eight 16-bit fields and the
    // 256-byte order table.
    Put32(out, 276);
    Put16(out, 1);        // song length
    Put16(out, 0);        // restart
    Put16(out, channels); // channels
    Put16(out, 1);        // patterns
    Put16(out, uint32_t(instrumentNames.size()));
    Put16(out, 1);   // linear frequencies
    Put16(out, 6);   // tempo
    Put16(out, 125); // BPM
    for (int i = 0; i < 256; ++i)
        out.push_back(0);
    // Pattern: unpacked notes of 5 bytes.
    Put32(out, 9);
    // The pattern header is 4+1+2+2 = 9 bytes, matching the length written first; its data is 16
    // rows × 2 channels × 5 bytes = 160.
    out.push_back(0);
    Put16(out, rows);
    Put16(out, rows * channels * 5);
    for (int row = 0; row < rows; ++row)
        for (int ch = 0; ch < channels; ++ch) {
            bool note = row == 0 && ch == 0 && !instrumentNames.empty();
            out.push_back(note ? 49 : 0);
            out.push_back(note ? 1 : 0);
            out.push_back(0);
            out.push_back(0);
            out.push_back(0);
        }
    for (const std::string& name : instrumentNames) {
        // 263 equals this instrument header's bytes: 4+22+1+2+4, 192 zero table bytes, 14 more,
        // the 2-byte fadeout and 22 reserved.
        Put32(out, 263);
        PutText(out, name, 22);
        out.push_back(0);
        Put16(out, 1); // samples
        // 40 is the sample header's size below: three 4-byte fields, six single bytes and the
        // 22-byte name.
        Put32(out, 40);
        for (int i = 0; i < 96 + 48 + 48; ++i)
            out.push_back(0);
        for (int i = 0; i < 8 + 2 + 4; ++i)
            out.push_back(0);
        Put16(out, 0); // fadeout
        for (int i = 0; i < 22; ++i)
            out.push_back(0);
        // Sample header.
        Put32(out, sampleBytes);
        Put32(out, 0);
        Put32(out, sampleBytes);
        out.push_back(64); // volume
        out.push_back(0);  // finetune
        out.push_back(1);  // forward loop, 8-bit
        out.push_back(128);
        out.push_back(0);
        out.push_back(0);
        PutText(out, name + " smp", 22);
        // Delta-coded square wave.
        signed char last = 0;
        // Each byte holds the change from the previous value: 64 at byte 0, 0 up to byte 31, -128
        // at byte 32, 0 after.
        for (int i = 0; i < sampleBytes; ++i) {
            signed char v = i < sampleBytes / 2 ? 64 : -64;
            out.push_back(static_cast<unsigned char>(static_cast<signed char>(v - last)));
            last = v;
        }
    }
    return out;
}

// Anything not matching exactly, a leading ID3v2 tag followed by an Info frame, returns an empty
// vector.
std::vector<unsigned char> WithoutInfoFrame(std::vector<unsigned char> mp3, bool keepId3v2)
{
    if (mp3.size() < 10 || mp3[0] != 'I' || mp3[1] != 'D' || mp3[2] != '3' || (mp3[5] & 0x10))
        return {};
    // The tag size uses 7 bits per byte: 00 00 02 01 gives 2<<7|1 = 257, so the frame starts at
    // 267.
    const size_t at = 10 + (size_t(mp3[6]) << 21 | size_t(mp3[7]) << 14 | size_t(mp3[8]) << 7 | mp3[9]);
    // 40 bytes cover the frame header and the "Info" word at offset 36.
    if (mp3.size() < at + 40)
        return {};
    // MPEG-1 layer III at 44.1 kHz: 144 * bit rate / rate bytes, plus the padding byte.
    constexpr int kKbps[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    const unsigned char* h = mp3.data() + at;
    if (h[0] != 0xff || (h[1] & 0xfe) != 0xfa || (h[2] >> 2 & 3) != 0 || std::memcmp(h + 36, "Info", 4) != 0)
        return {};
    // At 128 kbps (index 9) with padding: 144000*128/44100 = 417 by integer division, plus 1,
    // gives 418; indexes 0 and 15 give 0 and are rejected.
    const size_t frame = size_t(144000 * kKbps[h[2] >> 4 & 0xf] / 44100 + (h[2] >> 1 & 1));
    if (frame == 0 || mp3.size() < at + frame)
        return {};
    // The frame is cut first so at still marks its start; the tag before it goes afterwards if not
    // kept.
    mp3.erase(mp3.begin() + std::ptrdiff_t(at), mp3.begin() + std::ptrdiff_t(at + frame));
    if (!keepId3v2)
        mp3.erase(mp3.begin(), mp3.begin() + std::ptrdiff_t(at));
    return mp3;
}

namespace {

void Append(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::app);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f)
        throw std::runtime_error("cannot write " + path);
}

// An APEv2 header or footer for items of `itemBytes` bytes.
std::vector<unsigned char> ApeHeader(uint64_t itemBytes, uint32_t items, bool isHeader)
{
    std::vector<unsigned char> out;
    PutText(out, "APETAGEX", 8);
    Put32(out, 2000);
    // The size counts the items and the 32-byte footer, not the header.
    Put32(out, uint32_t(itemBytes + 32));
    Put32(out, items);
    Put32(out, 0x80000000u | (isHeader ? 0x20000000u : 0)); // a header leads the tag
    PutText(out, "", 8);
    return out;
}

} // namespace

// Writes the header and items, grows the file by the picture's size, then appends the footer; a
// negative size counts as none.
void AppendApeTag(const std::string& path, const std::string& title, int64_t pictureBytes)
{
    std::vector<unsigned char> items;
    const auto item = [&](const std::string& key, uint32_t flags, const std::string& value, int64_t extra) {
        // The size counts extra bytes not held in value, so a picture's length is declared here
        // while its bytes come from resize_file.
        Put32(items, uint32_t(value.size() + uint64_t(extra)));
        Put32(items, flags);
        PutText(items, key, key.size() + 1);
        PutText(items, value, value.size());
    };
    // For title "T": 4 size bytes, 4 flag bytes, "Title" with its zero and "T" make 15 bytes.
    item("Title", 0, title, 0);
    const int64_t picture = std::max<int64_t>(pictureBytes, 0);
    if (picture > 0)
        item("Cover Art (Front)", 2, std::string("cover.jpg") + '\0', picture); // binary: a name, then the picture
    const uint32_t count = picture > 0 ? 2 : 1;
    std::vector<unsigned char> head = ApeHeader(items.size() + uint64_t(picture), count, true);
    head.insert(head.end(), items.begin(), items.end());
    Append(path, head);
    // resize_file fills the picture with zero bytes without holding them in memory, placing them
    // between the items and the footer.
    if (picture > 0)
        std::filesystem::resize_file(path, std::filesystem::file_size(path) + uint64_t(picture));
    Append(path, ApeHeader(items.size() + uint64_t(picture), count, false));
}

// 3+30+30+30+4+30+1 = 128 bytes, with the title cut to 30.
void AppendId3v1Tag(const std::string& path, const std::string& title)
{
    std::vector<unsigned char> tag;
    PutText(tag, "TAG", 3);
    PutText(tag, title, 30);
    PutText(tag, "", 30 + 30 + 4 + 30); // artist, album, year, comment
    tag.push_back(255);                 // no genre
    Append(path, tag);
}

void AppendLyrics3v2(const std::string& path, const std::string& lyrics)
{
    // Sizes in decimal digits, leading zeros first.
    const auto digits = [](size_t value, size_t width) {
        const std::string text = std::to_string(value);
        return std::string(width - std::min(width, text.size()), '0') + text;
    };
    // With lyrics "la" the block is 11+8+2+3+5+2 = 31 bytes, so "000031" follows it.
    const std::string block =
        "LYRICSBEGIN" + std::string("IND00002") + "10" + "LYR" + digits(lyrics.size(), 5) + lyrics;
    const std::string all = block + digits(block.size(), 6) + "LYRICS200";
    Append(path, std::vector<unsigned char>(all.begin(), all.end()));
}

// Replaces any earlier content; throws if the write fails.
void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f)
        throw std::runtime_error("cannot write " + path);
}

std::vector<unsigned char> ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace morvex::test
