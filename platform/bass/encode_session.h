// One encoder attached to a channel: either an external program that receives a WAV header and
// then the channel's samples on its standard input, or (the PCM flag) a WAV file the layer
// writes itself and completes with the right sizes when the encoder stops.
#pragma once

#include "platform/bass/encode_pcm.h"
#include "platform/bass/encode_process.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace morvex::bass {

class EncoderSession {
public:
    struct Setup {
        PcmFormat source; // the channel's own samples
        SampleType target = SampleType::Float;
        bool writeHeader = true; // false: samples only
    };

    // An external program (args already split and filled).
    static std::unique_ptr<EncoderSession> StartProgram(const std::vector<std::string>& args, const Setup& setup);
    // A WAV file written by the layer.
    static std::unique_ptr<EncoderSession> StartWavFile(const std::string& path, const Setup& setup);
    ~EncoderSession();

    // Converts and hands over a block of the channel's samples, which are of `type`;
    // thread-safe.
    void Feed(const void* data, size_t bytes, SampleType type);
    void Feed(const void* data, size_t bytes) { Feed(data, bytes, m_setup.source.type); }
    bool Active();
    // Ends the encoder: completes the file, or closes the pipe and waits for the program.
    void Stop();
    // A WAV file that stopped because the next block would have passed the format's size.
    bool ReachedSizeLimit();

    enum class Outcome {
        Complete,      // everything fed reached the output
        EncoderFailed, // the program ended with an error, or stopped taking its input early
        WriteFailed,   // the layer's own WAV file could not be written whole (disk full, quota)
    };
    // After Stop(): whether the output is whole.
    Outcome FinalOutcome();

    // The most sample bytes a WAV file takes (whole frames are kept); 0 restores the format's
    // own limit, the largest size its 32-bit RIFF field can describe. Tests lower it.
    static void SetWavFileDataLimit(uint64_t bytes);

private:
    explicit EncoderSession(const Setup& setup) : m_setup(setup) {}
    void StopLocked();

    Setup m_setup;
    std::mutex m_mutex;
    std::unique_ptr<EncoderProcess> m_process;
    std::FILE* m_file = nullptr;
    uint64_t m_dataBytes = 0;
    bool m_stopped = false;
    bool m_reachedLimit = false;
    bool m_writeFailed = false; // a write to the WAV file or to the program's input fell short
    std::vector<uint8_t> m_scratch;
};

} // namespace morvex::bass
