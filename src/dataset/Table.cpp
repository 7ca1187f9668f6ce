/*
 * Table keeps a field list, every row, and a list of visible row indexes that an optional
 * predicate selects; the cursor moves over positions in that visible list, not over m_rows. Values
 * are read and written by field name on the current row, matching the name exactly first and then
 * case-insensitively. Each change to the rows, the predicate or the filtered flag rebuilds
 * m_visible with computeVisible and then either returns to the first row or keeps the current one
 * through showRows. setFilter and setFiltered restore their previous state if the predicate
 * throws. Packets and files are loaded into a separate Table that replaces this one only once it
 * is complete.
 */
#include "dataset/Table.h"

#include "contracts/Errors.h"
#include "dataset/Packet.h"
#include "dataset/Texts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace dataset {

namespace {

// Two nulls are equal and a null never equals a value. Floats compare with ==, so a NaN never
// matches itself while 0.0 matches -0.0.
bool sameValue(FieldType type, const QVariant &a, const QVariant &b)
{
    const bool aNull = isNullValue(a), bNull = isNullValue(b);
    if (aNull || bNull)
        return aNull && bNull;
    switch (type) {
    case FieldType::String: return a.toString() == b.toString();
    case FieldType::Integer: return a.toLongLong() == b.toLongLong();
    case FieldType::Float: return a.toDouble() == b.toDouble();
    case FieldType::Boolean: return a.toBool() == b.toBool();
    case FieldType::DateTime: return a.toDateTime() == b.toDateTime();
    case FieldType::Date: return a.toDate() == b.toDate();
    case FieldType::Blob: return a.toByteArray() == b.toByteArray();
    }
    return false;
}

} // namespace

// Looks the name up in the table's field list; a row shorter than that list yields a null for the
// missing cells instead of throwing.
QVariant RowView::value(const QString &fieldName) const
{
    const int i = m_table.fieldIndex(fieldName);
    if (i < 0)
        throw tkt::Error(texts::noSuchField(fieldName));
    return i < m_row.size() ? m_row.at(i) : QVariant();
}

QString RowView::text(const QString &fieldName) const
{
    const QVariant v = value(fieldName);
    // value has already thrown for an unknown name, so this second lookup always finds the field.
    return valueText(m_table.fields().at(m_table.fieldIndex(fieldName)).type, v);
}

Table::Table(FieldList fields)
{
    setFields(std::move(fields));
}

// Rows are converted into their fields' representations, and the first value that does not fit
// throws.
Table::Table(FieldList fields, QList<Row> rows)
{
    adopt(std::move(fields), std::move(rows), true);
}

// The rows must already be in their fields' representations; that is checked only by Q_ASSERT, so
// release builds take them as they are.
Table Table::ofFieldValues(FieldList fields, QList<Row> rows)
{
    Table table;
    table.adopt(std::move(fields), std::move(rows), false);
    return table;
}

// Every row is checked and converted on the local copies before any member is assigned, so a count
// or conversion error leaves the table unchanged. Rows are numbered from 1 in the messages.
void Table::adopt(FieldList fields, QList<Row> rows, bool convert)
{
    checkFields(fields);
    const qsizetype width = fields.size();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        Row &row = rows[r];
        if (row.size() != width)
            throw tkt::Error(texts::rowValueCount(r + 1, row.size(), width));
        if (!convert) {
            for (qsizetype c = 0; c < width; ++c)
                Q_ASSERT(!row.at(c).isValid() || inFieldRepresentation(fields.at(c).type, row.at(c)));
            continue;
        }
        for (qsizetype c = 0; c < width; ++c) {
            QVariant &v = row[c];
            const FieldType type = fields.at(c).type;
            // Null-like values are normalized to an invalid QVariant, so every stored null has the
            // same form.
            if (isNullValue(v)) {
                if (v.isValid())
                    v = QVariant();
                continue;
            }
            if (inFieldRepresentation(type, v))
                continue;
            QVariant stored;
            if (!toFieldValue(type, v, &stored))
                throw tkt::Error(texts::rowValueDoesNotFit(r + 1, v.toString(), fields.at(c).name, fieldTypeName(type)));
            v = std::move(stored);
        }
    }
    m_fields = std::move(fields);
    m_rows = std::move(rows);
    m_visible = computeVisible();
    // The cursor goes to the first visible row, with eof set when no row shows.
    first();
}

