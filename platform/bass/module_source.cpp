// Tracker modules (BASS_MusicLoad) rendered by libopenmpt as stereo float at the output's
// rate. The module plays once and ends. The module flags map onto libopenmpt's render
// parameters where it has one (interpolation, volume ramping); the surround and the
// ProTracker/FastTracker playback modes have no counterpart and are accepted without effect.
// The pan separation attribute (0..100, 50 normal) maps onto the stereo separation in
// percent (0..200, 100 normal).
#include "platform/bass/bass.h"
#include "platform/bass/channel_source.h"
#include "platform/bass/duration_frames.h"
#include "platform/bass/errors.h"
#include "platform/bass/openmpt_library.h"
#include "platform/bass/output.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

namespace morvex::bass {

namespace {

constexpr std::streamoff kMaxModuleBytes = 256 << 20;

struct ModuleDestroyer {
    void operator()(openmpt_module* m) const { Mpt().openmpt_module_destroy(m); }
};

// A text from libopenmpt, released with its own free.
std::string TakeString(const char* text)
{
    std::string result = text ? text : "";
    Mpt().openmpt_free_string(text);
    return result;
}

uint32_t CTypeOf(const std::string& type, const std::string& container)
{
    uint32_t ctype = BASS_CTYPE_MUSIC_MOD;
    if (type == "xm")
        ctype = BASS_CTYPE_MUSIC_XM;
    else if (type == "s3m")
        ctype = BASS_CTYPE_MUSIC_S3M;
    else if (type == "it")
        ctype = BASS_CTYPE_MUSIC_IT;
    else if (type == "mtm")
        ctype = BASS_CTYPE_MUSIC_MTM;
    if (container == "mo3")
        ctype |= BASS_CTYPE_MUSIC_MO3;
    return ctype;
}

class ModuleSource : public ChannelSource {
public:
    ModuleSource(std::unique_ptr<openmpt_module, ModuleDestroyer> module, uint32_t rate, uint32_t flags,
                 std::string path)
        : m_module(std::move(module)), m_path(std::move(path))
    {
        openmpt_module* m = m_module.get();
        m_format.rate = rate;
        m_format.channels = 2;
        m_format.ctype = CTypeOf(TakeString(Mpt().openmpt_module_get_metadata(m, "type")),
                                 TakeString(Mpt().openmpt_module_get_metadata(m, "container")));
        Mpt().openmpt_module_set_repeat_count(m, 0);
        Mpt().openmpt_module_ctl_set_text(m, "play.at_end", "stop");
        Mpt().openmpt_module_set_render_param(m, OPENMPT_MODULE_RENDER_INTERPOLATIONFILTER_LENGTH,
                                              (flags & BASS_MUSIC_NONINTER) ? 1 : 0);
        int ramping = 0; // no ramping unless asked for
        if (flags & BASS_MUSIC_RAMP)
            ramping = -1; // libopenmpt's default ramping
        if (flags & BASS_MUSIC_RAMPS)
            ramping = 10; // the strongest
        Mpt().openmpt_module_set_render_param(m, OPENMPT_MODULE_RENDER_VOLUMERAMPING_STRENGTH, ramping);
        m_length = DurationToFrames(Mpt().openmpt_module_get_duration_seconds(m), rate);

        m_name = TakeString(Mpt().openmpt_module_get_metadata(m, "title"));
        // The song message only: libopenmpt's "message" falls back to the instrument and
        // sample names when a module has none, and those have tags of their own.
        m_message = TakeString(Mpt().openmpt_module_get_metadata(m, "message_raw"));
        for (int i = 0; i < Mpt().openmpt_module_get_num_instruments(m); ++i)
            m_instruments.push_back(TakeString(Mpt().openmpt_module_get_instrument_name(m, i)));
        for (int i = 0; i < Mpt().openmpt_module_get_num_samples(m); ++i)
            m_samples.push_back(TakeString(Mpt().openmpt_module_get_sample_name(m, i)));
    }

    SourceFormat Format() const override { return m_format; }
    std::string FileName() const override { return m_path; }
    bool Ended() const override { return m_ended; }
    int64_t LengthFrames() const override { return m_length; }
    int64_t PositionFrames() const override { return m_position; }

    size_t Read(float* out, size_t frames) override
    {
        ApplySeparation();
        if (m_ended)
            return 0;
        size_t n =
            Mpt().openmpt_module_read_interleaved_float_stereo(m_module.get(), int32_t(m_format.rate), frames, out);
        if (n == 0)
            m_ended = true;
        m_position += int64_t(n);
        return n;
    }

