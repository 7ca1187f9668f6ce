// Malformed packets: each kind of damage ends in a tkt::Error that names it, never in a crash.
#include "contracts/Errors.h"
#include "dataset/Packet.h"
#include "dataset/Texts.h"
#include "TestFields.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QRandomGenerator>
#include <gmock/gmock.h>

using namespace dataset;
using ::testing::HasSubstr;
using ::testing::StrEq;

namespace {

QCborMap fieldMap(const QString &name, int type, int width = 0)
{
    QCborMap m;
    m.insert(QLatin1StringView("name"), name);
    m.insert(QLatin1StringView("type"), type);
    m.insert(QLatin1StringView("width"), width);
    return m;
}

// A well-formed packet as a CBOR map, for the tests to damage one piece at a time.
QCborMap goodMap()
{
    QCborMap m;
    m.insert(QLatin1StringView("format"), QLatin1StringView("tkt-datapacket"));
    m.insert(QLatin1StringView("version"), 1);
    m.insert(QLatin1StringView("fields"), QCborArray{fieldMap(QStringLiteral("CODE"), 1, 4), fieldMap(QStringLiteral("QTY"), 2)});
    m.insert(QLatin1StringView("rows"), QCborArray() << QCborArray{QLatin1StringView("0001"), 3});
    return m;
}

// Encodes the map as one top-level CBOR item, so bytes a test appends afterwards are read as
// trailing data, or as extra map pairs once the map header is patched.
QByteArray bytesOf(const QCborMap &m) { return QCborValue(m).toCbor(); }

// Compares through the source text of a ShownText, the same form tkt::Error::message() is checked
// against throughout these tests.
std::string str(const tkt::ShownText &s) { return s.source.toStdString(); }

// Returns the decoder's message, or the sentinel "(accepted)" when decoding succeeds, so one
// string matcher covers both outcomes; exceptions other than tkt::Error are not caught here and
// fail the test.
std::string errorOf(const QByteArray &packet)
{
    try {
        packet::decode(packet);
    } catch (const tkt::Error &e) {
        return e.message().toStdString();
    }
    return "(accepted)";
}

// A packet whose single field has the given type and whose single row holds the raw CBOR item.
QByteArray oneValue(FieldType type, const QByteArray &rawItem)
{
    QCborMap m = goodMap();
    // The single field takes the type's numeric code, and the single row holds one placeholder
    // text, so the row length matches the field count before the placeholder is swapped out.
    m.insert(QLatin1StringView("fields"), QCborArray{fieldMap(QStringLiteral("F"), int(type))});
    m.insert(QLatin1StringView("rows"), QCborArray() << QCborArray{QLatin1StringView("@@@@")});
    QByteArray bytes = bytesOf(m);
    // The marker is the encoded form of the placeholder text in the row, so the replace splices
    // the raw item into that one cell without re-encoding; the raw item may be bytes QCborValue
    // would never write.
    const QByteArray marker = QByteArray::fromHex("6440404040");
    return bytes.replace(bytes.indexOf(marker), marker.size(), rawItem);
}

// Builds the packet through packet::encode with one field of each type, so the framing tests
// damage bytes the encoder really writes; the accented label and row texts put multi-byte UTF-8
// into the stream.
QByteArray validPacket()
{
    const FieldList fields = {fld("CDCONSUMIDOR", FieldType::String, 21, QStringLiteral("Código")),
                              fld("QT", FieldType::Integer),
                              fld("VR", FieldType::Float),
                              fld("OK", FieldType::Boolean),
                              fld("DT", FieldType::DateTime),
                              fld("D", FieldType::Date),
                              fld("B", FieldType::Blob, 0, {}, false)};
    QList<Row> rows;
    // Row i gets distinct values: the blob holds i bytes, so row 0 has an empty blob and row 3 a
    // null one, and i / 3.0 gives floats such as 0.333… that need all eight bytes.
    for (int i = 0; i < 4; ++i)
        rows.append({QStringLiteral("Cliente ç€%1").arg(i), qlonglong(i * 1000), i / 3.0, i % 2 == 0,
                     QDateTime(QDate(2024, 1, i + 1), QTime(i, 30), Qt::UTC), QDate(2023, 12, i + 1),
                     i == 3 ? QVariant() : QVariant(QByteArray(i, 'x'))});
    return packet::encode(fields, rows);
}

} // namespace

