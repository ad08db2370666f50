// Opening internet streams and answering their tags.
//
// Outline of BASS_StreamCreateURL (on the caller's thread, which the engine keeps off the GUI):
//   1. http/https/ftp: start the transport and wait for the response headers (bounded by the
//      network time-out); mms: let FFmpeg connect;
//   2. open the decoder on the transport's bytes (the demuxer probes the first kilobytes);
//   3. start the read-ahead thread and wait until the first audio is there;
//   4. hand the source to the layer, which gives it a handle, its buffer and its syncs.
// A stop requested by the caller (StreamCreateURL) wakes whichever of the waits 1 to 3 runs.
#include "platform/bass/net_stream.h"

#include "platform/bass/config.h"
#include "platform/bass/errors.h"
#include "platform/bass/net_open.h"

#include <algorithm>
#include <cctype>

namespace morvex::bass {

namespace {

constexpr int kReadWaitMs = 100;

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool HasScheme(const std::string& lowerUrl, const char* scheme)
{
    return lowerUrl.rfind(scheme, 0) == 0;
}

// The demuxer to use for a Content-Type; empty lets FFmpeg probe.
std::string FormatForContentType(const std::string& contentType)
{
    std::string type = Lower(contentType.substr(0, contentType.find(';')));
    while (!type.empty() && type.back() == ' ')
        type.pop_back();
    if (type == "audio/mpeg" || type == "audio/mp3")
        return "mp3";
    if (type == "audio/aac" || type == "audio/aacp" || type == "audio/x-aac")
        return "aac";
    if (type == "application/ogg" || type == "audio/ogg" || type == "audio/x-ogg" || type == "audio/vorbis")
        return "ogg";
    if (type == "audio/wav" || type == "audio/x-wav" || type == "audio/wave")
        return "wav";
    if (type == "audio/flac" || type == "audio/x-flac")
        return "flac";
    return {};
}

} // namespace

std::unique_ptr<NetSource> NetSource::Open(const std::string& url, uint32_t flags, DOWNLOADPROC* proc, void* user,
                                           int& error, std::stop_token stop)
{
    const std::string lower = Lower(url);
    const int timeoutMs = static_cast<int>(std::max<uint32_t>(config::NetTimeoutMs(), 1));
    std::unique_ptr<NetSource> source(new NetSource());
    NetSource* self = source.get();

    if (HasScheme(lower, "http://") || HasScheme(lower, "https://") || HasScheme(lower, "ftp://")) {
        NetTransport::Callbacks callbacks;
        if (proc)
            callbacks.download = [proc, user](const void* buffer, uint32_t length) { proc(buffer, length, user); };
        callbacks.statusTexts = (flags & BASS_STREAM_STATUS) != 0;
        callbacks.meta = [self](const std::string& text) { self->OnMeta(text); };
        source->m_transport = std::make_unique<NetTransport>(url, timeoutMs, std::move(callbacks));
    } else if (!HasScheme(lower, "mms://") && !HasScheme(lower, "mmsh://") && !HasScheme(lower, "mmst://")) {
        error = BASS_ERROR_FILEOPEN;
        return nullptr;
    }
    {
        // Made after the transport, which the stop reaches from the stopping thread; gone
        // before Open() returns, so a stop later on never touches a stream that plays.
        const std::stop_callback giveUp(stop, [self] { self->Interrupt(); });
        error = source->Start(url, timeoutMs);
    }
    if (stop.stop_requested())
        error = BASS_ERROR_NONET;
    if (error)
        return nullptr;
    return source;
}

int NetSource::Start(const std::string& url, int timeoutMs)
{
    int error = 0;
    if (m_transport) {
        error = m_transport->WaitForHeaders();
        if (error)
            return error;
        const NetHeaders& headers = m_transport->Headers();
        std::string contentType;
        headers.Value("content-type", contentType);
        {
            std::lock_guard lock(m_tagMutex);
            m_icy = headers.IsIcy();
            if (!headers.StatusLine().empty())
                m_headerBlock = headers.TagBlock();
        }
        NetTransport* transport = m_transport.get();
        m_decoder =
            NetDecoder::OpenBytes([transport](uint8_t* out, size_t bytes) { return transport->Read(out, bytes); },
                                  FormatForContentType(contentType), m_cancel, error);
        if (!m_decoder) {
            // A transfer that broke off (time-out, refused reply) explains the failure best.
            if (const int transportError = m_transport->Error())
                error = transportError;
            return error;
        }
    } else {
        m_decoder = NetDecoder::OpenMms(url, timeoutMs, m_cancel, error);
        if (!m_decoder)
            return error;
    }

    if (m_decoder->IsOgg()) {
        m_ctype = BASS_CTYPE_STREAM_OGG;
        std::lock_guard lock(m_tagMutex);
        m_comments = m_decoder->CommentBlock();
    }
    const size_t frameBytes = m_decoder->Channels() * sizeof(float);
    const uint32_t rate = m_decoder->Rate();
    // About two seconds ahead, filled in blocks of 1024 frames.
    m_ahead = std::make_unique<ReadAhead>(
        frameBytes * rate * 2, frameBytes * 1024,
        [this](uint8_t* out, size_t bytes, const std::atomic<bool>&) { return Produce(out, bytes); });
    m_ahead->Start();
    m_ahead->WaitFor(frameBytes * (rate / 10));
    if (m_ahead->Drained() && m_ahead->Failed())
        return BASS_ERROR_FILEFORM;
    return 0;
}

void NetSource::Interrupt()
{
    m_cancel = true;
    if (m_transport)
        m_transport->Cancel();
}

NetSource::~NetSource()
{
    Interrupt();
    m_ahead.reset();
    m_decoder.reset();
    m_transport.reset();
}

SourceFormat NetSource::Format() const
{
    SourceFormat f;
    f.rate = m_decoder->Rate();
    f.channels = m_decoder->Channels();
    f.ctype = m_ctype;
    return f;
}

// On the read-ahead thread: decodes the next block of whole frames.
ptrdiff_t NetSource::Produce(uint8_t* out, size_t bytes)
{
    const size_t frameBytes = m_decoder->Channels() * sizeof(float);
    const size_t frames = m_decoder->Decode(reinterpret_cast<float*>(out), bytes / frameBytes);
    if (m_decoder->TakeCommentsChanged()) {
        {
            std::lock_guard lock(m_tagMutex);
            m_comments = m_decoder->CommentBlock();
        }
        if (ChannelEvents* events = m_events.load())
            events->RaiseSync(BASS_SYNC_OGG_CHANGE, 0);
    }
    return static_cast<ptrdiff_t>(frames * frameBytes);
}

size_t NetSource::Read(float* out, size_t frames)
{
    const size_t frameBytes = m_decoder->Channels() * sizeof(float);
    const size_t got = m_ahead->Read(reinterpret_cast<uint8_t*>(out), frames * frameBytes, kReadWaitMs) / frameBytes;
    m_framesRead += static_cast<int64_t>(got);
    return got;
}

bool NetSource::Ended() const
{
    return m_ahead->Drained();
}

// On the transport thread: a metadata block arrived. Servers repeat the same title; the sync
// fires only when the text changes.
void NetSource::OnMeta(const std::string& text)
{
    {
        std::lock_guard lock(m_tagMutex);
        if (m_hasMeta && text == m_meta)
            return;
        m_meta = text;
        m_hasMeta = true;
    }
    if (ChannelEvents* events = m_events.load())
        events->RaiseSync(BASS_SYNC_META, 0);
}

const char* NetSource::Keep(const std::string& text)
{
    // Earlier answers stay valid: a caller on another thread may still read one.
    if (m_kept.empty() || m_kept.back() != text)
        m_kept.push_back(text);
    return m_kept.back().c_str();
}

const char* NetSource::Tags(uint32_t type)
{
    std::lock_guard lock(m_tagMutex);
    switch (type) {
    case BASS_TAG_HTTP: return !m_icy && !m_headerBlock.empty() ? Keep(m_headerBlock) : nullptr;
    case BASS_TAG_ICY: return m_icy && !m_headerBlock.empty() ? Keep(m_headerBlock) : nullptr;
    case BASS_TAG_META:
        // One text that is also a tag block (ended by an empty text): a meta text without a
        // title is read as a block of comments, and such a reader must stop at its end.
        return m_hasMeta ? Keep(m_meta + '\0') : nullptr;
    case BASS_TAG_OGG: return !m_comments.empty() ? Keep(m_comments) : nullptr;
    default: return nullptr;
    }
}

HSTREAM StreamCreateURL(const char* url, uint32_t flags, DOWNLOADPROC* proc, void* user, std::stop_token stop)
{
    if (!url || !*url)
        return FailWith<HSTREAM>(BASS_ERROR_FILEOPEN, 0);
    int error = 0;
    auto source = NetSource::Open(url, flags, proc, user, error, std::move(stop));
    if (!source)
        return FailWith<HSTREAM>(error ? error : BASS_ERROR_FILEOPEN, 0);
    return CreateSourceStream(std::move(source), flags);
}

} // namespace morvex::bass

HSTREAM BASS_StreamCreateURL(const char* url, uint32_t, uint32_t flags, DOWNLOADPROC* proc, void* user)
{
    return morvex::bass::StreamCreateURL(url, flags, proc, user, {});
}
