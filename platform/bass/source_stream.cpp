// Stream channel on a ChannelSource: decode-ahead, mixing, positions, analysis data.
#include "platform/bass/source_stream.h"

#include "platform/bass/config.h"
#include "platform/bass/errors.h"
#include "platform/bass/sample_format.h"
#include "platform/bass/stereo_fold.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace morvex::bass {

namespace {

constexpr size_t kMixBlock = 2048;  // frames taken from the ring at once by the mixer
constexpr size_t kFillChunk = 4096; // frames read from the source at once
constexpr auto kFeederIdle = std::chrono::milliseconds(20);
constexpr auto kFeederRest = std::chrono::milliseconds(500);

// Room for Samples samples copied out of the history: the calling thread's own, kept between
// calls, so that the analysers' and the visuals' reads, many a second, allocate nothing.
float* HeardScratch(size_t samples)
{
    thread_local std::vector<float> scratch;
    if (scratch.size() < samples)
        scratch.resize(samples);
    return scratch.data();
}

} // namespace

SourceStream::SourceStream(std::unique_ptr<ChannelSource> source, uint32_t flags)
    : Channel(source->Format().rate, source->Format().channels, flags, source->Format().ctype),
      m_source(std::move(source)),
      m_history(m_channels)
{
    m_fileName = m_source->FileName();
    m_mixScratch.resize(kMixBlock * m_channels);
    StereoFoldGains(m_channels, m_foldLeft, m_foldRight);
    m_srcPos = m_source->PositionFrames();
}

SourceStream::~SourceStream()
{
    Release();
}

void SourceStream::Release()
{
    m_state = Stopped;
    if (m_feeder.joinable()) {
        {
            std::lock_guard lock(m_feederMutex);
            m_feederQuit = true;
        }
        m_feederWake.notify_all();
        m_feeder.join();
    }
    if (m_attached.exchange(false))
        output::Detach(this);
}

// ---- source access -----------------------------------------------------------------------

size_t SourceStream::ReadSource(float* out, size_t frames)
{
    size_t done = 0;
    // A source may return less than asked; ask again until it has nothing more right now.
    while (done < frames) {
        size_t n = m_source->Read(out + done * m_channels, frames - done);
        if (n == 0)
            break;
        done += std::min(n, frames - done);
    }
    m_srcPos.store(m_source->PositionFrames(), std::memory_order_release);
    m_scale.store(m_source->TimeScale(), std::memory_order_relaxed);
    return done;
}

bool SourceStream::FillOnce(size_t maxFrames)
{
    if (m_sourceDone.load(std::memory_order_acquire))
        return false;
    std::lock_guard lock(m_sourceMutex);
    size_t want = std::min({m_ring.Space(), maxFrames, kFillChunk});
    if (want == 0)
        return false;
    if (m_fillScratch.size() < kFillChunk * m_channels)
        m_fillScratch.resize(kFillChunk * m_channels);
    size_t n = 0;
    while (n < want) {
        size_t got = m_source->Read(m_fillScratch.data() + n * m_channels, want - n);
        if (got == 0)
            break;
        n += std::min(got, want - n);
    }
    m_ring.Write(m_fillScratch.data(), n);
    m_srcPos.store(m_source->PositionFrames(), std::memory_order_release);
    m_scale.store(m_source->TimeScale(), std::memory_order_relaxed);
    if (n == 0 && m_source->Ended())
        m_sourceDone.store(true, std::memory_order_release);
    return n > 0;
}

// With the ring at least half full the feeder need not look again: the mixer wakes it on every
// device period once the ring is below half (a wake lost because the mixer never takes the
// feeder's lock comes again one period later), so it sleeps long, and a paused or
// slowly draining stream costs almost no wake-ups. Otherwise it looks again soon (a source that
// had nothing yet, as a network stream waiting for data).
std::chrono::milliseconds SourceStream::FeederPause() const
{
    return m_ring.Fill() < m_ring.Capacity() / 2 ? kFeederIdle : kFeederRest;
}

void SourceStream::FeederLoop()
{
    std::unique_lock lock(m_feederMutex);
    while (!m_feederQuit) {
        lock.unlock();
        int64_t start = output::ThreadCpuNow();
        bool more = FillOnce(kFillChunk);
        output::AddWorkTime(output::ThreadCpuNow() - start);
        lock.lock();
        if (!more && !m_feederQuit)
            m_feederWake.wait_for(lock, m_sourceDone ? kFeederIdle * 10 : FeederPause());
    }
}

