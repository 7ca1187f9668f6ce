#include "dataset/Field.h"

#include "contracts/Errors.h"
#include "dataset/DateText.h"
#include "dataset/Texts.h"

#include <QSet>
#include <algorithm>
#include <vector>
#include <cmath>
#include <limits>

namespace dataset {

// A code outside the enumerators falls past the switch and gets the unknown-type text, which
// carries the raw number.
QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::String: return QStringLiteral("String");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::DateTime: return QStringLiteral("DateTime");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::Blob: return QStringLiteral("Blob");
    }
    return texts::unknownTypeName(int(type));
}

bool isKnownFieldType(int code)
{
    // Relies on the enumerators from String to Blob forming one contiguous span, with String
    // lowest and Blob highest.
    return code >= int(FieldType::String) && code <= int(FieldType::Blob);
}

QString foldedName(const QString &name)
{
    // Field names are nearly always ASCII: folding those by hand spares the Unicode tables, which
    // cost more than the rest of a small packet's checks.
    QString folded(name.size(), Qt::Uninitialized);
    // data() on the freshly sized string gives a writable buffer of the same length, and every
    // position is written before the copy is returned.
    QChar *out = folded.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // The first non-ASCII unit abandons the partial copy and lets Qt fold the whole name
        // instead.
        if (c >= 0x80)
            return name.toCaseFolded();
        // Only A to Z shift by 32, e.g. 'N' (0x4E) becomes 'n' (0x6E); digits, underscores and the
        // other ASCII characters stay as they are.
        out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
    return folded;
}

namespace {

// A hash of the folded name, computed without building it for ASCII names.
size_t foldedHash(const QString &name)
{
    // 64-bit FNV-1a whatever the width of size_t: on 32-bit Windows its constants would be cut.
    quint64 h = 1469598103934665603ULL;
    for (const QChar ch : name) {
        char16_t c = ch.unicode();
        // A name with any non-ASCII unit is hashed as Qt's hash of its folded copy rather than by
        // the FNV loop.
        if (c >= 0x80)
            return qHash(name.toCaseFolded());
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c + 32);
        // Lower-casing before mixing makes 'ID' and 'id' give the same hash.
        h = (h ^ c) * 1099511628211ULL;
    }
    return size_t(h);
}

} // namespace

// Throws tkt::Error on the first problem found: an empty name, a type code outside the known span,
// a width outside 0 to kMaxFieldWidth, or two names that are equal after folding.
void checkFields(const FieldList &fields)
{
    // A query that keeps its field list hands the same shared list to every table it fills. While
    // this copy holds it, the shared list cannot change (a write would detach it first), so a list
    // found here was already checked.
    thread_local FieldList lastChecked;
    // Both the data pointer and the size must match the remembered list. An empty list always goes
    // through the loop, which accepts it without work.
    if (!fields.isEmpty() && fields.constData() == lastChecked.constData() && fields.size() == lastChecked.size())
        return;
    // Repeated names are found among equal hashes of the folded names: no set, no folded copies,
    // since every query result and every packet checks its field list.
    std::vector<std::pair<size_t, qsizetype>> keys;
    keys.reserve(size_t(fields.size()));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field &f = fields.at(i);
        if (f.name.isEmpty())
            throw tkt::Error(texts::fieldWithoutName());
        if (!isKnownFieldType(int(f.type)))
            throw tkt::Error(texts::fieldUnknownTypeCode(f.name, int(f.type)));
        if (f.width < 0 || f.width > kMaxFieldWidth)
            throw tkt::Error(texts::fieldImpossibleWidth(f.name, f.width));
        keys.emplace_back(foldedHash(f.name), i);
    }
    // Pairs sort by hash and then by index, so names that share a hash sit next to each other in
    // list order, and the inner scan only needs to look backwards from k.
    std::sort(keys.begin(), keys.end());
    for (size_t k = 1; k < keys.size(); ++k) {
        if (keys[k].first != keys[k - 1].first)
            continue;
        // Equal hashes: the names may still differ; the later one in the list is the repeat.
        for (size_t j = k; j-- > 0 && keys[j].first == keys[k].first;) {
            const QString &a = fields.at(keys[j].second).name;
            const QString &b = fields.at(keys[k].second).name;
            if (foldedName(a) == foldedName(b))
                throw tkt::Error(texts::fieldRepeated(keys[j].second > keys[k].second ? a : b));
        }
    }
    // Only a list that passed every check is remembered. A throw leaves the previous entry in
    // place.
    lastChecked = fields;
}

