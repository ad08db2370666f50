// A local file as FFmpeg's input; see file_input.h.
#include "platform/bass/file_input.h"

#include "platform/bass/bass.h"
#include "platform/bass/ffmpeg_library.h"
#include "platform/bass/ffmpeg_nested_open.h"
#include "platform/bass/file_read_bounds.h"
#include "platform/bass/picture_free_view.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex::bass {

namespace {

// Demuxers of single-file audio formats.
constexpr const char* kFormatWhitelist =
    "mp3,ogg,wav,w64,flac,aiff,au,caf,aac,ac3,eac3,mov,matroska,webm,asf,ape,wv,tta,mpc,mpc8,"
    "dts,truehd,amr,voc,xwma,wsaud,gsm,mp2,mpeg";
constexpr int kIoBufferBytes = 32 * 1024;

} // namespace

std::unique_ptr<FileInput> FileInput::Open(const std::string& path, int& error)
{
    std::unique_ptr<FileInput> input(new FileInput());
    // Not blocking: a named pipe under an audio file's name must not hang the opening.
    input->m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (input->m_fd < 0 || ::fstat(input->m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = BASS_ERROR_FILEOPEN;
        return nullptr;
    }
    input->m_view = PictureFreeView(input->m_fd, int64_t(st.st_size), StreamTags::LeftOut);
    auto* buffer = static_cast<uint8_t*>(Ff().av_malloc(kIoBufferBytes));
    if (buffer)
        input->m_io = Ff().avio_alloc_context(buffer, kIoBufferBytes, 0, input.get(), &Read, nullptr, &Seek);
    if (!input->m_io) {
        Ff().av_free(buffer);
        error = BASS_ERROR_MEM;
        return nullptr;
    }
    AVFormatContext* raw = Ff().avformat_alloc_context();
    if (!raw) {
        error = BASS_ERROR_MEM;
        return nullptr;
    }
    raw->format_whitelist = Ff().av_strdup(kFormatWhitelist);
    raw->pb = input->m_io;
    raw->flags |= AVFMT_FLAG_CUSTOM_IO;
    raw->io_open = &RefuseNestedOpen;
    // The name only lends its extension to the format probe: nothing is opened by it.
    const std::string url = "file:" + path;
    input->m_limit = kMaxFileTagBytes;
    if (Ff().avformat_open_input(&raw, url.c_str(), nullptr, nullptr) < 0) {
        error = BASS_ERROR_FILEFORM; // avformat_open_input frees the context on failure
        return nullptr;
    }
    input->m_format = raw;
    input->m_limit = kMaxBytesWithoutPacket;
    input->m_taken = 0;
    if (Ff().avformat_find_stream_info(raw, nullptr) < 0) {
        error = BASS_ERROR_FILEFORM;
        return nullptr;
    }
    input->m_taken = 0;
    error = BASS_OK;
    return input;
}

FileInput::~FileInput()
{
    // With our own I/O, closing the demuxer leaves the I/O context to us.
    Ff().avformat_close_input(&m_format);
    if (m_io) {
        Ff().av_freep(&m_io->buffer);
        Ff().avio_context_free(&m_io);
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

int FileInput::ReadPacket(AVPacket* packet)
{
    const int rc = Ff().av_read_frame(m_format, packet);
    if (rc >= 0)
        m_taken = 0;
    return rc;
}

int FileInput::Read(void* opaque, uint8_t* buffer, int size)
{
    auto* self = static_cast<FileInput*>(opaque);
    const int64_t left = self->m_limit - self->m_taken;
    if (left <= 0)
        return AVERROR_EOF; // all it may take in gave nothing it could use: the file ends here
    const int64_t n = self->m_view.Read(self->m_fd, self->m_position, buffer, std::min<int64_t>(size, left));
    if (n < 0)
        return AVERROR(int(-n));
    if (n == 0)
        return AVERROR_EOF;
    self->m_taken += n;
    self->m_position += n;
    return int(n);
}

int64_t FileInput::Seek(void* opaque, int64_t offset, int whence)
{
    auto* self = static_cast<FileInput*>(opaque);
    // The view's bytes, asked of the file only by the seeks that need them.
    const auto streamBytes = [self]() -> int64_t {
        struct stat st {};
        if (::fstat(self->m_fd, &st) != 0)
            return AVERROR(errno);
        return self->m_view.Size(int64_t(st.st_size));
    };
    if (whence & AVSEEK_SIZE)
        return streamBytes();
    int64_t from;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: from = 0; break;
    case SEEK_CUR: from = self->m_position; break;
    case SEEK_END:
        from = streamBytes();
        if (from < 0)
            return from;
        break;
    default: return AVERROR(EINVAL);
    }
    int64_t at;
    if (__builtin_add_overflow(from, offset, &at) || at < 0)
        return AVERROR(EINVAL);
    self->m_position = at;
    return at;
}

} // namespace morvex::bass