// Changing the field list discards all rows, since they no longer match.
void Table::setFields(FieldList fields)
{
    checkFields(fields);
    m_fields = std::move(fields);
    emptyTable();
}

int Table::fieldIndex(const QString &name) const
{
    // Callers nearly always spell the name as the field does; that comparison is a memcmp.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name == name)
            return i;
    // Used only when no name matches exactly; the first case-insensitive match wins.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Table::requireField(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw tkt::Error(texts::noSuchField(name));
    return i;
}

Field &Table::field(const QString &name)
{
    return m_fields[requireField(name)];
}

const Field &Table::field(const QString &name) const
{
    return m_fields.at(requireField(name));
}

// Counts only the visible rows, so with a filter active the count can be less than the number of
// rows held.
int Table::recordCount() const
{
    return int(m_visible.size());
}

// The cursor is 0 even when nothing shows; eof is what marks the empty case.
void Table::first()
{
    m_cursor = 0;
    m_eof = m_visible.isEmpty();
}

// Past the last visible row the cursor stays where it is and only eof is set. With 3 visible rows
// and the cursor at 2, next() leaves the cursor at 2 and sets eof, so value() still reads that
// row.
void Table::next()
{
    if (m_cursor + 1 < m_visible.size())
        ++m_cursor;
    else
        m_eof = true;
}

bool Table::eof() const
{
    return m_eof || m_visible.isEmpty();
}

// A 0-based position among the visible rows, or -1 when none show.
int Table::recNo() const
{
    return m_visible.isEmpty() ? -1 : m_cursor;
}

// Positions count visible rows only; a valid move clears eof.
void Table::moveTo(int position)
{
    if (position < 0 || position >= m_visible.size())
        throw tkt::Error(texts::rowOutOfRange(position, m_visible.size()));
    m_cursor = position;
    m_eof = false;
}

const Row &Table::visibleRow(int position) const
{
    if (position < 0 || position >= m_visible.size())
        throw tkt::Error(texts::rowOutOfRange(position, m_visible.size()));
    // Maps a visible position to its index in m_rows.
    return m_rows.at(m_visible.at(position));
}

int Table::currentIndex() const
{
    // An index into m_rows rather than a visible position; -1 when nothing shows.
    return m_visible.isEmpty() ? -1 : m_visible.at(m_cursor);
}

int Table::requireCurrent() const
{
    const int i = currentIndex();
    if (i < 0)
        throw tkt::Error(texts::noCurrentRow());
    return i;
}

QVariant Table::value(const QString &fieldName) const
{
    const int f = requireField(fieldName);
    return m_rows.at(requireCurrent()).at(f);
}

QString Table::text(const QString &fieldName) const
{
    const int f = requireField(fieldName);
    return valueText(m_fields.at(f).type, m_rows.at(requireCurrent()).at(f));
}

// The value is converted into the field's representation before it is stored. Visibility is not
// recomputed here, and post() is what applies the filter to the change.
void Table::setValue(const QString &fieldName, const QVariant &value)
{
    const int f = requireField(fieldName);
    const int row = requireCurrent();
    QVariant stored;
    if (!toFieldValue(m_fields.at(f).type, value, &stored))
        throw tkt::Error(texts::valueDoesNotFit(value.toString(), m_fields.at(f).name, fieldTypeName(m_fields.at(f).type)));
    m_rows[row][f] = stored;
}

void Table::append()
{
    // A new row with one default value for each field, added after all existing rows.
    m_rows.append(Row(m_fields.size()));
    // The new row shows until post(), whatever the filter says, so that it can be filled in.
    m_visible.append(int(m_rows.size()) - 1);
    m_cursor = int(m_visible.size()) - 1;
    m_eof = false;
}

// Re-applies the filter, keeping the cursor on the same row if it still shows; otherwise the
// cursor takes that row's position among the remaining rows.
void Table::post()
{
    if (m_filtered && m_predicate)
        showRows(computeVisible(), currentIndex());
}

// The sought value is converted to the field's type first, and one that cannot be converted
// returns false without moving. The search covers visible rows from the top, and the cursor stays
// put on a miss.
bool Table::locate(const QString &fieldName, const QVariant &value)
{
    const int f = requireField(fieldName);
    const FieldType type = m_fields.at(f).type;
    QVariant target;
    if (!toFieldValue(type, value, &target))
        return false;
    for (int pos = 0; pos < m_visible.size(); ++pos) {
        if (sameValue(type, m_rows.at(m_visible.at(pos)).at(f), target)) {
            m_cursor = pos;
            m_eof = false;
            return true;
        }
    }
    return false;
}

