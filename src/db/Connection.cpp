/*
 * Implements Connection's lifecycle on top of a ServerLink. open maps the connection string to a
 * target and builds a key from the current thread and every target field. For QODBC targets it
 * first tries to take a link kept by ConnectionPool under that key, and creates a new ServerLink
 * otherwise. close gives a pooled link back and lets any other link be destroyed; reopenAfterLoss
 * discards every kept link under the key before connecting again. Queries register through attach
 * and detach and are released before a link is dropped, and each openLink bumps m_generation so
 * prepared queries notice the new link.
 */
#include "db/Connection.h"

#include "contracts/Errors.h"
#include "contracts/Log.h"
#include "db/ConnectionPool.h"
#include "db/Query.h"
#include "db/ServerLink.h"

#include <QThread>
#include <QtGlobal>
#include <atomic>

namespace db {

namespace {

QString uniqueName()
{
    // The counter is atomic so links created on different threads never get the same name; the
    // first name made is "tkt_db_1".
    static std::atomic<int> counter{0};
    return QStringLiteral("tkt_db_%1").arg(++counter);
}

// What a link is opened with, and the thread it belongs to (Qt's connections serve the thread that
// opened them): two owners share a link only when all of it is the same.
QString keyOf(const ConnectionTarget &target)
{
    // The parts are joined with U+001F rather than a printable separator, so values that contain
    // ';' or '=' still keep their parts apart.
    return QStringList{QString::number(quintptr(QThread::currentThread())), target.driver, target.databaseName,
                       target.userName, target.password, target.connectOptions,
                       QString::number(target.connectTimeout), QString::number(target.commandTimeout)}
        .join(QChar(u'\x1f'));
}

} // namespace

Connection::Connection() = default;

Connection::~Connection()
{
    // Closing first lets the queries be released and a pooled link return to the pool while every
    // query is still attached.
    close();
    // Queries may outlive the connection (members are destroyed in reverse order); they must not
    // reach back into it afterwards.
    for (Query *query : std::as_const(m_queries))
        query->m_attached = false;
    m_queries.clear();
}

void Connection::attach(Query *query)
{
    m_queries.append(query);
}

void Connection::detach(Query *query)
{
    m_queries.removeOne(query);
}

void Connection::releaseQueries()
{
    for (Query *query : std::as_const(m_queries))
        query->release();
}

void Connection::openLink(const ConnectionTarget &target)
{
    m_key = keyOf(target);
    // Only ODBC links are kept; a QSQLITE link is created on each open and destroyed on close.
    m_pooled = target.driver == QLatin1String("QODBC");
    if (m_pooled)
        m_link = ConnectionPool::instance().take(m_key);
    // Non-null here only when the pool held a link for exactly this key.
    if (m_link) {
        qCDebug(lcDb).noquote() << "took a kept connection" << m_link->qtName() << "for"
                                << redactConnectionString(m_connectionString);
    } else {
        QElapsedTimer timer;
        timer.start();
        m_link = std::make_unique<ServerLink>(m_key, uniqueName(), target);
        qCDebug(lcDb).noquote() << "connected" << m_link->qtName() << "to" << redactConnectionString(m_connectionString)
                                << "in" << tkt::elapsedText(timer);
    }
    m_kind = m_link->kind();
    // Bumped on every successful openLink, reopenAfterLoss included, so a query prepared against
    // the old link sees a different generation.
    ++m_generation;
}

void Connection::open()
{
    // beforeConnect and afterConnect do not run again on an open connection.
    if (m_link)
        return;
    if (beforeConnect)
        beforeConnect(*this);
    try {
        openLink(mapConnectionString(m_connectionString));
    } catch (const std::exception &e) {
        // The text is stored before rethrowing so lastFailure can report it; a success below
        // clears it.
        m_lastFailure = tkt::shownTextOf(e);
        throw;
    }
    m_lastFailure = {};
    // Clears the lost state left by dropTimedOutLink or by a reopenAfterLoss that failed.
    m_lost = false;
    if (afterConnect)
        afterConnect(*this);
}

void Connection::reopenAfterLoss()
{
    const ConnectionTarget target = mapConnectionString(m_connectionString);
    qCInfo(lcDb).noquote() << "the connection to" << redactConnectionString(m_connectionString)
                           << "was lost; connecting again";
    // Queries are released before the link they run on is destroyed.
    releaseQueries();
    m_link.reset();
    m_kind = DbKind::Unknown;
    // The kept links of this string went with the same server or network.
    ConnectionPool::instance().discard(keyOf(target));
    // Set before openLink, so if it throws the connection stays marked lost and the next query
    // retries; it is cleared only after a link was opened.
    m_lost = true;
    openLink(target);
    m_lost = false;
    if (afterConnect)
        afterConnect(*this);
}

void Connection::dropTimedOutLink()
{
    // Unlike close, the link is destroyed here and never returned to the pool.
    releaseQueries();
    m_link.reset();
    m_kind = DbKind::Unknown;
    m_lost = true;
}

void Connection::close()
{
    // Cleared even when there is no link, so a closed connection never reports a lost link.
    m_lost = false;
    releaseQueries();
    if (!m_link)
        return;
    // Moving the link out makes connected() false before it is handed back to the pool or
    // destroyed at the end of this scope.
    std::unique_ptr<ServerLink> link = std::move(m_link);
    m_kind = DbKind::Unknown;
    qCDebug(lcDb).noquote() << (m_pooled ? "gave back" : "closed") << link->qtName();
    if (m_pooled)
        ConnectionPool::instance().giveBack(std::move(link));
}

bool Connection::connected() const
{
    return m_link != nullptr;
}

QSqlDatabase Connection::database() const
{
    return m_link ? m_link->database() : QSqlDatabase();
}

QString Connection::name() const
{
    return m_link ? m_link->qtName() : QString();
}

bool Connection::sessionPrepared() const
{
    return m_link && m_link->sessionPrepared();
}

void Connection::setSessionPrepared()
{
    if (m_link)
        m_link->setSessionPrepared();
}

} // namespace db
