// The in-memory table: navigation, the filter, locate, editing, texts, packets and .cds files.
#include "contracts/Errors.h"
#include "dataset/Packet.h"
#include "TestFields.h"
#include "dataset/Table.h"
#include "dataset/Texts.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace dataset;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

namespace {

// Waiters as the waiter lookup returns them.
Table waiters()
{
    // "bruno" is inactive and "Bruno" active, so locate and the filter can be checked for exact,
    // case-sensitive matching; each row goes in by append, setValue and post, and first() leaves
    // the cursor on row 0.
    Table t({fld("CDVENDEDOR", FieldType::String, 4),
             fld("NMFANVEN", FieldType::String, 50),
             fld("IDATIVO", FieldType::Boolean)});
    const struct {
        const char *code, *name;
        bool active;
    } rows[] = {{"0001", "Ana", true}, {"0002", "bruno", false}, {"0003", "Bruno", true}, {"0004", "Célia", true}};
    for (const auto &r : rows) {
        t.append();
        t.setValue(QStringLiteral("CDVENDEDOR"), QString::fromUtf8(r.code));
        t.setValue(QStringLiteral("NMFANVEN"), QString::fromUtf8(r.name));
        t.setValue(QStringLiteral("IDATIVO"), r.active);
        t.post();
    }
    t.first();
    return t;
}

// Walks from first() to eof, so the cursor is left past the last row; under a filter only visible
// rows are listed.
QStringList codesInOrder(Table &t)
{
    QStringList codes;
    for (t.first(); !t.eof(); t.next())
        codes << t.text(QStringLiteral("cdvendedor"));
    return codes;
}

// Reads the Boolean field by name, so it throws on a table without IDATIVO, which the packet-load
// test depends on.
auto activeOnly = [](const RowView &row) { return row.value(QStringLiteral("IDATIVO")).toBool(); };

} // namespace

TEST(Table, NavigatesRowsInOrder)
{
    Table t = waiters();
    EXPECT_EQ(t.recordCount(), 4);
    EXPECT_EQ(codesInOrder(t), QStringList({QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003"),
                                            QStringLiteral("0004")}));
    // After running off the end the last row stays current.
    EXPECT_TRUE(t.eof());
    // eof is set, yet recNo stays at the last index, 3.
    EXPECT_EQ(t.recNo(), 3);
    t.moveTo(1);
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.text(QStringLiteral("NMFANVEN")), QStringLiteral("bruno"));
    // Valid indexes run from 0 to recordCount() − 1; rowOutOfRange names the bad index and the
    // count.
    EXPECT_THAT([&] { t.moveTo(4); }, ThrowsMessage<tkt::Error>(StrEq(texts::rowOutOfRange(4, 4).source.toStdString())));
    EXPECT_THAT([&] { t.moveTo(-1); }, ThrowsMessage<tkt::Error>(StrEq(texts::rowOutOfRange(-1, 4).source.toStdString())));
    EXPECT_THAT([&] { t.value(QStringLiteral("NOPE")); },
                ThrowsMessage<tkt::Error>(StrEq(texts::noSuchField(QStringLiteral("NOPE")).source.toStdString())));

    // emptyTable drops the rows but keeps the field list; with no current row recNo is -1, and
    // reads and writes throw.
    t.emptyTable();
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), -1);
    EXPECT_EQ(t.fields().size(), 3);
    EXPECT_THAT([&] { t.value(QStringLiteral("CDVENDEDOR")); },
                ThrowsMessage<tkt::Error>(StrEq(texts::noCurrentRow().source.toStdString())));
    EXPECT_THROW(t.setValue(QStringLiteral("CDVENDEDOR"), QStringLiteral("x")), tkt::Error);
}