TEST(PacketReject, DamagedFramingIsReported)
{
    const QByteArray good = validPacket();
    // Empty input gets its own message rather than a truncation at byte 0.
    EXPECT_EQ(errorOf({}), str(texts::packetEmpty()));
    // A 37-byte prefix reports the offset it needed next, 37, which is the first byte past the
    // end.
    EXPECT_EQ(errorOf(good.left(37)), str(texts::packetTruncated(37)));
    EXPECT_THAT(errorOf(good.left(37)), HasSubstr("no byte 37"));
    // Every proper prefix, from one byte up to size − 1, must throw; none may be mistaken for a
    // complete packet.
    for (qsizetype n = 1; n < good.size(); ++n)
        EXPECT_THROW(packet::decode(good.left(n)), tkt::Error) << "cut at " << n;
    // One byte after the complete item is reported at the offset where it starts, good.size(),
    // with a trailing count of one.
    EXPECT_EQ(errorOf(good + '\0'), str(texts::packetInvalid(good.size(), texts::trailingBytes(1))));
    // Even a byte that would begin a longer item counts as one trailing byte, so leftovers are
    // judged before any attempt to read them.
    EXPECT_THAT(errorOf(good + QByteArray::fromHex("19")), HasSubstr(str(texts::trailingBytes(1))));
    // Well-formed CBOR of the wrong kind at the top is invalid at offset 0, and the message names
    // the kind found.
    EXPECT_EQ(errorOf(QCborValue(QCborArray{1, 2}).toCbor()),
              str(texts::packetInvalid(0, texts::notAPacket(texts::itemKind(texts::ItemKind::Array)))));
    // A lone break byte is malformed CBOR, reported at offset 0 with the Qt CBOR error.
    EXPECT_EQ(errorOf(QByteArray::fromHex("ff")),
              str(texts::packetMalformed(0, texts::cborError(QCborError{QCborError::UnexpectedBreak}))));
}

TEST(PacketReject, HeaderKeysAreChecked)
{
    QCborMap m = goodMap();
    m.insert(QLatin1StringView("format"), QLatin1StringView("other-format"));
    // wrongFormat names the value found, then the one expected.
    EXPECT_THAT(errorOf(bytesOf(m)), HasSubstr(str(texts::wrongFormat(QStringLiteral("other-format"), QStringLiteral("tkt-datapacket")))));
    m = goodMap();
    m.insert(QLatin1StringView("version"), 2);
    EXPECT_THAT(errorOf(bytesOf(m)), HasSubstr(str(texts::unsupportedVersion(2, 1))));
    // m still holds the version from the previous check; the text "1" is refused for its kind even
    // though it reads as the supported number.
    m.insert(QLatin1StringView("version"), QLatin1StringView("1"));
    EXPECT_THAT(errorOf(bytesOf(m)), HasSubstr(str(texts::versionNotInteger(texts::itemKind(texts::ItemKind::Text)))));
    // Each of the four header keys, when absent, gives the exact message at offset 0, the start of
    // the map.
    for (const char *key : {"format", "version", "fields", "rows"}) {
        m = goodMap();
        m.remove(QLatin1StringView(key));
        EXPECT_THAT(errorOf(bytesOf(m)), StrEq(str(texts::packetInvalid(0, texts::packetKeyMissing(QLatin1StringView(key))))));
    }
    m = goodMap();
    m.insert(QLatin1StringView("fields"), 5);
    EXPECT_THAT(errorOf(bytesOf(m)), HasSubstr(str(texts::fieldsNotArray(texts::itemKind(texts::ItemKind::Integer)))));
    m = goodMap();
    m.insert(QLatin1StringView("rows"), QCborMap());
    EXPECT_THAT(errorOf(bytesOf(m)), HasSubstr(str(texts::rowsNotArray(texts::itemKind(texts::ItemKind::Map)))));
    m = goodMap();
    // An extra integer key is refused even though every required key is present, because packet
    // keys must be text.
    m.insert(7, 1);
    EXPECT_THAT(errorOf(bytesOf(m)), HasSubstr(str(texts::packetKeyNotText(texts::itemKind(texts::ItemKind::Integer)))));
    // A map may repeat a key in CBOR; a packet may not.
    QByteArray twice = bytesOf(goodMap());
    // The first byte is the map header; raising its declared pair count from four to five makes
    // the appended version pair the map's fifth entry.
    twice[0] = char(0xa5);
    twice += QCborValue(QLatin1StringView("version")).toCbor() + QCborValue(1).toCbor();
    EXPECT_THAT(errorOf(twice), HasSubstr(str(texts::packetKeyRepeated(QStringLiteral("version")))));
}

