// The playlist item record stream that the shipped input plug-ins hand to the player and take
// back from it: an in-memory byte stream behind the Tvxinput_stream procedures of the plug-in
// header, and the item record written and read in the layout that header gives. Written
// against that header alone, as any outside plug-in would be.
#pragma once

#include "plugins/include/vxinput_plugin.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvex::inputplugins {

// The fields of an item record that the shipped plug-ins fill or read. The others are written
// as a new playlist row has them: numbers 0, the fourteen slider values at their middle (50),
// tags not read yet (so the player reads them when the row is first shown).
struct ItemRecord {
    std::string fileName;
    std::string artist;
    std::string title;
    int32_t lengthSeconds = 0;
    int64_t fileSize = 0;

    bool operator==(const ItemRecord&) const = default;
};

class RecordStream {
public:
    RecordStream();
    RecordStream(const RecordStream&) = delete;
    RecordStream& operator=(const RecordStream&) = delete;

    void Clear();
    void Append(const ItemRecord& record);
    // The records from the start to the end. A string that runs past the end or a record cut
    // short ends the list; false then, with the whole records read before it.
    bool ReadAll(std::vector<ItemRecord>& records) const;
    // The stream as the player works on it, positioned at its start.
    Tvxinput_stream* Rewound();

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    static int64_t Size(void* context);
    static int64_t Seek(void* context, int64_t offset, int32_t origin);
    static int64_t Read(void* context, void* buffer, int64_t count);
    static int64_t Write(void* context, const void* buffer, int64_t count);

    std::vector<uint8_t> m_bytes;
    int64_t m_position = 0;
    Tvxinput_stream m_view;
};

} // namespace morvex::inputplugins
