// What the shipped plug-ins' session procedures share: the results they give, the guard that
// keeps every failure, an exception included, inside the plug-in, and the state of a plug-in
// between its procedures (its structure and the record stream its sessions hand over).
#pragma once

#include "inputplugins/record_stream.h"

#include <cstdint>
#include <vector>

namespace morvex::inputplugins {

constexpr int32_t kSuccess = 0;
constexpr int32_t kFailure = 1;

// kSuccess when the work reports true, kFailure when it reports false or throws.
template <typename Work>
int32_t Answer(Work&& work) noexcept
{
    try {
        return work() ? kSuccess : kFailure;
    } catch (...) {
        return kFailure;
    }
}

class PluginState {
public:
    // The structure with the plug-in's information and procedures; Data stays as it is.
    Tvxinput_plugin_structure* Declare(Tvxinput_plugin_INFO* info, Tvxinput_StartSessionProc start,
                                       Tvxinput_OpenProc open, Tvxinput_SaveProc save, Tvxinput_EndSessionProc end)
    {
        m_structure = {0, nullptr, m_structure.Data, info, start, open, save, end};
        return &m_structure;
    }
    // A session starts with an empty stream, offered through Data (for the records the player
    // writes before Save) or not.
    void StartSession(bool offerStream)
    {
        m_stream.Clear();
        m_structure.Data = offerStream ? m_stream.Rewound() : nullptr;
    }
    // What Open read, handed over through Data from the stream's start.
    void Hand(const std::vector<ItemRecord>& records)
    {
        m_stream.Clear();
        for (const ItemRecord& record : records)
            m_stream.Append(record);
        m_structure.Data = m_stream.Rewound();
    }
    const RecordStream& Stream() const { return m_stream; }
    void EndSession()
    {
        m_stream.Clear();
        m_structure.Data = nullptr;
    }

private:
    Tvxinput_plugin_structure m_structure{};
    RecordStream m_stream;
};

// The state and the session procedures of one plug-in, the same for every shipped plug-in but
// whether a session offers a stream for the player to write into: PluginTag tells the plug-ins
// apart, so that two of them linked into one program (the tests) keep a state each.
template <typename PluginTag, bool OfferStream>
struct PluginSession {
    static PluginState& State()
    {
        static PluginState state;
        return state;
    }
    static int32_t Start()
    {
        State().StartSession(OfferStream);
        return kSuccess;
    }
    static void End() { State().EndSession(); }
};

} // namespace morvex::inputplugins