// ---- playback control --------------------------------------------------------------------

bool SourceStream::StartPlayback()
{
    if (m_ring.Capacity() == 0) {
        size_t frames = std::max<size_t>(size_t(config::BufferMs()) * m_rate / 1000, kMixBlock * 2);
        m_ring.Allocate(frames, m_channels);
    }
    if (!m_resampler.Allocated()) {
        m_resampler.Allocate();
        m_foldScratch.resize(kMixBlock * 2);
        m_resampledScratch.resize(kMixBlock * 2);
    }
    FollowRate(output::Rate()); // the filter tables are built here, not on the mixing thread
    if (!output::ManualClock() && !m_feeder.joinable())
        m_feeder = std::thread([this] { FeederLoop(); });
    if (!m_attached.load()) {
        if (!output::Attach(this))
            return false;
        m_attached = true;
    }
    return true;
}

bool SourceStream::Play(bool restart)
{
    if (IsDecoding())
        return Fail(BASS_ERROR_DECODE);
    if (!output::IsInitialised())
        return Fail(BASS_ERROR_INIT);
    // A paused output is started again only by BASS_Start.
    if (output::Paused())
        return Fail(BASS_ERROR_START);
    if (restart && !SetPosition(0))
        return false;
    {
        std::lock_guard lock(m_stateMutex);
        if (!StartPlayback())
            return Fail(BASS_ERROR_NOCHAN); // every mixer slot is taken
        m_state = Playing;
    }
    // After the state: a device going to rest meanwhile sees this channel play and stays.
    if (!output::Wake()) {
        m_state = Stopped;
        return Fail(BASS_ERROR_START);
    }
    m_feederWake.notify_all();
    return Succeed();
}

bool SourceStream::Stop()
{
    std::lock_guard lock(m_stateMutex);
    m_state = Stopped;
    return Succeed();
}

bool SourceStream::Pause()
{
    if (IsDecoding())
        return Fail(BASS_ERROR_DECODE);
    std::lock_guard lock(m_stateMutex);
    if (m_state != Playing)
        return Fail(BASS_ERROR_NOPLAY);
    m_state = Paused;
    return Succeed();
}

bool SourceStream::DecodeEnded()
{
    std::lock_guard lock(m_sourceMutex);
    return m_source->Ended();
}

uint32_t SourceStream::IsActive()
{
    SetError(BASS_OK);
    if (IsDecoding())
        return DecodeEnded() ? BASS_ACTIVE_STOPPED : BASS_ACTIVE_PLAYING;
    switch (m_state.load()) {
    case Playing: return m_stalled.load() ? BASS_ACTIVE_STALLED : BASS_ACTIVE_PLAYING;
    case Paused: return BASS_ACTIVE_PAUSED;
    default: return BASS_ACTIVE_STOPPED;
    }
}

// ---- lengths and positions ---------------------------------------------------------------

void SourceStream::Info(BASS_CHANNELINFO& info)
{
    Channel::Info(info);
    SourceFormat f = m_source->Format();
    info.origres = f.origres;
    info.plugin = m_source->Plugin();
    info.filename = m_fileName.empty() ? nullptr : m_fileName.c_str();
}

uint64_t SourceStream::Length()
{
    int64_t frames;
    {
        std::lock_guard lock(m_sourceMutex);
        frames = m_source->LengthFrames();
    }
    if (frames < 0)
        return FailWith(BASS_ERROR_NOTAVAIL, kFailed64);
    return SucceedWith(uint64_t(frames) * BytesPerFrame());
}

uint64_t SourceStream::PositionFrames()
{
    if (IsDecoding())
        return uint64_t(std::max<int64_t>(0, m_srcPos.load(std::memory_order_acquire)));
    // The read position and the buffered amount change on two threads; read until both
    // belong together.
    for (;;) {
        int64_t src = m_srcPos.load(std::memory_order_acquire);
        size_t buffered = m_ring.Capacity() ? m_ring.Fill() : 0;
        if (m_srcPos.load(std::memory_order_acquire) != src)
            continue;
        const size_t pending = m_resamplePending.load(std::memory_order_acquire);
        double pos = double(src) - double(buffered + pending) * m_scale.load(std::memory_order_relaxed);
        return uint64_t(std::max(0.0, std::nearbyint(pos)));
    }
}

