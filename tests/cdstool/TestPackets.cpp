/*
 * Builds the contents that the packet tests share, and the small file helpers they use.
 * everyTypeContents lays out eight fields over seven types and twelve rows of edge values;
 * everyTypePacket encodes them, and noRowPacket encodes the same fields with no row. The JSON
 * tests look for text written from particular rows, so changing a row's value or its place changes
 * what they must find. readBytes and writeBytes throw tkt::Error naming the path when a file
 * cannot be opened, and writeBytes also throws when fewer bytes were written than given.
 */
#include "TestPackets.h"

#include "contracts/Errors.h"
#include "dataset/DateText.h"
#include "dataset/FloatBits.h"

#include <QFile>
#include <cstring>
#include <limits>

using namespace dataset;

namespace {

// Defaults are width 0, no label and visible; the name is read as UTF-8.
Field field(const char *name, FieldType type, int width = 0, const QString &label = {}, bool visible = true)
{
    return Field{QString::fromUtf8(name), type, width, label, visible};
}

// Gives a Float value with exactly these bits, so a NaN with a chosen sign and payload can be
// written, which no double literal can state.
QVariant bits(quint64 b)
{
    return floatFromBits(b);
}

} // namespace

packet::Contents everyTypeContents()
{
    packet::Contents c;
    c.fields = {
        field("NMCONSUMIDOR", FieldType::String, 400, QStringLiteral("Nome do consumidor")),
        field("QTITEM", FieldType::Integer),
        field("VRPRECO", FieldType::Float, 0, QStringLiteral("Preço (€)")),
        field("IDATIVO", FieldType::Boolean, 0, {}, false),
        field("DTABERTURA", FieldType::DateTime),
        field("DTNASC", FieldType::Date),
        field("FOTO", FieldType::Blob, 0, {}, false),
        field("CDFILIAL", FieldType::String, 4),
    };
    // All 256 byte values in order, for the first row's Blob.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const auto at = [](int y, int mo, int d, int h, int mi, int s, int ms) {
        return QVariant(datetext::wallClock(QDate(y, mo, d), QTime(h, mi, s, ms)));
    };
    // A text that needs escaping in JSON: a quote, a backslash, a newline, a tab, the control
    // character 0x01, and an emoji outside the 16-bit range, which UTF-16 holds as a surrogate
    // pair.
    const QString odd = QStringLiteral("São João \U0001F355 \"aspas\" \\ barra\n\ttab\x01 fim");
    // The third row is null in every column, while the fourth holds the texts "<null>" and "null",
    // so a null and a text that reads like one must stay apart. The sixth row's integer
    // 9007199254740993 is 2^53+1, the first integer a double cannot hold exactly. The rows from
    // "x" on vary only the Float: 0.1, 1e20, the smallest subnormal, the most negative finite
    // double, 3.0, and a NaN with its sign bit set.
    c.rows = {
        {odd, qlonglong(std::numeric_limits<qint64>::min()), -0.0, true, at(2024, 5, 6, 19, 30, 0, 250),
         QDate(1, 1, 1), all, QStringLiteral("0001")},
        {QString(""), qlonglong(std::numeric_limits<qint64>::max()), bits(0x7ff8000000000000ULL), false,
         at(9999, 12, 31, 23, 59, 59, 999), QDate(9999, 12, 31), QByteArray(""), QStringLiteral("  a ")},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {QStringLiteral("<null>"), qlonglong(0), bits(0xfff0000000000001ULL), true, at(1, 1, 1, 0, 0, 0, 0),
         QDate(2024, 2, 29), QByteArray("\0", 1), QStringLiteral("null")},
        {QStringLiteral("0.1"), qlonglong(-1), std::numeric_limits<double>::infinity(), false,
         at(2024, 3, 31, 2, 30, 0, 0), QVariant(), QByteArray("\xff\x10", 2), QVariant()},
        {QStringLiteral("\u00a0"), qlonglong(9007199254740993LL), -std::numeric_limits<double>::infinity(), QVariant(),
         QVariant(), QDate(2000, 1, 1), QVariant(), QStringLiteral("é")},
        {QStringLiteral("x"), qlonglong(42), 0.1, true, QVariant(), QVariant(), QVariant(), QVariant()},
        {QStringLiteral("y"), qlonglong(43), 1e20, true, QVariant(), QVariant(), QVariant(), QVariant()},
        {QStringLiteral("z"), qlonglong(44), 4.9406564584124654e-324, true, QVariant(), QVariant(), QVariant(), QVariant()},
        {QStringLiteral("w"), qlonglong(45), -1.7976931348623157e308, true, QVariant(), QVariant(), QVariant(), QVariant()},
        {QStringLiteral("v"), qlonglong(46), 3.0, true, QVariant(), QVariant(), QVariant(), QVariant()},
        {QStringLiteral("u"), qlonglong(47), bits(0xfff8000000000000ULL), true, QVariant(), QVariant(), QVariant(), QVariant()},
    };
    return c;
}

QByteArray everyTypePacket()
{
    const auto c = everyTypeContents();
    return packet::encode(c.fields, c.rows);
}

// The same fields with no row, for a packet that holds only its field list.
QByteArray noRowPacket()
{
    const auto c = everyTypeContents();
    return packet::encode(c.fields, {});
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw tkt::Error(QStringLiteral("cannot read %1").arg(path));
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The write counts as failed unless every byte goes out in this one call.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw tkt::Error(QStringLiteral("cannot write %1").arg(path));
}
