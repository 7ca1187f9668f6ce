/*
 * Checks translation catalogues and source code before a catalogue ships. faultsOf streams a Qt
 * Linguist .ts file as XML, keeping the current context name and filling one Message between a
 * message's start and end tags; it judges the message when its end tag arrives. unmarkedErrorsOf
 * works on source text alone: a regular expression finds error constructors given a bare string,
 * and the match offset becomes a line number.
 */
#include "CatalogueCheck.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace catalogue {

namespace {

// The sorted, de-duplicated list makes order and repeats irrelevant, so "%2 of %1, %1" gives [%1,
// %2]. %1 and %L1 count as different places.
QStringList placesOf(const QString &text)
{
    static const QRegularExpression place(QStringLiteral("%L?[0-9]+"));
    QStringList places;
    for (const QRegularExpressionMatch &m : place.globalMatch(text))
        places << m.captured();
    places.sort();
    places.removeDuplicates();
    return places;
}

struct Message {
    QString context;
    QString source;
    QString type;
    QString translation;
    bool translationSeen = false;

    // The checks run in order and the first hit is returned, so an unfinished entry with an empty
    // text reports "unfinished".
    QString fault() const
    {
        if (!translationSeen)
            return QStringLiteral("no translation");
        if (type == QLatin1String("unfinished"))
            return QStringLiteral("not translated yet (unfinished)");
        if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
            return QStringLiteral("its source text is gone from the code (%1)").arg(type);
        if (translation.trimmed().isEmpty())
            return QStringLiteral("empty translation");
        if (placesOf(source) != placesOf(translation))
            return QStringLiteral("the translation has the places %1, the source %2")
                .arg(placesOf(translation).join(QLatin1Char(' ')), placesOf(source).join(QLatin1Char(' ')));
        return {};
    }
};

} // namespace

QStringList faultsOf(const QByteArray &tsContent)
{
    QStringList faults;
    QXmlStreamReader xml(tsContent);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement()) {
            // A name element is taken as the context only outside a message, so a name element
            // inside a message cannot replace it.
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                // Fresh fields for each message, so a message without a source or translation does
                // not inherit the previous one's.
                message = Message{context, {}, {}, {}, false};
            } else if (inMessage && name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                message.translationSeen = true;
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                // IncludeChildElements gathers the text of nested elements as well, so a
                // translation split into child elements is judged as a whole.
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && name == QLatin1String("message")) {
            inMessage = false;
            if (const QString fault = message.fault(); !fault.isEmpty())
                faults << QStringLiteral("%1: «%2»: %3").arg(message.context, message.source, fault);
        }
    }
    // A parse error is added after any faults already found before the bad spot.
    if (xml.hasError())
        faults << QStringLiteral("not a readable catalogue: %1").arg(xml.errorString());
    return faults;
}

QStringList unmarkedErrorsOf(const QString &file, const QString &code)
{
    // Matches Error, Timeout or ConnectionLost called directly with a string literal or a
    // QString/QLatin1String construction. A call whose argument goes through another function,
    // such as tkt::shownText, does not match.
    static const QRegularExpression bare(QStringLiteral(
        R"(\b(?:Error|Timeout|ConnectionLost)\(\s*(?:QStringLiteral\s*\(|QString(?:::from\w+)?\s*\(|QLatin1String(?:View)?\s*\(|u?"))"));
    QStringList faults;
    for (const QRegularExpressionMatch &m : bare.globalMatch(code)) {
        const qsizetype line = code.left(m.capturedStart()).count(QLatin1Char('\n')) + 1;
        faults << QStringLiteral("%1:%2: an error thrown with a bare text, which the operator would read untranslated: "
                                 "word it with tkt::shownText, or mark a developer's text tkt::untranslated")
                      .arg(file).arg(line);
    }
    return faults;
}

} // namespace catalogue