uint64_t SourceStream::Position()
{
    return SucceedWith(PositionFrames() * BytesPerFrame());
}

bool SourceStream::SetPosition(uint64_t bytes)
{
    uint64_t frame = bytes / BytesPerFrame();
    std::lock_guard sourceLock(m_sourceMutex);
    int64_t length = m_source->LengthFrames();
    if (length >= 0 && frame > uint64_t(length))
        return Fail(BASS_ERROR_POSITION);
    int error = BASS_OK;
    if (!m_source->Seek(frame, error))
        return Fail(error ? error : BASS_ERROR_POSITION);
    std::lock_guard stateLock(m_stateMutex);
    m_ring.Reset();
    m_sourceDone = false;
    m_stalled = false;
    m_srcPos = m_source->PositionFrames();
    m_scale = m_source->TimeScale();
    if (m_resampler.Allocated())
        m_resampler.Reset();
    m_resamplePending = 0;
    m_feederWake.notify_all();
    return Succeed();
}

// ---- mixing ------------------------------------------------------------------------------

void SourceStream::Prepare(uint32_t frames, uint32_t rate)
{
    if (m_state.load() != Playing)
        return;
    size_t need = InputNeeded(frames, rate) + 1;
    while (m_ring.Fill() < need && m_ring.Space() > 0)
        if (!FillOnce(need - m_ring.Fill()))
            break;
}

size_t SourceStream::InputNeeded(uint32_t outFrames, uint32_t rate)
{
    if (rate == m_rate)
        return outFrames;
    FollowRate(rate);
    return m_resampler.InputWanted(outFrames);
}

// Tables are rebuilt only when the pair of rates changes (never allocating).
void SourceStream::FollowRate(uint32_t rate)
{
    if (m_resampler.Allocated() && rate != 0)
        m_resampler.Configure(m_rate, rate, m_channels == 1 ? 1 : 2);
}

// One frame of `channels` channels as the left and right of the stereo mix.
void SourceStream::StereoOf(const float* f, uint32_t channels, float& l, float& r) const
{
    if (channels == 1) {
        l = r = f[0];
    } else if (channels == 2) {
        l = f[0];
        r = f[1];
    } else {
        l = r = 0;
        for (uint32_t c = 0; c < channels; ++c) {
            l += f[c] * m_foldLeft[c];
            r += f[c] * m_foldRight[c];
        }
    }
}

// Adds frames at the output rate to `out` with volume and pan: bit for bit the frames at
// volume 1 and pan 0.
void SourceStream::AddToMix(const float* in, size_t frames, uint32_t channels, float* out) const
{
    const float vol = Volume();
    const float p = Pan();
    const float gl = vol * (p > 0 ? 1.0f - p : 1.0f);
    const float gr = vol * (p < 0 ? 1.0f + p : 1.0f);
    // Mono and stereo (the resampler's output, most files) in loops the compiler vectorises.
    if (channels == 1) {
        for (size_t i = 0; i < frames; ++i) {
            out[2 * i] += in[i] * gl;
            out[2 * i + 1] += in[i] * gr;
        }
        return;
    }
    if (channels == 2) {
        for (size_t i = 0; i < frames; ++i) {
            out[2 * i] += in[2 * i] * gl;
            out[2 * i + 1] += in[2 * i + 1] * gr;
        }
        return;
    }
    for (size_t i = 0; i < frames; ++i) {
        float l, r;
        StereoOf(in + i * channels, channels, l, r);
        out[2 * i] += l * gl;
        out[2 * i + 1] += r * gr;
    }
}

// Equal rates: the ring's frames go straight to the mix.
uint32_t SourceStream::MixDirect(float* out, uint32_t frames)
{
    uint32_t produced = 0;
    while (produced < frames) {
        size_t n = m_ring.Read(m_mixScratch.data(), std::min<size_t>(frames - produced, kMixBlock));
        if (n == 0) {
            if (m_sourceDone.load(std::memory_order_acquire) && m_ring.Fill() == 0)
                m_state = Stopped; // the tail has been played
            else
                m_stalled = true;
            break;
        }
        m_stalled = false;
        RunDsp(m_mixScratch.data(), n);
        SilenceNonFinite(m_mixScratch.data(), n * m_channels);
        m_history.Append(m_mixScratch.data(), n);
        AddToMix(m_mixScratch.data(), n, m_channels, out + size_t(produced) * 2);
        produced += uint32_t(n);
    }
    return produced;
}

