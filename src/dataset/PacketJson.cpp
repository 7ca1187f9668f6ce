/*
 * Converts a data packet's fields and rows to and from a JSON text with a fixed layout. toJson
 * builds the text by hand, with one field object and one row array per line, and brings each cell
 * into its field's representation before writing it. Float values JSON cannot hold (NaN,
 * infinities, -0) are written as tagged strings, and a NaN keeps its bit pattern. fromJson parses
 * the text with QJsonDocument and checks the top-level keys, format and version. It then reads and
 * validates the fields with checkFields, and reads each row against those fields. Every rejection
 * throws tkt::Error through refuse, with a message naming the 1-based field or row; reading is
 * strict, so a value must match its field type exactly.
 */
#include "dataset/PacketJson.h"

#include "contracts/Errors.h"
#include "dataset/DateText.h"
#include "dataset/FloatBits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace dataset::packet {

namespace {

// The only accepted value of "format"; toJson writes the same literal into its header.
constexpr QLatin1StringView kFormat("tkt-datapacket");

// Floats JSON numbers cannot hold, as texts. A NaN other than the usual quiet one keeps its bits.
constexpr QLatin1StringView kNaN("NaN");
constexpr QLatin1StringView kNaNBits("NaN:");
constexpr QLatin1StringView kInfinity("Infinity");
constexpr QLatin1StringView kMinusInfinity("-Infinity");
constexpr QLatin1StringView kMinusZero("-0");
// The bit pattern written as plain "NaN"; any other NaN is written as "NaN:" followed by its 16
// hex digits, so its payload survives a round trip.
constexpr quint64 kQuietNaN = 0x7ff8000000000000ULL;

// Reinterprets the 64 bits as a double through memcpy rather than a pointer cast, which keeps the
// copy well defined.
double fromBits(quint64 bits)
{
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// ---------------------------------------------------------------------------------------------
// Writing

void appendString(QByteArray &out, QStringView text)
{
    // Escapes the UTF-8 bytes of the text. Bytes of 0x80 and above pass through unchanged, so
    // multibyte sequences stay whole; only quote, backslash and control bytes are escaped.
    out += '"';
    for (const char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (u < 0x20)
                out += "\\u00" + QByteArray::number(u, 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
}

// Takes the raw bits rather than a double so that a NaN's payload reaches the text; for example,
// the bits 0x7ff8000000000001 are written as "NaN:7ff8000000000001".
void appendFloat(QByteArray &out, quint64 bits)
{
    const double d = fromBits(bits);
    if (std::isnan(d)) {
        appendString(out, bits == kQuietNaN ? QString(kNaN)
                                            : kNaNBits + QString::number(bits, 16).rightJustified(16, u'0'));
    } else if (std::isinf(d)) {
        appendString(out, QString(d > 0 ? kInfinity : kMinusInfinity));
    } else if (d == 0 && std::signbit(d)) {
        // JSON readers, Qt's among them, take -0 and -0.0 for the integer 0.
        appendString(out, QString(kMinusZero));
    } else {
        // Shortest digits that read back to the same double, e.g. 0.1 is written as 0.1 rather
        // than 0.10000000000000001.
        out += QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
    }
}

// Writes one cell. `row` is the 0-based row index and is shown 1-based in the error text;
// null-like values become JSON null whatever the field type.
void appendValue(QByteArray &out, const Field &field, const QVariant &given, qsizetype row)
{
    if (isNullValue(given)) {
        out += "null";
        return;
    }
    QVariant value = given;
    // Conversion is tried only for values not already in the field's representation; a value that
    // cannot be converted stops the whole write.
    if (!inFieldRepresentation(field.type, given) && !toFieldValue(field.type, given, &value))
        throw tkt::Error(tkt::untranslated(QStringLiteral("Cannot write the JSON form: row %1, field \"%2\" (%3) holds "
                                                          "\"%4\", which does not fit the field")
                                               .arg(row + 1).arg(field.name, fieldTypeName(field.type), given.toString())));
    switch (field.type) {
    case FieldType::String: appendString(out, value.toString()); break;
    case FieldType::Integer: out += QByteArray::number(value.toLongLong()); break;
    case FieldType::Float: appendFloat(out, floatBits(value)); break;
    case FieldType::Boolean: out += value.toBool() ? "true" : "false"; break;
    // readValue accepts a DateTime only if this same call, with the same flag, yields exactly the
    // text it read, so the writer and the reader share one form.
    case FieldType::DateTime: appendString(out, datetext::dateTimeText(value.toDateTime(), true)); break;
    case FieldType::Date: appendString(out, datetext::dateText(value.toDate())); break;
    // Blob bytes travel as base64 text, which readValue decodes strictly.
    case FieldType::Blob: appendString(out, QString::fromLatin1(value.toByteArray().toBase64())); break;
    }
}

// Keys are written in a fixed order. "label" and "hidden" appear only when they differ from an
// empty label and a visible field, so readField treats their absence as those defaults.
void appendField(QByteArray &out, const Field &field)
{
    out += "{\"name\": ";
    appendString(out, field.name);
    out += ", \"type\": ";
    appendString(out, fieldTypeName(field.type));
    out += ", \"width\": " + QByteArray::number(field.width);
    if (!field.displayLabel.isEmpty()) {
        out += ", \"label\": ";
        appendString(out, field.displayLabel);
    }
    if (!field.visible)
        out += ", \"hidden\": true";
    out += '}';
}

// ---------------------------------------------------------------------------------------------
// Reading

[[noreturn]] void refuse(const QString &what)
{
    // Every reading error shares this prefix; the function never returns.
    throw tkt::Error(tkt::untranslated(QStringLiteral("invalid JSON form of a data packet: %1").arg(what)));
}

// Qt's reader keeps whole numbers (also those written with a fraction or exponent, such as 3.0)
// as 64-bit integers when they fit, and everything else as double.
std::optional<qint64> integerOf(const QJsonValue &v)
{
    // Relies on toVariant giving LongLong only for whole numbers within the 64-bit range. A
    // fraction such as 3.5, a number too large such as 1e300, a string or a missing value all give
    // nullopt.
    const QVariant x = v.toVariant();
    if (x.typeId() == QMetaType::LongLong)
        return x.toLongLong();
    return std::nullopt;
}

// Rejects the first key that is not in `known`; it does not check that required keys are present,
// which the callers do themselves.
void checkKeys(const QJsonObject &object, std::initializer_list<QLatin1StringView> known, const QString &where)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            refuse(QStringLiteral("%1 has the unknown key \"%2\"").arg(where, it.key()));
}

// Tries each type code from String through Blob in turn, so the codes must be contiguous in that
// range. A missing or non-text "type" reads as an empty string and matches none.
std::optional<FieldType> typeNamed(const QString &name)
{
    for (int code = int(FieldType::String); code <= int(FieldType::Blob); ++code)
        if (fieldTypeName(FieldType(code)) == name)
            return FieldType(code);
    return std::nullopt;
}

// `index` is 0-based; messages name the field from 1.
Field readField(const QJsonValue &v, qsizetype index)
{
    const QString where = QStringLiteral("field %1").arg(index + 1);
    if (!v.isObject())
        refuse(QStringLiteral("%1 must be an object").arg(where));
    const QJsonObject o = v.toObject();
    checkKeys(o, {QLatin1StringView("name"), QLatin1StringView("type"), QLatin1StringView("width"),
                  QLatin1StringView("label"), QLatin1StringView("hidden")}, where);
    Field field;
    // A name is required and must be non-empty text; "name": 5 and "name": "" are both refused.
    if (!o.value(u"name").isString() || o.value(u"name").toString().isEmpty())
        refuse(QStringLiteral("%1 needs a \"name\" that is a non-empty text").arg(where));
    field.name = o.value(u"name").toString();
    // A missing "type" reads as an empty string, which typeNamed rejects.
    const auto type = typeNamed(o.value(u"type").toString());
    if (!type)
        refuse(QStringLiteral("%1 (\"%2\") needs a \"type\": String, Integer, Float, Boolean, DateTime, Date or Blob")
                   .arg(where, field.name));
    field.type = *type;
    // The width must be a whole number from 0 to kMaxFieldWidth. 10.0 is accepted because Qt keeps
    // it as an integer, while 10.5 and "10" are refused.
    const auto width = integerOf(o.value(u"width"));
    if (!width || *width < 0 || *width > kMaxFieldWidth)
        refuse(QStringLiteral("%1 (\"%2\") needs a \"width\" that is a whole number from 0 to %3")
                   .arg(where, field.name).arg(kMaxFieldWidth));
    // The range check above keeps the value within kMaxFieldWidth before it is narrowed to int.
    field.width = int(*width);
    if (o.contains(u"label")) {
        if (!o.value(u"label").isString())
            refuse(QStringLiteral("%1 (\"%2\"): \"label\" must be text").arg(where, field.name));
        field.displayLabel = o.value(u"label").toString();
    }
    if (o.contains(u"hidden")) {
        if (!o.value(u"hidden").isBool())
            refuse(QStringLiteral("%1 (\"%2\"): \"hidden\" must be true or false").arg(where, field.name));
        // "hidden": true clears visible; when the key is absent, Field keeps its default.
        field.visible = !o.value(u"hidden").toBool();
    }
    return field;
}

// Maps back the texts appendFloat writes for values JSON cannot hold; any other text gives
// nullopt.
std::optional<QVariant> specialFloat(const QString &text)
{
    if (text == kNaN)
        return floatFromBits(kQuietNaN);
    if (text == kInfinity)
        return QVariant(HUGE_VAL);
    if (text == kMinusInfinity)
        return QVariant(-HUGE_VAL);
    if (text == kMinusZero)
        return QVariant(-0.0);
    // The NaN form needs exactly 16 hex digits after the prefix, and the bits must decode to a
    // NaN. A pattern for an ordinary number is refused, so each non-NaN value has only one
    // accepted form.
    if (text.startsWith(kNaNBits) && text.size() == kNaNBits.size() + 16) {
        bool ok = false;
        // toULongLong clears `ok` for any character that is not a hex digit.
        const quint64 bits = QStringView(text).mid(kNaNBits.size()).toULongLong(&ok, 16);
        if (ok && std::isnan(fromBits(bits)))
            return floatFromBits(bits);
    }
    return std::nullopt;
}

// The value in its field's representation; nullopt when it does not fit, with `rule` saying why.
std::optional<QVariant> readValue(const QJsonValue &v, FieldType type, const char *&rule)
{
    // JSON null is accepted for every field type and gives an invalid QVariant; `rule` is not set
    // in that case.
    if (v.isNull())
        return QVariant();
    // `text` is empty when `v` is not a string; the String and Blob cases therefore also test
    // isString, since an empty text is both a valid string and valid base64.
    const QString text = v.toString();
    switch (type) {
    case FieldType::String:
        rule = "a text";
        // A lone surrogate (\ud800) is JSON but no UTF-8 text a packet could hold.
        if (v.isString() && text.isValidUtf16())
            return QVariant(text);
        break;
    case FieldType::Integer:
        // integerOf refuses fractions and strings, so "3" and 3.5 both fail, while 3.0 passes.
        rule = "a whole number within the signed 64-bit range";
        if (const auto n = integerOf(v))
            return QVariant(qlonglong(*n));
        break;
    case FieldType::Float:
        rule = "a number, or \"NaN\", \"NaN:<16 hex digits>\", \"Infinity\", \"-Infinity\", \"-0\"";
        // Qt reports every JSON number as a double, so a whole number such as 3 is also accepted
        // here as 3.0.
        if (v.isDouble())
            return QVariant(v.toDouble());
        if (auto special = specialFloat(text))
            return special;
        break;
    case FieldType::Boolean:
        rule = "true or false";
        if (v.isBool())
            return QVariant(v.toBool());
        break;
    case FieldType::DateTime:
        rule = "a text yyyy-MM-ddTHH:mm:ss, with .zzz only when the milliseconds are not 0";
        // The round-trip test refuses texts that parse but are not the writer's form, such as a
        // time with ".000" milliseconds.
        if (const auto dt = datetext::parseDateTime(text); dt && datetext::dateTimeText(*dt, true) == text)
            return QVariant(*dt);
        break;
    case FieldType::Date:
        rule = "a text yyyy-MM-dd";
        // Unlike DateTime, a Date needs only to parse; there is no round-trip comparison.
        if (const auto d = datetext::parseDate(text))
            return QVariant(*d);
        break;
    case FieldType::Blob: {
        rule = "base64 text";
        // AbortOnBase64DecodingErrors makes any stray character fail the decode instead of being
        // skipped.
        const auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (v.isString() && bytes)
            return QVariant(*bytes);
        break;
    }
    }
    return std::nullopt;
}

// Renders a JSON value for an error message. Strings are quoted without escaping; any other value
// is serialized compactly inside a one-element array and the brackets are cut off, so [3.5] yields
// 3.5.
QString jsonText(const QJsonValue &v)
{
    if (v.isString())
        return QLatin1Char('"') + v.toString() + QLatin1Char('"');
    const QByteArray compact = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(compact.mid(1, compact.size() - 2));
}

// The row must be an array with exactly one value per field. The first cell that does not fit
// stops the read and names its 1-based row, the field and the rule it broke.
Row readRow(const QJsonValue &v, const FieldList &fields, qsizetype index)
{
    if (!v.isArray())
        refuse(QStringLiteral("row %1 must be an array").arg(index + 1));
    const QJsonArray values = v.toArray();
    if (values.size() != fields.size())
        refuse(QStringLiteral("row %1 has %2 values for %3 fields").arg(index + 1).arg(values.size()).arg(fields.size()));
    Row row;
    row.reserve(fields.size());
    for (qsizetype c = 0; c < fields.size(); ++c) {
        const Field &field = fields.at(c);
        // readValue sets `rule` before it can return nullopt, so the message always carries the
        // rule for the field's type.
        const char *rule = "";
        auto value = readValue(values.at(c), field.type, rule);
        if (!value)
            refuse(QStringLiteral("row %1, field \"%2\" (%3) holds %4; it takes null or %5")
                       .arg(index + 1).arg(field.name, fieldTypeName(field.type), jsonText(values.at(c)),
                            QLatin1StringView(rule)));
        row.append(std::move(*value));
    }
    return row;
}

} // namespace

// Writes a two-space-indented document whose header matches what fromJson checks. Any row whose
// size differs from the field count, or any cell that does not fit, throws and discards the
// partial text.
QByteArray toJson(const Contents &contents)
{
    QByteArray out = "{\n  \"format\": \"tkt-datapacket\",\n  \"version\": " + QByteArray::number(kFormatVersion)
                     + ",\n  \"fields\": [";
    for (qsizetype i = 0; i < contents.fields.size(); ++i) {
        out += i ? ",\n    " : "\n    ";
        appendField(out, contents.fields.at(i));
    }
    // With no fields the array closes on the same line, giving "fields": [].
    out += contents.fields.isEmpty() ? "],\n  \"rows\": [" : "\n  ],\n  \"rows\": [";
    for (qsizetype r = 0; r < contents.rows.size(); ++r) {
        const Row &row = contents.rows.at(r);
        // Checked before any cell is written, so appendValue's fields.at(c) stays within the field
        // list.
        if (row.size() != contents.fields.size())
            throw tkt::Error(tkt::untranslated(QStringLiteral("Cannot write the JSON form: row %1 has %2 values for %3 fields")
                                                   .arg(r + 1).arg(row.size()).arg(contents.fields.size())));
        out += r ? ",\n    [" : "\n    [";
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c)
                out += ", ";
            appendValue(out, contents.fields.at(c), row.at(c), r);
        }
        out += ']';
    }
    // An empty row list closes as "rows": [] on its line, matching the fields layout.
    out += contents.rows.isEmpty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// Checks come in a fixed order: JSON syntax, top-level object, known keys, format, version, the
// two arrays, then each field, then the field list as a whole, then each row. Rows are read only
// after the fields are known to be valid.
Contents fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // The offset is the byte position in the input where Qt's parser stopped.
    if (error.error != QJsonParseError::NoError)
        throw tkt::Error(tkt::untranslated(QStringLiteral("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset)));
    if (!document.isObject())
        refuse(QStringLiteral("the document must be an object"));
    const QJsonObject top = document.object();
    checkKeys(top, {QLatin1StringView("format"), QLatin1StringView("version"), QLatin1StringView("fields"),
                    QLatin1StringView("rows")}, QStringLiteral("the document"));
    // A missing or non-text "format" reads as an empty string and is refused.
    if (top.value(u"format").toString() != kFormat)
        refuse(QStringLiteral("\"format\" must be \"%1\"").arg(kFormat));
    // A version that is not a whole number gives nullopt, which never equals kFormatVersion, so
    // 1.5 and "1" are both refused.
    if (integerOf(top.value(u"version")) != kFormatVersion)
        refuse(QStringLiteral("\"version\" must be %1").arg(kFormatVersion));
    if (!top.value(u"fields").isArray())
        refuse(QStringLiteral("\"fields\" must be an array"));
    if (!top.value(u"rows").isArray())
        refuse(QStringLiteral("\"rows\" must be an array"));

    Contents out;
    const QJsonArray fields = top.value(u"fields").toArray();
    for (qsizetype i = 0; i < fields.size(); ++i)
        out.fields.append(readField(fields.at(i), i));
    try {
        // checkFields reports list-wide problems in its own words; its message is thrown again
        // through refuse so it carries the same prefix as the other reading errors.
        checkFields(out.fields);
    } catch (const tkt::Error &e) {
        refuse(e.message());
    }
    const QJsonArray rows = top.value(u"rows").toArray();
    out.rows.reserve(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r)
        out.rows.append(readRow(rows.at(r), out.fields, r));
    return out;
}

} // namespace dataset::packet
