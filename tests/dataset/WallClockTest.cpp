// Date-times are wall-clock readings without a zone: whatever the store's local zone, a value keeps
// the date and time it was given, even one that the local clock skipped.
#include "support/LocalZone.h"
#include "TestFields.h"
#include "dataset/Packet.h"
#include "dataset/Table.h"

#include <gtest/gtest.h>

using namespace dataset;

// Each form of a reading inside the skipped hour, whether text or a QDateTime, must read back as
// the same ISO text, and a date-only value in a DateTime field reads back as that day at midnight.
TEST(WallClock, DateTimesInALocalDaylightGapKeepTheirReading)
{
    const testzone::DaylightGap &gap = testzone::kGap;
    const testzone::LocalZone zone(gap.zone);
    const QDate day = gap.day;
    // Half an hour after the gap's first minute lies inside the skipped span. The assertion below
    // stops the test when the system has no rules for the zone.
    const QTime inGap = gap.firstMinute.addSecs(30 * 60);
    ASSERT_TRUE(testzone::inDaylightGap(day, inGap)) << "the zone's rules are missing (tzdata)";
    const QString reading = gap.text(30);

    Table t({fld("DTCHECKINPH", FieldType::DateTime), fld("DTNASCCONS", FieldType::DateTime)});
    // One reading given three ways: as text with a space, as ISO text with 'T', and as a QDateTime
    // built from the local date and time. Each must read back as the ISO text.
    const QVariant given[] = {QString(reading).replace(u'T', u' '), reading, QDateTime(day, inGap)};
    for (const QVariant &value : given) {
        t.append();
        t.setValue(QStringLiteral("DTCHECKINPH"), value);
        t.setValue(QStringLiteral("DTNASCCONS"), day);
        t.post();
        EXPECT_EQ(t.text(QStringLiteral("DTCHECKINPH")), reading) << value.toString().toStdString();
        EXPECT_EQ(t.text(QStringLiteral("DTNASCCONS")), gap.at(QTime(0, 0)));
    }

    const QTime lastSecond = gap.firstMinute.addSecs(59 * 60 + 59);
    // These rows are built in one step rather than by append and post. The first value has a space
    // for the 'T' and its seconds chopped off, yet must read as the full ISO text of the gap's
    // first minute. The second holds the gap's last second.
    const Table bulk(t.fields(), {{QString(gap.text(0)).replace(u'T', u' ').chopped(3), QDateTime(day, lastSecond)}});
    EXPECT_EQ(bulk.text(QStringLiteral("DTCHECKINPH")), gap.text(0));
    EXPECT_EQ(bulk.text(QStringLiteral("DTNASCCONS")), gap.at(lastSecond));

    // A round trip through a packet must keep every row and the skipped-hour reading.
    const Table back = Table::fromPacket(t.toPacket());
    EXPECT_EQ(back.allRows(), t.allRows());
    EXPECT_EQ(back.text(QStringLiteral("DTCHECKINPH")), reading);
}