// Other rates: the ring's frames (folded to at most two channels) go through the resampler,
// which looks ahead of the output time; at the end of the source it is flushed, and the
// stream stops once its last frame has been heard.
uint32_t SourceStream::MixResampled(float* out, uint32_t frames)
{
    const uint32_t channels = m_channels == 1 ? 1 : 2;
    uint32_t produced = 0;
    while (produced < frames) {
        size_t want = std::min({m_resampler.InputWanted(frames - produced), kMixBlock, m_resampler.Space()});
        size_t n = 0;
        bool finishing = false, starved = false;
        if (want > 0) {
            n = m_ring.Read(m_mixScratch.data(), want);
            if (n > 0) {
                m_stalled = false;
                RunDsp(m_mixScratch.data(), n);
                SilenceNonFinite(m_mixScratch.data(), n * m_channels);
                m_history.Append(m_mixScratch.data(), n);
                const float* input = m_mixScratch.data();
                if (m_channels > 2) {
                    for (size_t i = 0; i < n; ++i)
                        StereoOf(m_mixScratch.data() + i * m_channels, m_channels, m_foldScratch[2 * i],
                                 m_foldScratch[2 * i + 1]);
                    input = m_foldScratch.data();
                }
                m_resampler.Write(input, n);
            } else if (m_sourceDone.load(std::memory_order_acquire) && m_ring.Fill() == 0) {
                m_resampler.Finish();
                finishing = true;
            } else {
                starved = true;
            }
        }
        size_t got = m_resampler.Read(m_resampledScratch.data(), std::min<size_t>(frames - produced, kMixBlock));
        AddToMix(m_resampledScratch.data(), got, channels, out + size_t(produced) * 2);
        produced += uint32_t(got);
        m_resamplePending.store(m_resampler.PendingInput(), std::memory_order_release);
        if (m_resampler.Drained()) {
            m_state = Stopped; // the tail has been played
            break;
        }
        if (got == 0 && n == 0 && !finishing) {
            if (starved)
                m_stalled = true;
            break;
        }
    }
    return produced;
}

void SourceStream::MixInto(float* out, uint32_t frames, uint32_t rate)
{
    if (m_state.load(std::memory_order_acquire) != Playing)
        return;
    std::unique_lock lock(m_stateMutex, std::try_to_lock);
    if (!lock.owns_lock() || m_state.load() != Playing)
        return; // a seek or stop is under way: sit this cycle out
    if (rate == m_rate) {
        MixDirect(out, frames);
    } else {
        FollowRate(rate);
        MixResampled(out, frames);
    }
    if (!output::ManualClock() && m_ring.Fill() < m_ring.Capacity() / 2)
        m_feederWake.notify_one();
}

// ---- data --------------------------------------------------------------------------------

size_t SourceStream::Decode(float* out, size_t frames)
{
    size_t n;
    {
        std::lock_guard lock(m_sourceMutex);
        n = ReadSource(out, frames);
    }
    if (n > 0)
        RunDsp(out, n);
    return n;
}