TEST(PacketReject, FieldListIsChecked)
{
    // Rows are emptied so the only damage left is in the field list and no row-length error can be
    // reported first.
    auto withFields = [](const QCborArray &fields) {
        QCborMap m = goodMap();
        m.insert(QLatin1StringView("fields"), fields);
        m.insert(QLatin1StringView("rows"), QCborArray());
        return errorOf(bytesOf(m));
    };
    // Codes below, above and far outside the accepted range are each reported by the 1-based field
    // position and the code itself.
    for (int code : {0, 8, -1, 1 << 30})
        EXPECT_THAT(withFields({fieldMap(QStringLiteral("A"), code)}), HasSubstr(str(texts::fieldUnknownTypeCodeAt(1, code)))) << code;
    // Names that differ only in case count as repeated; the message names the second spelling.
    EXPECT_THAT(withFields({fieldMap(QStringLiteral("A"), 1), fieldMap(QStringLiteral("a"), 2)}),
                HasSubstr(str(texts::fieldNameRepeated(QStringLiteral("a")))));
    // The width bound is inclusive: −1 and 1000001 fail while 1000000 decodes, and both messages
    // carry kMaxFieldWidth.
    EXPECT_THAT(withFields({fieldMap(QStringLiteral("A"), 1, -1)}), HasSubstr(str(texts::fieldImpossibleWidthAt(1, -1, kMaxFieldWidth))));
    EXPECT_THAT(withFields({fieldMap(QStringLiteral("A"), 1, 1000001)}),
                HasSubstr(str(texts::fieldImpossibleWidthAt(1, 1000001, kMaxFieldWidth))));
    EXPECT_EQ(withFields({fieldMap(QStringLiteral("A"), 1, 1000000)}), "(accepted)");
    EXPECT_THAT(withFields({fieldMap(QString(), 1)}), HasSubstr(str(texts::fieldEmptyName(1))));
    // An entry that is not a map is reported at its position with the kind found.
    EXPECT_THAT(withFields({QLatin1StringView("A")}), HasSubstr(str(texts::fieldNotMap(1, texts::itemKind(texts::ItemKind::Text)))));
    QCborMap noWidth = fieldMap(QStringLiteral("A"), 1);
    noWidth.remove(QLatin1StringView("width"));
    // The width key is required even though fieldMap normally writes 0 for it.
    EXPECT_THAT(withFields({noWidth}), HasSubstr(str(texts::fieldLacksKey(1, QStringLiteral("width")))));
    QCborMap textType = fieldMap(QStringLiteral("A"), 1);
    textType.insert(QLatin1StringView("type"), QLatin1StringView("1"));
    // fieldKeyWrongKind names the key, the expected kind, then the found kind: type must be
    // Integer and was Text.
    EXPECT_THAT(withFields({textType}), HasSubstr(str(texts::fieldKeyWrongKind(1, QStringLiteral("type"), texts::itemKind(texts::ItemKind::Integer),
                                                                         texts::itemKind(texts::ItemKind::Text)))));
    QCborMap badHidden = fieldMap(QStringLiteral("A"), 1);
    // The optional hidden key is checked when present and must be Boolean; the integer 1 is not
    // taken as true.
    badHidden.insert(QLatin1StringView("hidden"), 1);
    EXPECT_THAT(withFields({badHidden}), HasSubstr(str(texts::fieldKeyWrongKind(1, QStringLiteral("hidden"), texts::itemKind(texts::ItemKind::Boolean),
                                                                          texts::itemKind(texts::ItemKind::Integer)))));
}

