#include "sound/p_thread.h"

#include <utility>

pThread::pThread() : m_worker([this](std::stop_token end) { serve(end); }) {}

pThread::~pThread() {
    stopThread();
    m_worker.request_stop();
    m_worker.join();
}

void pThread::runMethod(Method method) {
    {
        const std::lock_guard lock(m_mutex);
        m_next = std::move(method);
        m_runningStop.request_stop();
    }
    m_workHandedOver.notify_one();
}

bool pThread::isBusy() const {
    const std::lock_guard lock(m_mutex);
    return m_running || m_next;
}

void pThread::stopThread() {
    std::unique_lock lock(m_mutex);
    m_next = nullptr;
    m_runningStop.request_stop();
    m_workReturned.wait(lock, [this] { return !m_running; });
}

void pThread::serve(std::stop_token end) {
    std::unique_lock lock(m_mutex);
    while (m_workHandedOver.wait(lock, end, [this] { return static_cast<bool>(m_next); })) {
        Method method = std::exchange(m_next, nullptr);
        m_runningStop = std::stop_source();
        const std::stop_token stop = m_runningStop.get_token();
        m_running = true;
        lock.unlock();
        method(stop);
        method = nullptr;  // what the work holds goes before the owner can see it returned
        lock.lock();
        m_running = false;
        m_workReturned.notify_all();
    }
}