uint32_t SourceStream::GetData(void* buffer, uint32_t length)
{
    const size_t fftPoints = FftPoints(length);
    if ((length & 0x80000000u) && fftPoints == 0)
        return FailWith(BASS_ERROR_ILLPARAM, kFailed32);
    if (length == BASS_DATA_AVAILABLE)
        return SucceedWith(uint32_t(IsDecoding() ? 0 : m_ring.Fill() * BytesPerFrame()));
    if (!buffer)
        return FailWith(BASS_ERROR_ILLPARAM, kFailed32);

    const bool asFloat = IsFloat() || (length & BASS_DATA_FLOAT);
    const size_t bytesPerSample = asFloat ? 4 : 2;
    size_t frames = fftPoints ? fftPoints : (length & 0x0fffffffu) / (bytesPerSample * m_channels);

    if (IsDecoding()) {
        // Float data goes straight into the caller's buffer.
        if (asFloat && !fftPoints && reinterpret_cast<uintptr_t>(buffer) % alignof(float) == 0) {
            size_t n = Decode(static_cast<float*>(buffer), frames);
            if (n == 0 && frames > 0)
                return FailWith(BASS_ERROR_ENDED, kFailed32);
            return SucceedWith(uint32_t(n * m_channels * sizeof(float)));
        }
        if (m_decodeScratch.size() < frames * m_channels)
            m_decodeScratch.resize(frames * m_channels);
        size_t n = Decode(m_decodeScratch.data(), frames);
        if (n == 0 && frames > 0)
            return FailWith(BASS_ERROR_ENDED, kFailed32);
        if (fftPoints) {
            std::fill(m_decodeScratch.begin() + long(n * m_channels),
                      m_decodeScratch.begin() + long(frames * m_channels), 0.0f);
            return SucceedWith(ComputeFft(m_decodeScratch.data(), m_channels, length, static_cast<float*>(buffer)));
        }
        return SucceedWith(uint32_t(StoreSamples(m_decodeScratch.data(), n * m_channels, buffer, asFloat)));
    }

    frames = std::min(frames, SampleHistory::kMaxRead);
    float* recent = HeardScratch(frames * m_channels);
    CopyHeard(recent, frames);
    if (fftPoints)
        return SucceedWith(ComputeFft(recent, m_channels, length, static_cast<float*>(buffer)));
    return SucceedWith(uint32_t(StoreSamples(recent, frames * m_channels, buffer, asFloat)));
}

// The history's frames are the channel's; the output's lag is in its own rate's frames.
size_t SourceStream::HeardLag() const
{
    const uint32_t outRate = output::Rate();
    return outRate ? size_t(uint64_t(output::HeardLagFrames()) * m_rate / outRate) : 0;
}

void SourceStream::CopyHeard(float* out, size_t frames) const
{
    m_history.CopyHeard(out, frames, HeardLag(), m_rate);
}

uint32_t SourceStream::GetLevel()
{
    const size_t frames = std::max<size_t>(1, m_rate / 50); // about 20 ms
    if (IsDecoding()) {
        std::vector<float> recent(frames * m_channels);
        size_t n = Decode(recent.data(), frames);
        if (n == 0)
            return FailWith(BASS_ERROR_ENDED, kFailed32);
        return SucceedWith(PeakLevel(recent.data(), n, m_channels));
    }
    if (m_state.load() == Stopped)
        return SucceedWith<uint32_t>(0);
    return SucceedWith(m_history.PeakHeard(frames, HeardLag(), m_rate));
}

const char* SourceStream::Tags(uint32_t type)
{
    const char* text = m_source->Tags(type);
    return text ? SucceedWith(text) : FailWith<const char*>(BASS_ERROR_NOTAVAIL, nullptr);
}

bool SourceStream::SetAttribute(uint32_t attrib, float value)
{
    if (attrib == BASS_ATTRIB_VOL || attrib == BASS_ATTRIB_PAN)
        return Channel::SetAttribute(attrib, value);
    return m_source->SetAttribute(attrib, value) ? Succeed() : Fail(BASS_ERROR_ILLTYPE);
}

bool SourceStream::GetAttribute(uint32_t attrib, float* value)
{
    if (attrib == BASS_ATTRIB_VOL || attrib == BASS_ATTRIB_PAN)
        return Channel::GetAttribute(attrib, value);
    return m_source->GetAttribute(attrib, *value) ? Succeed() : Fail(BASS_ERROR_ILLTYPE);
}

// ---- creation ----------------------------------------------------------------------------

HSTREAM CreateSourceStream(std::unique_ptr<ChannelSource> source, uint32_t flags)
{
    if (!source)
        return FailWith<HSTREAM>(BASS_ERROR_ILLPARAM, 0);
    if (!(flags & BASS_STREAM_DECODE) && !output::IsInitialised())
        return FailWith<HSTREAM>(BASS_ERROR_INIT, 0);
    SourceFormat f = source->Format();
    if (f.rate == 0 || f.channels == 0 || f.channels > 32)
        return FailWith<HSTREAM>(BASS_ERROR_FORMAT, 0);
    auto stream = std::make_shared<SourceStream>(std::move(source), flags);
    HSTREAM handle = RegisterChannel(stream);
    stream->Source().Attach(stream.get());
    return SucceedWith(handle);
}

} // namespace morvex::bass
