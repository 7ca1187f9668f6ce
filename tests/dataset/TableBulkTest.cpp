// A table built straight from rows, as a query's result is: the same table the packet path gives,
// and the same refusals.
#include "contracts/Errors.h"
#include "dataset/Packet.h"
#include "dataset/Table.h"
#include "dataset/Texts.h"
#include "TestFields.h"

#include <QDate>
#include <gmock/gmock.h>

using namespace dataset;

namespace {

// Four fields of distinct types; the String width 21 fits the 21-character code in the first test
// row.
FieldList consumerFields()
{
    return {fld("CDCONSUMIDOR", FieldType::String, 21), fld("VRLIMDEBCONS", FieldType::Float),
            fld("QTVISITAS", FieldType::Integer), fld("DTNASCCONS", FieldType::Date)};
}

// Returns the tkt::Error message, or an empty string when f does not throw, so an equality check
// fails visibly if nothing is refused.
QString messageOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const tkt::Error &e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(TableBulk, HoldsTheRowsAsThePacketPathWouldInTheFieldsTypes)
{
    // The three rows hold typed values, convertible values of other types, and nulls, and each
    // must end up as the packet path stores it.
    const QList<Row> rows{
        {QStringLiteral("000000000000000000021"), 150.5, qlonglong(3), QDate(1980, 2, 29)},
        // Values in other representations are brought to the field's type; a driver's typed NULL is null.
        {QStringLiteral("22"), QStringLiteral("12.25"), 7, QStringLiteral("2001-12-31")},
        {QVariant(QMetaType::fromType<QString>()), QVariant(), QVariant(), QVariant()},
    };
    Table bulk(consumerFields(), rows);
    // encode gets the same raw rows, so equal results mean the constructor and encode-then-decode
    // convert values alike.
    const Table viaPacket = Table::fromPacket(packet::encode(consumerFields(), rows));

    EXPECT_EQ(bulk.recordCount(), 3);
    EXPECT_EQ(bulk.recNo(), 0);
    EXPECT_EQ(bulk.text(QStringLiteral("CDCONSUMIDOR")), QStringLiteral("000000000000000000021"));
    EXPECT_EQ(bulk.allRows(), viaPacket.allRows());
    EXPECT_EQ(bulk.toPacket(), viaPacket.toPacket());
    // The int 7 is stored as LongLong and the text date as a QDate, as the field types require.
    EXPECT_EQ(bulk.allRows().at(1).at(2).typeId(), QMetaType::LongLong);
    EXPECT_EQ(bulk.allRows().at(1).at(3).typeId(), QMetaType::QDate);
    // The typed null QString is stored as an invalid QVariant, not as an empty string.
    EXPECT_FALSE(bulk.allRows().at(2).at(0).isValid());

    // Two steps from row 0 reach the all-null row, and the field is found by its lower-case name.
    bulk.next();
    bulk.next();
    EXPECT_EQ(bulk.text(QStringLiteral("vrlimdebcons")), QString()) << "null prints as nothing";

    // An empty row list gives an empty table whose cursor is already at eof.
    const Table empty(consumerFields(), {});
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.eof());
}

TEST(TableBulk, RefusesWhatNoPacketCouldCarryNamingRowAndField)
{
    // The second row has two values for four fields; rowValueCount names row 2, found 2, expected
    // 4.
    const QString width = messageOf([] {
        Table(consumerFields(), {{QStringLiteral("1"), 1.0, qlonglong(1), QVariant()}, {QStringLiteral("2"), 2.0}});
    });
    EXPECT_EQ(width, texts::rowValueCount(2, 2, 4).source);

    // "muito" cannot become a Float; the message names row, value, field and type.
    const QString value = messageOf([] {
        Table(consumerFields(), {{QStringLiteral("1"), QStringLiteral("muito"), qlonglong(1), QVariant()}});
    });
    EXPECT_EQ(value, texts::rowValueDoesNotFit(1, QStringLiteral("muito"), QStringLiteral("VRLIMDEBCONS"),
                                               fieldTypeName(FieldType::Float)).source);

    // Names differing only in case are refused even when there are no rows.
    EXPECT_THROW(Table({fld("NMCONSUMIDOR", FieldType::String, 50), fld("nmConsumidor", FieldType::String, 50)}, {}),
                 tkt::Error);
}

TEST(TableBulk, NamesDifferingOnlyInCaseAreOneNameAccentsIncluded)
{
    EXPECT_EQ(foldedName(QStringLiteral("CdConsumidor")), QStringLiteral("cdconsumidor"));
    // Case folding covers accented capitals, but accents are kept, so ACAO stays distinct from
    // AÇÃO.
    EXPECT_EQ(foldedName(QStringLiteral("AÇÃO")), foldedName(QStringLiteral("ação")));
    EXPECT_EQ(messageOf([] { checkFields({fld("AÇÃO", FieldType::String, 1), fld("ação", FieldType::String, 1)}); }),
              texts::fieldRepeated(QStringLiteral("ação")).source);
    EXPECT_NO_THROW(checkFields({fld("AÇÃO", FieldType::String, 1), fld("ACAO", FieldType::String, 1)}));

    const Table t({fld("Situação", FieldType::String, 1)}, {{QStringLiteral("1")}});
    // fieldIndex folds the asked name the same way, and returns -1 for an absent name instead of
    // throwing.
    EXPECT_EQ(t.fieldIndex(QStringLiteral("SITUAÇÃO")), 0);
    EXPECT_EQ(t.fieldIndex(QStringLiteral("Situação")), 0);
    EXPECT_EQ(t.fieldIndex(QStringLiteral("Situacao")), -1);
}