TEST(PacketReject, RowsAreChecked)
{
    auto withRows = [](const QCborArray &rows) {
        QCborMap m = goodMap();
        m.insert(QLatin1StringView("rows"), rows);
        return errorOf(bytesOf(m));
    };
    // Row numbers are 1-based: the bare text is row 1.
    EXPECT_THAT(withRows({QLatin1StringView("0001")}), HasSubstr(str(texts::rowNotArray(1, texts::itemKind(texts::ItemKind::Text)))));
    // rowValueCountAt takes the row, the count found and the count expected: the second row holds
    // 1 of 2.
    EXPECT_THAT(withRows({QCborArray{QLatin1StringView("0001"), 1}, QCborArray{QLatin1StringView("0002")}}),
                HasSubstr(str(texts::rowValueCountAt(2, 1, 2))));
    // Too many values in a definite-length row give the same count message, here 3 of 2.
    EXPECT_THAT(withRows(QCborArray() << QCborArray{QLatin1StringView("0001"), 1, 2}), HasSubstr(str(texts::rowValueCountAt(1, 3, 2))));

    // Indefinite-length rows are counted as they are read.
    QByteArray longRow = bytesOf(goodMap());
    // row is the encoded form of goodMap's only row, a two-element array of the code text and 3.
    const QByteArray row = QByteArray::fromHex("8264") + "0001" + QByteArray::fromHex("03");
    // As an indefinite-length array it carries three values before the break; the message names
    // row 1 and the limit 2 instead of a final count.
    longRow.replace(longRow.indexOf(row), row.size(), QByteArray::fromHex("9f64") + "0001" + QByteArray::fromHex("0304ff"));
    EXPECT_THAT(errorOf(longRow), HasSubstr(str(texts::rowTooManyValues(1, 2))));
    QByteArray shortRow = bytesOf(goodMap());
    // A break after one value gives the same count message as a short definite-length row.
    shortRow.replace(shortRow.indexOf(row), row.size(), QByteArray::fromHex("9f64") + "0001" + QByteArray::fromHex("ff"));
    EXPECT_THAT(errorOf(shortRow), HasSubstr(str(texts::rowValueCountAt(1, 1, 2))));
}

TEST(PacketReject, ValuesMustFitTheirFieldType)
{
    // The null item must be accepted in every field type and decode to a null value.
    const QByteArray null = QByteArray::fromHex("f6");
    const QByteArray integer = QByteArray::fromHex("05");
    const QByteArray text = QByteArray::fromHex("6131");
    const QByteArray dateTimeText = QByteArray::fromHex("73") + "2024-01-02T03:04:05";
    // Each case pairs a type with one encoding it accepts and several it refuses: Integer refuses
    // integers just outside the signed 64-bit range on both sides, and the date types need their
    // tag on text, refusing untagged text, wrong tags, tagged integers, and texts with bad
    // offsets, impossible days or hours.
    const struct {
        FieldType type;
        QByteArray good;
        QList<QByteArray> bad;
    } cases[] = {
        {FieldType::String, text, {integer, QByteArray::fromHex("4131"), QByteArray::fromHex("f5")}},
        {FieldType::Integer, integer, {text, QByteArray::fromHex("fb3ff8000000000000"),
                                       QByteArray::fromHex("1b8000000000000000"), QByteArray::fromHex("3b8000000000000000")}},
        {FieldType::Float, QByteArray::fromHex("fb3ff8000000000000"), {text, QByteArray::fromHex("f4")}},
        {FieldType::Boolean, QByteArray::fromHex("f5"), {integer, text, QByteArray::fromHex("f7")}},
        {FieldType::DateTime, QByteArray::fromHex("c0") + dateTimeText,
         {dateTimeText, QByteArray::fromHex("c1") + integer, QByteArray::fromHex("c0") + integer,
          QByteArray::fromHex("c076") + "2024-01-02T03:04:05Z00",
          QByteArray::fromHex("c074") + "2024-02-30T03:04:05+", QByteArray::fromHex("c073") + "2024-01-02T25:04:05"}},
        {FieldType::Date, QByteArray::fromHex("d903ec6a") + "2024-01-02",
         {QByteArray::fromHex("6a") + "2024-01-02", QByteArray::fromHex("c06a") + "2024-01-02",
          QByteArray::fromHex("d903ec6a") + "2024-13-02", QByteArray::fromHex("d903ec73") + "2024-01-02T00:00:00"}},
        {FieldType::Blob, QByteArray::fromHex("4100"), {text, integer}},
    };
    // SCOPED_TRACE tags each failure with the type name, and each refused item is printed in hex.
    for (const auto &c : cases) {
        SCOPED_TRACE(fieldTypeName(c.type).toStdString());
        EXPECT_NO_THROW(packet::decode(oneValue(c.type, c.good)));
        // rows.at(0).at(0) is the single cell of the single row.
        EXPECT_TRUE(isNullValue(packet::decode(oneValue(c.type, null)).rows.at(0).at(0)));
        for (const QByteArray &bad : c.bad)
            EXPECT_THAT(errorOf(oneValue(c.type, bad)), HasSubstr(str(texts::cellPlace(1, QStringLiteral("F")))))
                << bad.toHex().toStdString();
    }
}

