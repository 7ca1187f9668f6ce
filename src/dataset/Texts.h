#pragma once
// Every text the dataset layer composes for a failure. They end up in the operator's error boxes
// (a damaged table file beside the host, a packet a service returned), so they are worded in the
// host's language and kept in Brazilian Portuguese for the log; the details a technician needs to
// find the fault (file path, byte offset, row and field numbers and names, field type names) are
// kept as they are. Decoder reasons start in lower case: they follow another text ("O arquivo de
// tabela ... está danificado: ").

#include "contracts/ShownText.h"

#include <QCborError>
#include <QString>

namespace dataset::texts {

// --- Table files --------------------------------------------------------------------------------

tkt::ShownText cannotOpenTableFile(const QString &path, const tkt::ShownText &reason);
tkt::ShownText cannotReadTableFile(const QString &path, const tkt::ShownText &reason);
tkt::ShownText cannotWriteTableFile(const QString &path, const tkt::ShownText &reason);
tkt::ShownText damagedTableFile(const QString &path, const tkt::ShownText &reason);
// The reason given when the file to open is not there at all.
tkt::ShownText fileDoesNotExist();

// --- Tables -------------------------------------------------------------------------------------

tkt::ShownText noSuchField(const QString &fieldName);
tkt::ShownText noCurrentRow();
// position counts from 0, as the caller gave it.
tkt::ShownText rowOutOfRange(qint64 position, qint64 shownRows);
// row counts from 1.
tkt::ShownText rowValueCount(qint64 row, qint64 values, qint64 fields);
tkt::ShownText rowValueDoesNotFit(qint64 row, const QString &value, const QString &fieldName, const QString &typeName);
tkt::ShownText valueDoesNotFit(const QString &value, const QString &fieldName, const QString &typeName);

// --- Field lists --------------------------------------------------------------------------------

tkt::ShownText fieldWithoutName();
tkt::ShownText fieldUnknownTypeCode(const QString &fieldName, qint64 code);
tkt::ShownText fieldImpossibleWidth(const QString &fieldName, qint64 width);
tkt::ShownText fieldRepeated(const QString &fieldName);
// Stands in for the name of a type code no field may have.
QString unknownTypeName(int code);

// --- Writing packets ----------------------------------------------------------------------------

tkt::ShownText cannotWriteValue(qint64 row, const QString &fieldName, const QString &typeName, const QString &value);
tkt::ShownText cannotWriteRowValueCount(qint64 row, qint64 values, qint64 fields);
tkt::ShownText packetAlreadyFinished();

// --- Reading packets ----------------------------------------------------------------------------

// What the decoder found, or expected, where something else belongs.
enum class ItemKind { Integer, ByteString, Text, Array, Map, Tag, Float, Boolean, Null, Undefined, Simple, Nothing };
tkt::ShownText itemKind(ItemKind kind, quint64 tag = 0);
tkt::ShownText cborError(QCborError error);

tkt::ShownText packetEmpty();
tkt::ShownText packetTruncated(qint64 atByte);
tkt::ShownText packetImpossibleLength(qint64 atByte);
tkt::ShownText packetMalformed(qint64 atByte, const tkt::ShownText &reason);
tkt::ShownText packetInvalid(qint64 atByte, const tkt::ShownText &reason);

// The reasons packetInvalid carries. Field indexes and rows count from 1.
tkt::ShownText notAPacket(const tkt::ShownText &found);
tkt::ShownText packetKeyNotText(const tkt::ShownText &found);
tkt::ShownText packetKeyRepeated(const QString &key);
tkt::ShownText packetKeyMissing(const QString &key);
tkt::ShownText formatNotText(const tkt::ShownText &found);
tkt::ShownText wrongFormat(const QString &format, const QString &expected);
tkt::ShownText versionNotInteger(const tkt::ShownText &found);
tkt::ShownText unsupportedVersion(qint64 version, qint64 known);
tkt::ShownText trailingBytes(qint64 count);

tkt::ShownText fieldsNotArray(const tkt::ShownText &found);
tkt::ShownText fieldNotMap(qint64 field, const tkt::ShownText &found);
tkt::ShownText fieldKeyNotText(qint64 field, const tkt::ShownText &found);
tkt::ShownText fieldKeyRepeated(qint64 field, const QString &key);
tkt::ShownText fieldKeyWrongKind(qint64 field, const QString &key, const tkt::ShownText &expected, const tkt::ShownText &found);
tkt::ShownText fieldEmptyName(qint64 field);
tkt::ShownText fieldUnknownTypeCodeAt(qint64 field, qint64 code);
tkt::ShownText fieldImpossibleWidthAt(qint64 field, qint64 width, qint64 maxWidth);
tkt::ShownText fieldLacksKey(qint64 field, const QString &key);
tkt::ShownText fieldNameRepeated(const QString &fieldName);

tkt::ShownText rowsNotArray(const tkt::ShownText &found);
tkt::ShownText rowNotArray(qint64 row, const tkt::ShownText &found);
tkt::ShownText rowValueCountAt(qint64 row, qint64 values, qint64 fields);
tkt::ShownText rowTooManyValues(qint64 row, qint64 fields);
tkt::ShownText cellWrongKind(qint64 row, const QString &fieldName, const QString &typeName, const tkt::ShownText &found);
tkt::ShownText cellTagWithoutText(qint64 row, const QString &fieldName, quint64 tag, const tkt::ShownText &found);
tkt::ShownText cellNotADate(qint64 row, const QString &fieldName, const QString &text);
tkt::ShownText cellNotADateTime(qint64 row, const QString &fieldName, const QString &text);

// Where an integer sits, for integerOutOfRange.
tkt::ShownText fieldPlace(qint64 field);
tkt::ShownText cellPlace(qint64 row, const QString &fieldName);
tkt::ShownText keyPlace(const QString &key);
tkt::ShownText integerOutOfRange(const tkt::ShownText &place, quint64 value);
tkt::ShownText negativeIntegerOutOfRange(const tkt::ShownText &place);

} // namespace dataset::texts