TEST(Table, FieldsAreFoundWhateverTheCaseAndMustBeDistinct)
{
    Table t = waiters();
    // Field lookup ignores case but does not trim, so a trailing space makes a different name.
    EXPECT_EQ(t.fieldIndex(QStringLiteral("nmFanVen")), 1);
    EXPECT_EQ(t.field(QStringLiteral("cdvendedor")).width, 4);
    EXPECT_FALSE(t.hasField(QStringLiteral("CDVENDEDOR ")));
    EXPECT_THROW(t.field(QStringLiteral("X")), tkt::Error);
    // A refused setFields throws before changing anything, so the row count stays 4.
    EXPECT_THAT([&] { t.setFields({fld("A", FieldType::String), fld("a", FieldType::Integer)}); },
                ThrowsMessage<tkt::Error>(StrEq(texts::fieldRepeated(QStringLiteral("a")).source.toStdString())));
    EXPECT_EQ(t.recordCount(), 4) << "a rejected field list changes nothing";
}

TEST(Table, FilterHidesRowsFromCountNavigationAndBack)
{
    Table t = waiters();
    t.setFilter(activeOnly);
    EXPECT_EQ(t.recordCount(), 4) << "a filter does nothing until it is switched on";
    t.setFiltered(true);
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(codesInOrder(t), QStringList({QStringLiteral("0001"), QStringLiteral("0003"), QStringLiteral("0004")}));
    // Under a filter, recNo, moveTo and visibleRow count visible rows only: visible index 1 is
    // 0003, while allRows still holds all four.
    t.moveTo(1);
    EXPECT_EQ(t.text(QStringLiteral("CDVENDEDOR")), QStringLiteral("0003"));
    EXPECT_EQ(t.visibleRow(2).at(0).toString(), QStringLiteral("0004"));
    EXPECT_EQ(t.allRows().size(), 4);

    t.setFiltered(false);
    EXPECT_EQ(t.recordCount(), 4);
    // Switching the filter off puts the cursor back on row 0 rather than on 0003.
    EXPECT_EQ(t.recNo(), 0);

    // A predicate that fails leaves the rows as they were.
    t.setFiltered(true);
    // A predicate that throws while being set is refused and the earlier filter stays in force, so
    // 3 rows remain visible.
    EXPECT_THROW(t.setFilter([](const RowView &r) { return r.value(QStringLiteral("MISSING")).toBool(); }), tkt::Error);
    EXPECT_EQ(t.recordCount(), 3);
}

TEST(Table, EditedAndAppendedRowsMeetTheFilterWhenPosted)
{
    Table t = waiters();
    t.setFilter(activeOnly);
    t.setFiltered(true);
    // An appended row stays visible while it is filled in even though IDATIVO false fails the
    // filter; post applies the filter, hiding it while keeping it among the five stored rows.
    t.append();
    t.setValue(QStringLiteral("CDVENDEDOR"), QStringLiteral("0005"));
    t.setValue(QStringLiteral("IDATIVO"), false);
    EXPECT_EQ(t.recordCount(), 4) << "the new row shows while it is filled in";
    EXPECT_EQ(t.text(QStringLiteral("CDVENDEDOR")), QStringLiteral("0005"));
    t.post();
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.allRows().size(), 5);

    t.moveTo(0);
    // Editing the current visible row and posting can hide it too, leaving 0003 and 0004.
    t.setValue(QStringLiteral("IDATIVO"), false);
    t.post();
    EXPECT_EQ(codesInOrder(t), QStringList({QStringLiteral("0003"), QStringLiteral("0004")}));
}