    bool Seek(uint64_t frame, int& error) override
    {
        // libopenmpt moves to a row start, which may lie either side of the frame asked for;
        // the position is where playing resumes.
        double at = Mpt().openmpt_module_set_position_seconds(m_module.get(), double(frame) / m_format.rate);
        m_position = std::isfinite(at) ? int64_t(std::nearbyint(std::max(0.0, at) * m_format.rate)) : int64_t(frame);
        m_ended = false;
        return true;
    }

    const char* Tags(uint32_t type) override
    {
        // Texts never change after loading, so the pointers stay valid for the module's life.
        if (type == BASS_TAG_MUSIC_NAME)
            return m_name.c_str();
        if (type == BASS_TAG_MUSIC_MESSAGE)
            return m_message.empty() ? nullptr : m_message.c_str();
        if (type >= BASS_TAG_MUSIC_INST && type < BASS_TAG_MUSIC_INST + 0x100) {
            size_t i = type - BASS_TAG_MUSIC_INST;
            return i < m_instruments.size() ? m_instruments[i].c_str() : nullptr;
        }
        if (type >= BASS_TAG_MUSIC_SAMPLE && type < BASS_TAG_MUSIC_SAMPLE + 0x100) {
            size_t i = type - BASS_TAG_MUSIC_SAMPLE;
            return i < m_samples.size() ? m_samples[i].c_str() : nullptr;
        }
        return nullptr;
    }

    bool SetAttribute(uint32_t attrib, float value) override
    {
        if (attrib != BASS_ATTRIB_MUSIC_PANSEP)
            return false;
        m_separation.store(std::clamp(value, 0.0f, 100.0f));
        return true;
    }
    bool GetAttribute(uint32_t attrib, float& value) const override
    {
        if (attrib != BASS_ATTRIB_MUSIC_PANSEP)
            return false;
        value = m_separation.load();
        return true;
    }

private:
    // On the reading thread: libopenmpt is not safe against calls from two threads.
    void ApplySeparation()
    {
        float wanted = m_separation.load();
        if (wanted != m_applied) {
            Mpt().openmpt_module_set_render_param(m_module.get(), OPENMPT_MODULE_RENDER_STEREOSEPARATION_PERCENT,
                                                  int32_t(std::nearbyint(wanted * 2)));
            m_applied = wanted;
        }
    }

    std::unique_ptr<openmpt_module, ModuleDestroyer> m_module;
    std::string m_path;
    SourceFormat m_format;
    int64_t m_length = 0;
    int64_t m_position = 0;
    bool m_ended = false;
    std::atomic<float> m_separation{50.0f};
    float m_applied = 50.0f;
    std::string m_name, m_message;
    std::vector<std::string> m_instruments, m_samples;
};

} // namespace

} // namespace morvex::bass

using namespace morvex::bass;

HMUSIC BASS_MusicLoad(bool mem, const void* file, uint64_t offset, uint32_t length, uint32_t flags, uint32_t freq)
{
    if (mem || offset != 0 || length != 0)
        return FailWith<HMUSIC>(BASS_ERROR_NOTAVAIL, 0);
    if (!file)
        return FailWith<HMUSIC>(BASS_ERROR_FILEOPEN, 0);
    if (!(flags & BASS_STREAM_DECODE) && !output::IsInitialised())
        return FailWith<HMUSIC>(BASS_ERROR_INIT, 0);
    if (freq == 0)
        freq = output::IsInitialised() ? output::Rate() : 44100;
    if (freq < 1000 || freq > 384000)
        return FailWith<HMUSIC>(BASS_ERROR_FREQ, 0);
    const std::string path = static_cast<const char*>(file);
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return FailWith<HMUSIC>(BASS_ERROR_FILEOPEN, 0);
    std::streamoff size = in.tellg();
    if (size <= 0 || size > kMaxModuleBytes)
        return FailWith<HMUSIC>(BASS_ERROR_FILEFORM, 0);
    std::vector<char> data(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(data.data(), size))
        return FailWith<HMUSIC>(BASS_ERROR_FILEOPEN, 0);
    // Without the library no module opens: the file is one the player cannot read.
    if (!LoadOpenmpt())
        return FailWith<HMUSIC>(BASS_ERROR_FILEFORM, 0);
    int error = 0;
    std::unique_ptr<openmpt_module, ModuleDestroyer> module(
        Mpt().openmpt_module_create_from_memory2(data.data(), data.size(), Mpt().openmpt_log_func_silent, nullptr,
                                                 Mpt().openmpt_error_func_ignore, nullptr, &error, nullptr, nullptr));
    if (!module)
        return FailWith<HMUSIC>(BASS_ERROR_FILEFORM, 0);
    if (Mpt().openmpt_module_get_num_orders(module.get()) <= 0)
        return FailWith<HMUSIC>(BASS_ERROR_EMPTY, 0);
    auto source = std::make_unique<ModuleSource>(std::move(module), freq, flags, path);
    return CreateSourceStream(std::move(source), flags);
}
