/*
 * Builds the Portuguese messages that the dataset code shows to users, each through tkt::shownText
 * under the "Dataset" context, with its placeholders filled by arg. The table messages number rows
 * from 1 and name fields plainly. The packet messages name byte offsets, CBOR item kinds and
 * quoted keys. Functions that take a ShownText reason or found value nest one message inside
 * another, so a file error can carry the packet error that caused it. keyPlace and unknownTypeName
 * produce untranslated or plain text instead.
 */
#include "dataset/Texts.h"

namespace dataset::texts {

namespace {

// Adds surrounding double quotes only; quotes inside the text are not escaped.
QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

// `reason` is a complete message of its own, such as a file error text or fileDoesNotExist.
tkt::ShownText cannotOpenTableFile(const QString &path, const tkt::ShownText &reason)
{
    return tkt::shownText("Dataset", "Não foi possível abrir o arquivo de tabela \"%1\": %2").arg(path, reason);
}

tkt::ShownText cannotReadTableFile(const QString &path, const tkt::ShownText &reason)
{
    return tkt::shownText("Dataset", "Não foi possível ler o arquivo de tabela \"%1\": %2").arg(path, reason);
}

tkt::ShownText cannotWriteTableFile(const QString &path, const tkt::ShownText &reason)
{
    return tkt::shownText("Dataset", "Não foi possível gravar o arquivo de tabela \"%1\": %2").arg(path, reason);
}

// Table::loadFromFile uses this to wrap any decoding error, with the decoder's message as the
// reason.
tkt::ShownText damagedTableFile(const QString &path, const tkt::ShownText &reason)
{
    return tkt::shownText("Dataset", "O arquivo de tabela \"%1\" está danificado: %2").arg(path, reason);
}

tkt::ShownText fileDoesNotExist()
{
    // Written in lowercase because it is used only as the reason inside cannotOpenTableFile.
    return tkt::shownText("Dataset", "o arquivo não existe");
}

tkt::ShownText noSuchField(const QString &fieldName)
{
    return tkt::shownText("Dataset", "A tabela não tem o campo \"%1\"").arg(fieldName);
}

tkt::ShownText noCurrentRow()
{
    return tkt::shownText("Dataset", "A tabela não tem linha atual");
}

tkt::ShownText rowOutOfRange(qint64 position, qint64 shownRows)
{
    // Prints `position` as the caller gives it, beside the number of rows currently shown.
    return tkt::shownText("Dataset", "A linha %1 está fora do intervalo (a tabela mostra %2 linhas)").arg(position).arg(shownRows);
}

tkt::ShownText rowValueCount(qint64 row, qint64 values, qint64 fields)
{
    // Table::adopt passes a 1-based row number and the row's actual value count.
    return tkt::shownText("Dataset", "A linha %1 tem %2 valores para %3 campos").arg(row).arg(values).arg(fields);
}

tkt::ShownText rowValueDoesNotFit(qint64 row, const QString &value, const QString &fieldName, const QString &typeName)
{
    return tkt::shownText("Dataset", "Linha %1: o valor \"%2\" não cabe no campo \"%3\" (%4)").arg(row).arg(value, fieldName, typeName);
}

tkt::ShownText valueDoesNotFit(const QString &value, const QString &fieldName, const QString &typeName)
{
    return tkt::shownText("Dataset", "O valor \"%1\" não cabe no campo \"%2\" (%3)").arg(value, fieldName, typeName);
}

tkt::ShownText fieldWithoutName()
{
    return tkt::shownText("Dataset", "Um campo está sem nome");
}

tkt::ShownText fieldUnknownTypeCode(const QString &fieldName, qint64 code)
{
    // The code is formatted with QString::number so that both placeholders are filled by one arg
    // call.
    return tkt::shownText("Dataset", "O campo \"%1\" tem o código de tipo desconhecido %2").arg(fieldName, QString::number(code));
}

tkt::ShownText fieldImpossibleWidth(const QString &fieldName, qint64 width)
{
    return tkt::shownText("Dataset", "O campo \"%1\" tem a largura impossível %2").arg(fieldName, QString::number(width));
}

tkt::ShownText fieldRepeated(const QString &fieldName)
{
    return tkt::shownText("Dataset", "O campo \"%1\" aparece duas vezes").arg(fieldName);
}

QString unknownTypeName(int code)
{
    // Returns a plain QString with no translation context, unlike the ShownText messages around
    // it.
    return QStringLiteral("tipo %1").arg(code);
}

tkt::ShownText cannotWriteValue(qint64 row, const QString &fieldName, const QString &typeName, const QString &value)
{
    // Both write-side messages share this prefix, naming the row, the field and its type, and the
    // value that did not fit.
    return tkt::shownText("Dataset", "Não foi possível gravar o pacote de dados: a linha %1, campo \"%2\" (%3), contém \"%4\", "
                          "que não cabe no campo")
        .arg(row).arg(fieldName, typeName, value);
}

tkt::ShownText cannotWriteRowValueCount(qint64 row, qint64 values, qint64 fields)
{
    return tkt::shownText("Dataset", "Não foi possível gravar o pacote de dados: a linha %1 tem %2 valores para %3 campos")
        .arg(row).arg(values).arg(fields);
}

tkt::ShownText packetAlreadyFinished()
{
    return tkt::shownText("Dataset", "Este pacote de dados já foi concluído");
}

tkt::ShownText itemKind(ItemKind kind, quint64 tag)
{
    // `tag` is used only for the Tag kind. Nothing falls through to the final return, as does any
    // value not listed in the switch.
    switch (kind) {
    case ItemKind::Integer: return tkt::shownText("Dataset", "um inteiro");
    case ItemKind::ByteString: return tkt::shownText("Dataset", "uma sequência de bytes");
    case ItemKind::Text: return tkt::shownText("Dataset", "texto");
    case ItemKind::Array: return tkt::shownText("Dataset", "uma lista");
    case ItemKind::Map: return tkt::shownText("Dataset", "um mapa");
    case ItemKind::Tag: return tkt::shownText("Dataset", "a tag %1").arg(tag);
    case ItemKind::Float: return tkt::shownText("Dataset", "um número de ponto flutuante");
    case ItemKind::Boolean: return tkt::shownText("Dataset", "um valor booleano");
    case ItemKind::Null: return tkt::shownText("Dataset", "nulo");
    case ItemKind::Undefined: return tkt::shownText("Dataset", "indefinido");
    case ItemKind::Simple: return tkt::shownText("Dataset", "um valor simples");
    case ItemKind::Nothing: break;
    }
    return tkt::shownText("Dataset", "nada");
}

tkt::ShownText cborError(QCborError error)
{
    // Each CBOR error code listed has its own text; any code not listed is shown by its number.
    switch (error.c) {
    case QCborError::NoError: return tkt::shownText("Dataset", "nenhum erro");
    case QCborError::UnknownError: return tkt::shownText("Dataset", "erro desconhecido");
    case QCborError::AdvancePastEnd: return tkt::shownText("Dataset", "leitura além do fim dos dados");
    case QCborError::InputOutputError: return tkt::shownText("Dataset", "erro de leitura");
    case QCborError::GarbageAtEnd: return tkt::shownText("Dataset", "dados a mais no fim");
    case QCborError::EndOfFile: return tkt::shownText("Dataset", "fim inesperado dos dados");
    case QCborError::UnexpectedBreak: return tkt::shownText("Dataset", "marca de fim (break) fora do lugar");
    case QCborError::UnknownType: return tkt::shownText("Dataset", "tipo de item desconhecido");
    case QCborError::IllegalType: return tkt::shownText("Dataset", "tipo de item não permitido neste lugar");
    case QCborError::IllegalNumber: return tkt::shownText("Dataset", "número com codificação inválida");
    case QCborError::IllegalSimpleType: return tkt::shownText("Dataset", "valor simples com codificação inválida");
    case QCborError::InvalidUtf8String: return tkt::shownText("Dataset", "texto com UTF-8 inválido");
    case QCborError::DataTooLarge: return tkt::shownText("Dataset", "dados grandes demais");
    case QCborError::NestingTooDeep: return tkt::shownText("Dataset", "listas e mapas aninhados fundo demais");
    case QCborError::UnsupportedType: return tkt::shownText("Dataset", "tipo de item não suportado");
    }
    return tkt::shownText("Dataset", "erro de CBOR %1").arg(int(error.c));
}

// The packet-reading messages start in lowercase so they can follow a prefix, such as the
// damaged-file message.
tkt::ShownText packetEmpty()
{
    return tkt::shownText("Dataset", "o pacote de dados está vazio");
}

// `atByte` is a byte offset in the packet.
tkt::ShownText packetTruncated(qint64 atByte)
{
    return tkt::shownText("Dataset", "o pacote de dados está cortado no byte %1").arg(atByte);
}

tkt::ShownText packetImpossibleLength(qint64 atByte)
{
    return tkt::shownText("Dataset", "o pacote de dados declara um tamanho impossível no byte %1").arg(atByte);
}

tkt::ShownText packetMalformed(qint64 atByte, const tkt::ShownText &reason)
{
    // The reason is nested after the offset, usually a CBOR error text from cborError.
    return tkt::shownText("Dataset", "o pacote de dados está malformado no byte %1: %2").arg(atByte).arg(reason);
}

tkt::ShownText packetInvalid(qint64 atByte, const tkt::ShownText &reason)
{
    return tkt::shownText("Dataset", "pacote de dados inválido no byte %1: %2").arg(atByte).arg(reason);
}

tkt::ShownText notAPacket(const tkt::ShownText &found)
{
    // `found` is normally an itemKind text describing what was read instead of a map.
    return tkt::shownText("Dataset", "um pacote de dados é um mapa CBOR, e este é %1").arg(found);
}

tkt::ShownText packetKeyNotText(const tkt::ShownText &found)
{
    return tkt::shownText("Dataset", "as chaves do pacote devem ser texto, e esta é %1").arg(found);
}

tkt::ShownText packetKeyRepeated(const QString &key)
{
    // Keys are quoted, so an empty or spaced key is still visible in the message.
    return tkt::shownText("Dataset", "a chave %1 aparece duas vezes").arg(quoted(key));
}

tkt::ShownText packetKeyMissing(const QString &key)
{
    return tkt::shownText("Dataset", "falta a chave %1").arg(quoted(key));
}

tkt::ShownText formatNotText(const tkt::ShownText &found)
{
    return tkt::shownText("Dataset", "\"format\" deve ser texto, mas é %1").arg(found);
}

tkt::ShownText wrongFormat(const QString &format, const QString &expected)
{
    // Both the format that was found and the one expected are shown quoted.
    return tkt::shownText("Dataset", "não é um pacote de dados deste tipo: o formato é %1, o esperado é %2")
        .arg(quoted(format), quoted(expected));
}

tkt::ShownText versionNotInteger(const tkt::ShownText &found)
{
    return tkt::shownText("Dataset", "\"version\" deve ser um inteiro, mas é %1").arg(found);
}

tkt::ShownText unsupportedVersion(qint64 version, qint64 known)
{
    // Names the version that was read beside the only version this reader knows.
    return tkt::shownText("Dataset", "a versão %1 do pacote de dados não é suportada (este leitor conhece a versão %2)")
        .arg(version).arg(known);
}

tkt::ShownText trailingBytes(qint64 count)
{
    return tkt::shownText("Dataset", "%1 bytes a mais depois do pacote").arg(count);
}

tkt::ShownText fieldsNotArray(const tkt::ShownText &found)
{
    return tkt::shownText("Dataset", "\"fields\" deve ser uma lista, mas é %1").arg(found);
}

tkt::ShownText fieldNotMap(qint64 field, const tkt::ShownText &found)
{
    // Field numbers in these messages are passed in by the caller, alongside the kind of item
    // found.
    return tkt::shownText("Dataset", "o campo %1 deve ser um mapa, mas é %2").arg(field).arg(found);
}

tkt::ShownText fieldKeyNotText(qint64 field, const tkt::ShownText &found)
{
    return tkt::shownText("Dataset", "o campo %1 tem uma chave que é %2, e não texto").arg(field).arg(found);
}

tkt::ShownText fieldKeyRepeated(qint64 field, const QString &key)
{
    return tkt::shownText("Dataset", "o campo %1 tem a chave %2 duas vezes").arg(field).arg(quoted(key));
}

tkt::ShownText fieldKeyWrongKind(qint64 field, const QString &key, const tkt::ShownText &expected, const tkt::ShownText &found)
{
    // `expected` and `found` are both item-kind texts, which makes the message read as "must be X,
    // but is Y".
    return tkt::shownText("Dataset", "campo %1: %2 deve ser %3, mas é %4").arg(field).arg(quoted(key), expected, found);
}

tkt::ShownText fieldEmptyName(qint64 field)
{
    return tkt::shownText("Dataset", "o campo %1 tem o nome vazio").arg(field);
}

tkt::ShownText fieldUnknownTypeCodeAt(qint64 field, qint64 code)
{
    return tkt::shownText("Dataset", "o campo %1 tem o código de tipo desconhecido %2").arg(field).arg(code);
}

tkt::ShownText fieldImpossibleWidthAt(qint64 field, qint64 width, qint64 maxWidth)
{
    // Names the allowed range, from 0 to maxWidth, beside the width that was refused.
    return tkt::shownText("Dataset", "o campo %1 tem a largura impossível %2 (o permitido é de 0 a %3)")
        .arg(field).arg(width).arg(maxWidth);
}

tkt::ShownText fieldLacksKey(qint64 field, const QString &key)
{
    // The field number fills %1 and the quoted key fills %2, even though %2 comes first in the
    // sentence.
    return tkt::shownText("Dataset", "falta a chave %2 no campo %1").arg(field).arg(quoted(key));
}

tkt::ShownText fieldNameRepeated(const QString &fieldName)
{
    return tkt::shownText("Dataset", "o nome de campo %1 aparece duas vezes").arg(quoted(fieldName));
}

tkt::ShownText rowsNotArray(const tkt::ShownText &found)
{
    return tkt::shownText("Dataset", "\"rows\" deve ser uma lista, mas é %1").arg(found);
}

tkt::ShownText rowNotArray(qint64 row, const tkt::ShownText &found)
{
    return tkt::shownText("Dataset", "a linha %1 deve ser uma lista, mas é %2").arg(row).arg(found);
}

tkt::ShownText rowValueCountAt(qint64 row, qint64 values, qint64 fields)
{
    return tkt::shownText("Dataset", "a linha %1 tem %2 valores para %3 campos").arg(row).arg(values).arg(fields);
}

tkt::ShownText rowTooManyValues(qint64 row, qint64 fields)
{
    // Used when the count of values is not yet known, so only the field count is named.
    return tkt::shownText("Dataset", "a linha %1 tem mais valores que os %2 campos").arg(row).arg(fields);
}

tkt::ShownText cellWrongKind(qint64 row, const QString &fieldName, const QString &typeName, const tkt::ShownText &found)
{
    return tkt::shownText("Dataset", "linha %1, campo %2 (%3): não pode conter %4").arg(row).arg(quoted(fieldName), typeName, found);
}

tkt::ShownText cellTagWithoutText(qint64 row, const QString &fieldName, quint64 tag, const tkt::ShownText &found)
{
    // The row number and tag are formatted as strings first so that one arg call fills all four
    // placeholders.
    return tkt::shownText("Dataset", "linha %1, campo %2: a tag %3 deve conter texto, mas contém %4")
        .arg(QString::number(row), quoted(fieldName), QString::number(tag), found);
}

tkt::ShownText cellNotADate(qint64 row, const QString &fieldName, const QString &text)
{
    // The expected format is given in the message itself so the reader can correct the text.
    return tkt::shownText("Dataset", "linha %1, campo %2: %3 não é uma data (yyyy-MM-dd)").arg(row).arg(quoted(fieldName), quoted(text));
}

tkt::ShownText cellNotADateTime(qint64 row, const QString &fieldName, const QString &text)
{
    return tkt::shownText("Dataset", "linha %1, campo %2: %3 não é uma data e hora (yyyy-MM-ddTHH:mm:ss)")
        .arg(row).arg(quoted(fieldName), quoted(text));
}

tkt::ShownText fieldPlace(qint64 field)
{
    // The place texts that follow are passed as the first argument of the integer-range messages
    // below.
    return tkt::shownText("Dataset", "campo %1").arg(field);
}

tkt::ShownText cellPlace(qint64 row, const QString &fieldName)
{
    return tkt::shownText("Dataset", "linha %1, campo %2").arg(row).arg(quoted(fieldName));
}

tkt::ShownText keyPlace(const QString &key)
{
    // A key place is the quoted key alone, with no translation context.
    return tkt::untranslated(quoted(key));
}

tkt::ShownText integerOutOfRange(const tkt::ShownText &place, quint64 value)
{
    // `value` is unsigned, so a count above the signed 64-bit maximum is printed as it was read.
    return tkt::shownText("Dataset", "%1: o inteiro %2 está fora do intervalo de 64 bits").arg(place, QString::number(value));
}

tkt::ShownText negativeIntegerOutOfRange(const tkt::ShownText &place)
{
    // For a negative value outside the range, no number is shown; only the place is named.
    return tkt::shownText("Dataset", "%1: o inteiro negativo está fora do intervalo de 64 bits").arg(place);
}

} // namespace dataset::texts
