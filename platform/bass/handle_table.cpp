// Channel handle table: a map guarded by one mutex. Only API calls use it; the mixing thread
// holds its channels by reference and never looks handles up.
#include "platform/bass/handle_table.h"

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace morvex::bass::handles {

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<uint32_t, std::shared_ptr<Channel>> channels;
    uint32_t next = 0x10000;
};

// Never destroyed: channels left open at exit keep their threads, which exit with the process.
Table& Handles()
{
    static Table* t = new Table;
    return *t;
}

std::atomic<uint32_t> g_nextSub{0x40000000};

} // namespace

uint32_t Insert(std::shared_ptr<Channel> channel)
{
    Table& t = Handles();
    std::lock_guard lock(t.mutex);
    uint32_t id;
    do {
        id = t.next++;
    } while (id == 0 || id >= 0x40000000 || t.channels.count(id));
    if (t.next >= 0x40000000)
        t.next = 0x10000;
    t.channels.emplace(id, std::move(channel));
    return id;
}

std::shared_ptr<Channel> Find(uint32_t handle)
{
    Table& t = Handles();
    std::lock_guard lock(t.mutex);
    auto it = t.channels.find(handle);
    return it == t.channels.end() ? nullptr : it->second;
}

std::shared_ptr<Channel> Remove(uint32_t handle)
{
    Table& t = Handles();
    std::lock_guard lock(t.mutex);
    auto it = t.channels.find(handle);
    if (it == t.channels.end())
        return nullptr;
    auto channel = std::move(it->second);
    t.channels.erase(it);
    return channel;
}

void ForEach(const std::function<void(uint32_t)>& visit)
{
    std::vector<uint32_t> ids;
    {
        Table& t = Handles();
        std::lock_guard lock(t.mutex);
        for (const auto& entry : t.channels)
            ids.push_back(entry.first);
    }
    for (uint32_t id : ids)
        visit(id);
}

uint32_t NewSubId()
{
    uint32_t id = g_nextSub.fetch_add(1);
    if (id == 0)
        id = g_nextSub.fetch_add(1);
    return id;
}

} // namespace morvex::bass::handles