TEST(Table, LocateIsExactAndSeesOnlyVisibleRows)
{
    Table t = waiters();
    // locate matches the field name without case but compares values exactly; a hit moves the
    // cursor to that row.
    EXPECT_TRUE(t.locate(QStringLiteral("NMFANVEN"), QStringLiteral("Bruno")));
    EXPECT_EQ(t.text(QStringLiteral("CDVENDEDOR")), QStringLiteral("0003"));
    EXPECT_TRUE(t.locate(QStringLiteral("nmfanven"), QStringLiteral("bruno")));
    EXPECT_EQ(t.recNo(), 1);
    // Neither another case nor a prefix matches, and a miss leaves the cursor where it was.
    EXPECT_FALSE(t.locate(QStringLiteral("NMFANVEN"), QStringLiteral("BRUNO")));
    EXPECT_FALSE(t.locate(QStringLiteral("NMFANVEN"), QStringLiteral("Bru")));
    EXPECT_EQ(t.recNo(), 1) << "a failed locate does not move";

    t.setFilter(activeOnly);
    t.setFiltered(true);
    // Under the filter locate searches only visible rows, and recNo is the visible index: 0004 is
    // visible at 2.
    EXPECT_FALSE(t.locate(QStringLiteral("NMFANVEN"), QStringLiteral("bruno")));
    EXPECT_TRUE(t.locate(QStringLiteral("CDVENDEDOR"), QStringLiteral("0004")));
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_THROW(t.locate(QStringLiteral("NOPE"), 1), tkt::Error);

    // One Integer field with a null between two numbers.
    Table n({fld("NR", FieldType::Integer)});
    for (const QVariant &v : {QVariant(7), QVariant(), QVariant(9)}) {
        n.append();
        n.setValue(QStringLiteral("NR"), v);
    }
    // The text "9" is converted to the field type before comparing, so it finds 9; an invalid
    // QVariant finds the null row, and text that cannot convert gives false rather than an error.
    EXPECT_TRUE(n.locate(QStringLiteral("NR"), QVariant(QStringLiteral("9"))));
    EXPECT_EQ(n.recNo(), 2);
    EXPECT_TRUE(n.locate(QStringLiteral("NR"), QVariant()));
    EXPECT_EQ(n.recNo(), 1);
    EXPECT_FALSE(n.locate(QStringLiteral("NR"), QStringLiteral("sete")));
}

TEST(Table, ValuesKeepTheFieldTypeAndPrintCleanly)
{
    Table t({fld("V", FieldType::Float), fld("N", FieldType::Integer),
             fld("B", FieldType::Boolean), fld("DT", FieldType::DateTime),
             fld("D", FieldType::Date), fld("S", FieldType::String)});
    t.append();
    // Each case sets a value and checks its text: floats print in shortest form, text input is
    // trimmed and parsed, Booleans print True or False, date-times drop milliseconds, and null
    // prints as nothing.
    const struct {
        const char *field;
        QVariant in;
        const char *text;
    } cases[] = {
        {"V", 12.5, "12.5"}, {"V", 3.0, "3"}, {"V", 0.1, "0.1"}, {"V", QStringLiteral(" 7.25 "), "7.25"},
        {"N", QStringLiteral("0042"), "42"}, {"N", 5.0, "5"}, {"B", true, "True"}, {"B", 0, "False"},
        {"DT", QDateTime(QDate(2024, 7, 1), QTime(9, 5, 3, 500)), "2024-07-01T09:05:03"},
        {"DT", QStringLiteral("2024-07-01 09:05"), "2024-07-01T09:05:00"},
        {"D", QDate(2024, 7, 1), "2024-07-01"}, {"S", QStringLiteral("€ ç 中"), "€ ç 中"},
        {"S", QVariant(), ""}, {"V", QVariant(), ""},
    };
    for (const auto &c : cases) {
        const QString field = QString::fromLatin1(c.field);
        t.setValue(field, c.in);
        EXPECT_EQ(t.text(field), QString::fromUtf8(c.text)) << c.field;
    }
    // The Integer field holds a qlonglong whatever type was given.
    EXPECT_EQ(t.value(QStringLiteral("N")).typeId(), QMetaType::LongLong);
    // Refused: text with trailing letters, a fractional number for Integer, words that are no
    // value, and a date in year 10000; the message quotes bad.toString().
    for (const auto &[field, bad] : {std::pair{"N", QVariant(QStringLiteral("12a"))}, {"N", QVariant(1.5)},
                                     {"V", QVariant(QStringLiteral("abc"))}, {"B", QVariant(QStringLiteral("talvez"))},
                                     {"DT", QVariant(QStringLiteral("ontem"))}, {"D", QVariant(QDate(10000, 1, 1))}})
        EXPECT_THAT([&] { t.setValue(QString::fromLatin1(field), bad); },
                    ThrowsMessage<tkt::Error>(StrEq(
                        texts::valueDoesNotFit(bad.toString(), QString::fromLatin1(field),
                                               fieldTypeName(t.field(QString::fromLatin1(field)).type)).source
                            .toStdString())))
            << field;
}