namespace {

// Qt metatype ids that count as whole numbers. Bool is left out here, and each caller handles it
// on its own.
bool isIntegral(int typeId)
{
    switch (typeId) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(int typeId)
{
    return typeId == QMetaType::Double || typeId == QMetaType::Float;
}

// Returns false rather than wrapping or truncating a value that does not fit a qlonglong exactly.
bool toInteger(const QVariant &value, qlonglong *out)
{
    const int id = value.typeId();
    bool ok = false;
    if (id == QMetaType::ULongLong || id == QMetaType::ULong) {
        const qulonglong u = value.toULongLong(&ok);
        // An unsigned value above the signed maximum would turn negative in the cast, so it is
        // refused: 2^63 fails and 2^63-1 passes.
        if (!ok || u > qulonglong(std::numeric_limits<qlonglong>::max()))
            return false;
        *out = qlonglong(u);
        return true;
    }
    if (isIntegral(id) || id == QMetaType::Bool) {
        *out = value.toLongLong(&ok);
        return ok;
    }
    if (isFloating(id)) {
        // E.g. 3.0 becomes 3, 3.5 fails the truncation test, NaN and infinities fail isfinite, and
        // -2^63 is exactly representable as a double, so it passes.
        const double d = value.toDouble();
        // Only whole numbers that survive the trip; 2^63 itself is already out of range.
        if (!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            return false;
        *out = qlonglong(d);
        return true;
    }
    if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        *out = value.toString().trimmed().toLongLong(&ok);
        return ok;
    }
    return false;
}

bool toDouble(const QVariant &value, double *out)
{
    const int id = value.typeId();
    bool ok = false;
    if (isFloating(id) || isIntegral(id)) {
        *out = value.toDouble(&ok);
        return ok;
    }
    if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        *out = value.toString().trimmed().toDouble(&ok);
        return ok;
    }
    return false;
}

bool toBoolean(const QVariant &value, bool *out)
{
    const int id = value.typeId();
    // Numbers go through QVariant::toBool, so any nonzero value is true, 0.5 included.
    if (id == QMetaType::Bool || isIntegral(id) || isFloating(id)) {
        *out = value.toBool();
        return true;
    }
    if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        const QString s = value.toString().trimmed();
        // Text accepts only true or false in any letter case, or 1 or 0; anything else, such as
        // 'yes', is refused.
        if (s.compare(u"true", Qt::CaseInsensitive) == 0 || s == u"1") {
            *out = true;
            return true;
        }
        if (s.compare(u"false", Qt::CaseInsensitive) == 0 || s == u"0") {
            *out = false;
            return true;
        }
    }
    return false;
}

} // namespace