// When filtering is off the predicate is only stored. Otherwise it is swapped in, the rows are
// recomputed, and the old predicate is swapped back if it throws, so the visible list and cursor
// stay as they were.
void Table::setFilter(Predicate predicate)
{
    if (!m_filtered) {
        m_predicate = std::move(predicate);
        return;
    }
    QList<int> visible;
    std::swap(predicate, m_predicate);
    try {
        visible = computeVisible();
    } catch (...) {
        std::swap(predicate, m_predicate);
        throw;
    }
    showRows(std::move(visible), -1);
}

// If the predicate throws, the flag is restored; m_visible is untouched because showRows was never
// reached.
void Table::setFiltered(bool on)
{
    m_filtered = on;
    try {
        showRows(computeVisible(), -1);
    } catch (...) {
        m_filtered = !on;
        throw;
    }
}

// Calls the predicate once per row, in m_rows order, with a RowView of that row; the resulting
// indexes are therefore ascending.
QList<int> Table::computeVisible() const
{
    QList<int> visible;
    const bool filtering = m_filtered && m_predicate;
    visible.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i)
        if (!filtering || m_predicate(RowView(*this, m_rows.at(i))))
            visible.append(i);
    return visible;
}

// keepRowIndex is an index into m_rows, and -1 means return to the first visible row.
void Table::showRows(QList<int> visible, int keepRowIndex)
{
    const int oldCursor = m_cursor;
    m_visible = std::move(visible);
    if (keepRowIndex >= 0) {
        const qsizetype pos = m_visible.indexOf(keepRowIndex);
        if (pos >= 0) {
            m_cursor = int(pos);
            m_eof = false;
            return;
        }
        // The row left the visible ones: the row that followed it takes its place.
        m_cursor = std::max(0, std::min(oldCursor, int(m_visible.size()) - 1));
        m_eof = m_visible.isEmpty();
        return;
    }
    first();
}

void Table::emptyTable()
{
    m_rows.clear();
    m_visible.clear();
    first();
}

// Returns a copy of the row, so later edits to the table do not change it.
Row Table::currentRow() const
{
    return m_rows.at(requireCurrent());
}

Table Table::fromPacket(const QByteArray &packet)
{
    Table table;
    table.loadPacket(packet);
    return table;
}

// A decode error or a throwing predicate fires before *this is assigned, leaving the table as it
// was; the current predicate and filtered flag carry over to the loaded rows.
void Table::loadPacket(const QByteArray &packet)
{
    packet::Contents contents = packet::decode(packet);
    Table loaded;
    loaded.m_fields = std::move(contents.fields);
    loaded.m_rows = std::move(contents.rows);
    loaded.m_predicate = m_predicate;
    loaded.m_filtered = m_filtered;
    loaded.m_visible = loaded.computeVisible();
    loaded.first();
    *this = std::move(loaded);
}

QByteArray Table::toPacket() const
{
    return packet::encode(m_fields, m_rows);
}

void Table::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw tkt::Error(texts::cannotOpenTableFile(
            path, QFileInfo::exists(path) ? tkt::untranslated(file.errorString()) : texts::fileDoesNotExist()));
    const QByteArray bytes = file.readAll();
    // readAll can return partial data on failure, so the device's error state is checked
    // explicitly.
    if (file.error() != QFileDevice::NoError)
        throw tkt::Error(texts::cannotReadTableFile(path, tkt::untranslated(file.errorString())));
    try {
        loadPacket(bytes);
    } catch (const tkt::Error &e) {
        // Any decoding error is reported as a damaged file, with the decoder's message kept as the
        // reason.
        throw tkt::Error(texts::damagedTableFile(path, tkt::shownTextOf(e)));
    }
}

void Table::saveToFile(const QString &path) const
{
    const QByteArray bytes = toPacket();
    // Written beside the old file and renamed over it, so a failed save never leaves half a table.
    QSaveFile file(path);
    // commit() replaces the old file only when every step has succeeded; any failure is reported
    // with the error text the QSaveFile gives.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw tkt::Error(texts::cannotWriteTableFile(path, tkt::untranslated(file.errorString())));
}

} // namespace dataset
