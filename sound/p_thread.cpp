#include "sound/p_thread.h"

#include <utility>

void pThread::runMethod(Method method) {
    stopThread();
    m_busy = true;
    m_worker = std::jthread([this, method = std::move(method)](std::stop_token stop) {
        method(stop);
        m_busy = false;
    });
}

void pThread::stopThread() {
    if (!m_worker.joinable())
        return;
    m_worker.request_stop();
    m_worker.join();
}
