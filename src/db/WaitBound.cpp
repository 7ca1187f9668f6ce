#include "db/WaitBound.h"

#include <chrono>

namespace db {

SocketSet socketsSince(const SocketSet &before)
{
    SocketSet added;
    for (unsigned long inode : openSockets())
        if (!before.count(inode))
            added.insert(inode);
    return added;
}

tkt::Timeout serverDidNotAnswer(int seconds)
{
    return tkt::Timeout(tkt::shownText("ServerWait", "O servidor do banco de dados da loja não respondeu em %1 "
                                                     "segundos. Tente novamente.")
                            .arg(QString::number(seconds)));
}

WaitBound::WaitBound(SocketSet sockets, int milliseconds, bool noneBefore, std::function<void()> cancel)
    : m_sockets(std::move(sockets)), m_newOnly(noneBefore), m_cancel(std::move(cancel))
{
    if (milliseconds > 0)
        m_watcher = std::thread([this, milliseconds] { watch(milliseconds); });
}

WaitBound::~WaitBound()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_over.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
}

bool WaitBound::expired() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_expired;
}

void WaitBound::watch(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_over.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_done; }))
        return;
    m_expired = true;
    cut();
}

void WaitBound::cut()
{
    // Where the sockets cannot be cut, the driver is asked to cancel the call instead: it ends a
    // wait the server still answers, and the driver's own timeouts bound the rest.
    if (!cutSockets(m_newOnly ? socketsSince(m_sockets) : m_sockets) && m_cancel)
        m_cancel();
}

} // namespace db