TEST(PacketReject, AbsurdLengthsAndBrokenTextFailWithoutReadingAway)
{
    // Declared lengths far beyond the bytes that follow: nothing may be allocated or read for them.
    QByteArray rows = bytesOf(goodMap());
    // The packet is cut right after the rows key, so whatever is appended becomes the rows value.
    const QByteArray rowsKey = QByteArray::fromHex("64") + "rows";
    const qsizetype at = rows.indexOf(rowsKey) + rowsKey.size();
    rows.truncate(at);
    // The appended rows array declares far more entries than follow; the result must be an
    // ordinary truncation at hugeRows.size(), the first missing byte, with nothing reserved ahead
    // for the declared count.
    const QByteArray hugeRows = rows + QByteArray::fromHex("9a0000ffff8264") + "0001" + QByteArray::fromHex("03");
    EXPECT_EQ(errorOf(hugeRows), str(texts::packetTruncated(hugeRows.size())));
    // The declared length is the largest 64-bit value; the offset named is at + 9, one header byte
    // plus eight length bytes.
    EXPECT_THAT(errorOf(rows + QByteArray::fromHex("9bffffffffffffffff80")),
                HasSubstr(str(texts::packetImpossibleLength(at + 9))))
        << "the reader names the byte just past the length it refuses";
    // Text, byte-string and map lengths far beyond the input must all throw, not allocate.
    EXPECT_THROW(packet::decode(oneValue(FieldType::String, QByteArray::fromHex("7b000000ffffffffff41"))), tkt::Error);
    EXPECT_THROW(packet::decode(oneValue(FieldType::Blob, QByteArray::fromHex("5bffffffffffffffff41"))), tkt::Error);
    EXPECT_THROW(packet::decode(QByteArray::fromHex("bbffffffffffffffff")), tkt::Error);

    // Malformed UTF-8 must be refused in a definite text, inside an indefinite text's chunks, and
    // in a field name, each with Qt's InvalidUtf8String error.
    EXPECT_THAT(errorOf(oneValue(FieldType::String, QByteArray::fromHex("62c328"))), HasSubstr(str(texts::cborError(QCborError{QCborError::InvalidUtf8String}))));
    EXPECT_THAT(errorOf(oneValue(FieldType::String, QByteArray::fromHex("7f61416180ff"))), HasSubstr(str(texts::cborError(QCborError{QCborError::InvalidUtf8String}))));
    QByteArray badName = bytesOf(goodMap());
    // The field name is overwritten with four bytes of the same length, so the item's length stays
    // valid and only its content is bad.
    badName.replace(badName.indexOf("CODE"), 4, QByteArray::fromHex("c0afc0af"));
    EXPECT_THAT(errorOf(badName), HasSubstr(str(texts::cborError(QCborError{QCborError::InvalidUtf8String}))));

    // Arrays nested past any sensible depth, under a key the reader skips.
    QByteArray deep = bytesOf(goodMap());
    // The same header patch adds a fifth pair keyed "deep", whose value is 100000 nested
    // one-element arrays around a zero; this must end in tkt::Error, not a crash.
    deep[0] = char(0xa5);
    deep += QCborValue(QLatin1StringView("deep")).toCbor() + QByteArray(100000, char(0x81)) + '\0';
    EXPECT_THROW(packet::decode(deep), tkt::Error);
}

TEST(PacketReject, RandomDamageDecodesOrThrowsButNeverCrashes)
{
    const QByteArray good = validPacket();
    // The fixed seed makes the 4000 rounds the same on every run.
    QRandomGenerator rng(20240607);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes = good;
        // round % 4 cycles the damage: truncation in one round of four, one to four single-bit
        // flips in two, and in the fourth one byte overwritten plus one random byte inserted.
        switch (round % 4) {
        case 0:
            // bounded(size) is always below size, so at least one byte is cut and an empty packet
            // can occur.
            bytes.truncate(rng.bounded(int(bytes.size())));
            break;
        case 1:
        case 2:
            for (int flips = 1 + rng.bounded(4); flips > 0; --flips)
                bytes[rng.bounded(int(bytes.size()))] ^= char(1 << rng.bounded(8));
            break;
        default:
            bytes[rng.bounded(int(bytes.size()))] = char(rng.bounded(256));
            bytes.insert(rng.bounded(int(bytes.size())), char(rng.bounded(256)));
            break;
        }
        try {
            // Any tkt::Error is swallowed, since the test looks only for crashes or other
            // exception types.
            const packet::Contents c = packet::decode(bytes);
            // Whatever the decoder accepts, the encoder must be able to write again.
            EXPECT_EQ(packet::decode(packet::encode(c.fields, c.rows)).rows.size(), c.rows.size());
            ++accepted;
        } catch (const tkt::Error &) {
        }
    }
    // Flipped bits inside texts and numbers leave a valid packet: the loop did reach the decoder's end.
    EXPECT_GT(accepted, 0);
}