TEST(Table, PacketsReplaceEverythingButADamagedOneChangesNothing)
{
    // Changing visible and displayLabel on the source checks that these field properties travel in
    // the packet.
    Table source = waiters();
    source.field(QStringLiteral("IDATIVO")).visible = false;
    source.field(QStringLiteral("NMFANVEN")).displayLabel = QStringLiteral("Garçom");

    // t starts with another field list and a filter on; a load replaces fields and rows but keeps
    // the filter, so 3 of 4 rows show and the cursor is on row 0.
    Table t({fld("OTHER", FieldType::Integer)});
    t.setFilter(activeOnly);
    t.setFiltered(true);
    t.loadPacket(source.toPacket());
    EXPECT_EQ(t.fields(), source.fields());
    EXPECT_EQ(t.allRows(), source.allRows());
    EXPECT_EQ(t.recordCount(), 3) << "the filter stays on across loads";
    EXPECT_EQ(t.recNo(), 0);

    // Dropping the last three bytes makes decoding fail; t keeps its four rows and its fields.
    const QByteArray damaged = source.toPacket().chopped(3);
    EXPECT_THROW(t.loadPacket(damaged), tkt::Error);
    EXPECT_EQ(t.allRows().size(), 4);
    EXPECT_EQ(t.fields(), source.fields());

    // The filter reads a field the new packet lacks: the load fails as a whole.
    Table plain({fld("X", FieldType::String)});
    plain.append();
    plain.setValue(QStringLiteral("X"), QStringLiteral("x"));
    // t's fields stay those of the source, while fromPacket, which has no filter, loads the same
    // bytes.
    EXPECT_THROW(t.loadPacket(plain.toPacket()), tkt::Error);
    EXPECT_EQ(t.fields(), source.fields());
    EXPECT_EQ(Table::fromPacket(plain.toPacket()).fields(), plain.fields());
}

TEST(Table, CdsFilesAreThePacketBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Cad_Cliente.cds"));
    const Table source = waiters();
    source.saveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds exactly the toPacket bytes, with nothing added before or after.
    EXPECT_EQ(file.readAll(), source.toPacket());
    file.close();

    Table loaded;
    loaded.loadFromFile(path);
    EXPECT_EQ(loaded.allRows(), source.allRows());
    EXPECT_EQ(loaded.text(QStringLiteral("NMFANVEN")), QStringLiteral("Ana"));

    const QString missing = dir.filePath(QStringLiteral("missing.cds"));
    // A missing file's message pairs the path with fileDoesNotExist.
    EXPECT_THAT([&] { loaded.loadFromFile(missing); },
                ThrowsMessage<tkt::Error>(StrEq(texts::cannotOpenTableFile(missing, texts::fileDoesNotExist()).source.toStdString())));
    // Only the path part of the message is compared; the reason for a folder is left open.
    EXPECT_THAT([&] { loaded.loadFromFile(dir.path()); },
                ThrowsMessage<tkt::Error>(StartsWith(texts::cannotOpenTableFile(dir.path(), {}).source.toStdString())))
        << "a folder is there, but is no table file";
    // Overwrites the saved table with plain text, so the next load reaches the decoder.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a packet");
    file.close();
    // The decoder's reason follows the file's path: a text item of 14 bytes where the map belongs.
    const tkt::ShownText notAMap = texts::packetInvalid(0, texts::notAPacket(texts::itemKind(texts::ItemKind::Text)));
    EXPECT_THAT([&] { loaded.loadFromFile(path); },
                ThrowsMessage<tkt::Error>(StrEq(texts::damagedTableFile(path, notAMap).source.toStdString())));
    // The failed load leaves the four rows loaded earlier.
    EXPECT_EQ(loaded.recordCount(), 4);
    // The parent folders do not exist, so saving fails with a message that starts with the path.
    const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/x.cds"));
    EXPECT_THAT([&] { source.saveToFile(unwritable); },
                ThrowsMessage<tkt::Error>(StartsWith(texts::cannotWriteTableFile(unwritable, {}).source.toStdString())));
}