// On success *result holds the field's own representation. On failure false is returned and
// *result is left untouched. A null of any kind becomes an invalid QVariant.
bool toFieldValue(FieldType type, const QVariant &value, QVariant *result)
{
    if (isNullValue(value)) {
        *result = QVariant();
        return true;
    }
    const int id = value.typeId();
    switch (type) {
    case FieldType::String:
        if (id == QMetaType::QString) {
            *result = value;
            return true;
        }
        if (id == QMetaType::QByteArray) {
            *result = QString::fromUtf8(value.toByteArray());
            return true;
        }
        // Other kinds go through QVariant's string conversion, e.g. an int 7 becomes '7'; kinds
        // with no such conversion are refused.
        if (!value.canConvert<QString>())
            return false;
        *result = value.toString();
        return true;
    case FieldType::Integer: {
        qlonglong n = 0;
        if (!toInteger(value, &n))
            return false;
        *result = n;
        return true;
    }
    case FieldType::Float: {
        double d = 0;
        if (!toDouble(value, &d))
            return false;
        *result = d;
        return true;
    }
    case FieldType::Boolean: {
        bool b = false;
        if (!toBoolean(value, &b))
            return false;
        *result = b;
        return true;
    }
    case FieldType::DateTime: {
        QDateTime dt;
        if (id == QMetaType::QDateTime) {
            // A local date-time that fell in a daylight-saving gap is invalid but still holds the
            // reading it was made from, which is the value.
            const QDateTime given = value.toDateTime();
            dt = datetext::wallClock(given.date(), given.time());
        } else if (id == QMetaType::QDate)
            dt = datetext::wallClock(value.toDate(), QTime(0, 0));
        else if (id == QMetaType::QString) {
            const auto parsed = datetext::parseDateTime(value.toString().trimmed(), true);
            if (!parsed)
                return false;
            dt = *parsed;
        } else
            return false;
        // Every date-time path ends here: the value must be valid and its date must pass
        // datetext::inRange, or it is refused.
        if (!dt.isValid() || !datetext::inRange(dt.date()))
            return false;
        *result = dt;
        return true;
    }
    case FieldType::Date: {
        QDate d;
        if (id == QMetaType::QDate)
            d = value.toDate();
        else if (id == QMetaType::QDateTime)
            d = value.toDateTime().date();
        else if (id == QMetaType::QString) {
            // Text that does not parse leaves d default-constructed, so it goes on to the range
            // check below rather than returning false here.
            const QString s = value.toString().trimmed();
            if (const auto parsed = datetext::parseDateTime(s, true))
                d = parsed->date();
        } else
            return false;
        if (!datetext::inRange(d))
            return false;
        *result = d;
        return true;
    }
    case FieldType::Blob:
        // Text is stored as its UTF-8 bytes; no other kind converts to a blob.
        if (id == QMetaType::QByteArray) {
            *result = value;
            return true;
        }
        if (id == QMetaType::QString) {
            *result = value.toString().toUtf8();
            return true;
        }
        return false;
    }
    // Reached only for a type code outside the enumerators.
    return false;
}

// Lets callers skip conversion when the variant already has the exact type toFieldValue would
// produce; an integer must be LongLong, and an Int holding the same number does not count.
bool inFieldRepresentation(FieldType type, const QVariant &value)
{
    switch (type) {
    case FieldType::String: return value.typeId() == QMetaType::QString;
    case FieldType::Integer: return value.typeId() == QMetaType::LongLong;
    case FieldType::Float: return value.typeId() == QMetaType::Double;
    case FieldType::Boolean: return value.typeId() == QMetaType::Bool;
    case FieldType::DateTime:
        // The && tests the type first, so the cast reads a QDateTime only when one is held. A
        // date-time must also be in wall-clock form.
        return value.typeId() == QMetaType::QDateTime
               && datetext::isWallClock(*static_cast<const QDateTime *>(value.constData()));
    case FieldType::Date: return value.typeId() == QMetaType::QDate;
    case FieldType::Blob: return value.typeId() == QMetaType::QByteArray;
    }
    return false;
}

// Null values give a null QString. A value that cannot be converted falls back to
// QVariant::toString. All others are formatted by field type.
QString valueText(FieldType type, const QVariant &value)
{
    if (isNullValue(value))
        return QString();
    // Text fields holding a QString are returned directly, with no conversion.
    if (type == FieldType::String && value.typeId() == QMetaType::QString)
        return *static_cast<const QString *>(value.constData());
    QVariant v;
    if (!toFieldValue(type, value, &v))
        return value.toString();
    switch (type) {
    case FieldType::String:
        return v.toString();
    case FieldType::Integer:
        return QString::number(v.toLongLong());
    case FieldType::Float:
        // Fixed notation with the shortest digits that read back the same, e.g. 0.1 gives '0.1'
        // and 1e20 gives '100000000000000000000'.
        return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    case FieldType::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::DateTime:
        return datetext::dateTimeText(v.toDateTime(), false);
    case FieldType::Date:
        return datetext::dateText(v.toDate());
    case FieldType::Blob:
        // Blob bytes show as lowercase hex, e.g. bytes 0x0A 0xFF give '0aff'.
        return QString::fromLatin1(v.toByteArray().toHex());
    }
    return v.toString();
}

} // namespace dataset
