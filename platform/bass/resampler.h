// Band-limited sample-rate conversion for the mixer: a channel's frames (mono or stereo
// float) at its own rate in, frames at the output rate out.
//
// Outline:
//  1. The rates are reduced by their greatest common divisor to in/out = M/L. The output time
//     is kept as an input frame index plus an exact fraction frac/L, so positions never drift.
//  2. Each output frame is a dot product of the 2H input frames around its time with a
//     Kaiser-windowed sinc. The cut-off lies a little below the lower of the two Nyquist
//     frequencies (the transition band ends at it), so nothing above it is imaged or aliased
//     into the audible band. H is 32 frames at the lower rate, at most kMaxHalf input frames.
//  3. The kernel is tabulated once per rate pair: one row per phase when L is small (exact,
//     the common pairs 44.1/48 kHz among them), otherwise kMaxPhases + 1 rows between which the
//     coefficients are interpolated linearly. Each row is normalised to a DC gain of one, and
//     holds each coefficient once per channel so that the inner product runs straight along
//     the interleaved frames (and vectorises).
//  4. The filter looks H frames ahead: the caller writes the frames InputWanted() asks for, so
//     the output is not delayed against the input. The history starts as silence; at the end
//     of the input, Finish() pads silence so the last frames can be read out.
//
// All storage is allocated by Allocate(), off the mixing thread; Configure(), Write() and
// Read() neither allocate nor lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvex::bass {

class Resampler {
public:
    static constexpr size_t kMaxHalf = 64;       // taps per side, in input frames
    static constexpr size_t kMaxPhases = 256;    // table rows when the phases are interpolated
    static constexpr size_t kBlockFrames = 4096; // input frames Write() takes at most at once
    static constexpr size_t kMaxChannels = 2;

    // Reserves the fixed storage; call once before Configure().
    void Allocate();
    bool Allocated() const { return !m_buffer.empty(); }

    // Sets the rate pair and the channel count (1 or 2). A new pair keeps the buffered input
    // and the output time, so a rate change while playing neither skips nor repeats frames;
    // a new channel count starts afresh. Returns at once when nothing changes.
    void Configure(uint32_t inRate, uint32_t outRate, uint32_t channels);
    // Forgets the input and starts again at output time zero (after a seek).
    void Reset();

    // Input frames still to be written before `outFrames` output frames can be read.
    size_t InputWanted(size_t outFrames) const;
    // Input frames Write() would accept now.
    size_t Space();
    // Takes up to `frames` frames (interleaved, configured channel count); returns how many.
    size_t Write(const float* in, size_t frames);
    // The input has ended: the frames still ahead of the output time can be read out.
    void Finish();
    // Everything written has been read out after Finish().
    bool Drained() const;
    // Produces up to `maxOut` output frames into `out` (interleaved); returns how many.
    size_t Read(float* out, size_t maxOut);
    // Input frames written but not yet reached by the output time (not heard yet).
    size_t PendingInput() const;

private:
    void BuildTable();
    void Compact();
    const float* RowFor(uint64_t frac);

    uint32_t m_inRate = 0, m_outRate = 0, m_channels = 0;
    uint64_t m_step = 0;  // M: input frames per L output frames
    uint64_t m_denom = 1; // L
    size_t m_half = 0;    // H
    size_t m_phases = 0;  // table rows in use (L, or kMaxPhases + 1)
    bool m_exactPhases = false;

    std::vector<float> m_table;  // m_phases rows of 2H coefficients, each repeated per channel
    std::vector<float> m_row;    // an interpolated row
    std::vector<float> m_buffer; // input frames, interleaved

    size_t m_count = 0;  // frames in m_buffer
    size_t m_pos = 0;    // index of the input frame at or before the output time
    uint64_t m_frac = 0; // output time = m_pos + m_frac / L
    size_t m_end = 0;    // after Finish(): one past the last real frame
    bool m_finished = false;
};

} // namespace morvex::bass
