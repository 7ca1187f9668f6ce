#pragma once
// Runs a test as a store in another time zone would: TZ is set for the process while the guard
// lives, and put back afterwards.
#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>
#include <ctime>

namespace testzone {

class LocalZone {
public:
    explicit LocalZone(const char *zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

// An hour that a local clock skipped at the start of daylight-saving time: a local-time QDateTime
// of its minutes is invalid. Brazil's began at midnight: 2018-11-04 00:00 to 00:59 never happened in
// São Paulo, a date's own midnight included. Windows' C runtime reads TZ only as "name, offset,
// daylight name" and applies the United States' rules to it: in its "BRT3BRST" the clock skipped
// 2018-03-11 02:00 to 02:59.
struct DaylightGap {
    const char *zone;
    QDate day;
    QTime firstMinute;
    QString at(QTime time) const { return QDateTime(day, time, Qt::UTC).toString(Qt::ISODate).chopped(1); }
    QString text(int minute = 30) const { return at(firstMinute.addSecs(minute * 60)); }
};
#if defined(Q_OS_WIN)
inline const DaylightGap kGap{"BRT3BRST", QDate(2018, 3, 11), QTime(2, 0)};
#else
inline const DaylightGap kGap{"America/Sao_Paulo", QDate(2018, 11, 4), QTime(0, 0)};
#endif
inline bool inDaylightGap(QDate date, QTime time) { return !QDateTime(date, time).isValid(); }

} // namespace testzone
