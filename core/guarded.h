#pragma once

// A value that can be reached only while its mutex is held: lock() gives a handle that holds the
// mutex for its life and is the only way to the value, so no code can read or write it unlocked.

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <utility>

template <typename T>
class Guarded {
public:
    template <typename... Args>
    explicit Guarded(Args&&... args) : m_value(std::forward<Args>(args)...) {}

    class Locked {
    public:
        T* operator->() const { return &m_value; }
        T& operator*() const { return m_value; }

        // Releases the mutex while it waits on wake until ready(value) holds, checked with the
        // mutex held; false when stop was requested first.
        template <typename Ready>
        bool wait(std::condition_variable_any& wake, std::stop_token stop, Ready ready) {
            return wake.wait(m_lock, std::move(stop), [&] { return ready(m_value); });
        }

    private:
        friend class Guarded;
        Locked(std::mutex& mutex, T& value) : m_lock(mutex), m_value(value) {}

        std::unique_lock<std::mutex> m_lock;
        T& m_value;
    };

    Locked lock() { return Locked(m_mutex, m_value); }

private:
    std::mutex m_mutex;
    T m_value;
};
