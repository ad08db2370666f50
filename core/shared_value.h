// A value that one thread writes and others read: every access copies it under a short lock,
// so a reader always sees a whole value (a string, a record), never one being rewritten.
// Used for texts that stream and callback threads hand to the GUI. Never use it from the
// audio mixing thread: that thread must not wait on a lock the GUI can hold.
#pragma once

#include <mutex>
#include <utility>

namespace morvex {

template <class T>
class SharedValue {
public:
    SharedValue() = default;
    explicit SharedValue(T value) : m_value(std::move(value)) {}
    SharedValue(const SharedValue&) = delete;
    SharedValue& operator=(const SharedValue&) = delete;

    T Load() const
    {
        std::lock_guard lock(m_mutex);
        return m_value;
    }
    void Store(T value)
    {
        std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }
    // Changes the value in place under the lock (read-modify-write of one field).
    template <class Fn>
    void Update(Fn&& fn)
    {
        std::lock_guard lock(m_mutex);
        std::forward<Fn>(fn)(m_value);
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

} // namespace morvex
