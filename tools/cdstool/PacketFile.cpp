/*
 * Handles the file side of cdstool. It reads the input bytes from a path, or from standard input
 * when the path is "-", and decodes them into packet contents with a message that names the
 * source. It also tells whether re-encoding those contents gives back the same bytes, and writes
 * results to a file or to standard output. Each failure is thrown as tkt::Error naming the path
 * and the reason.
 */
#include "PacketFile.h"

#include "contracts/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cdstool {

namespace {

QString shown(const QString &path)
{
    // Messages name "-" as standard input rather than printing the dash.
    return path == u"-" ? QStringLiteral("standard input") : path;
}

} // namespace

namespace {

// Read with the C library: QFile over stdin takes the end of a Windows pipe for an error.
QByteArray readStandardInput()
{
    QByteArray bytes;
    char buffer[65536];
    std::size_t n = 0;
    // fread returns 0 both at the end and on error, so ferror afterwards tells the two apart.
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        bytes.append(buffer, qsizetype(n));
    if (std::ferror(stdin))
        throw tkt::Error(QStringLiteral("cannot read standard input: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    return bytes;
}

} // namespace

QByteArray readInput(const QString &path)
{
    if (path == u"-")
        return readStandardInput();
    QFile file(path);
    // Checked before opening so that a folder gets its own message.
    if (QFileInfo(path).isDir())
        throw tkt::Error(QStringLiteral("cannot read %1: it is a folder").arg(path));
    const bool opened = file.open(QIODevice::ReadOnly);
    if (!opened)
        throw tkt::Error(QStringLiteral("cannot read %1: %2").arg(shown(path), file.errorString()));
    QByteArray bytes = file.readAll();
    // Checked after readAll to catch a failure partway through reading, not only at open.
    if (file.error() != QFileDevice::NoError)
        throw tkt::Error(QStringLiteral("cannot read %1: %2").arg(shown(path), file.errorString()));
    return bytes;
}

dataset::packet::Contents decodePacket(const QByteArray &bytes, const QString &path)
{
    // The decoder names the offset in every other message.
    if (bytes.isEmpty())
        throw tkt::Error(QStringLiteral("%1: not a data packet: the file is empty (nothing to decode at byte 0)")
                             .arg(shown(path)));
    try {
        return dataset::packet::decode(bytes);
    } catch (const tkt::Error &e) {
        // Wraps the decoder's message with the source name and the byte count.
        throw tkt::Error(QStringLiteral("%1: not a valid data packet (%2 bytes): %3")
                             .arg(shown(path)).arg(bytes.size()).arg(e.message()));
    }
}

bool isCanonical(const QByteArray &bytes, const dataset::packet::Contents &contents)
{
    // Canonical means byte for byte what encoding the decoded fields and rows produces.
    return dataset::packet::encode(contents.fields, contents.rows) == bytes;
}

void writeOutput(const QString &path, const QByteArray &bytes)
{
    if (path == u"-") {
        // A short write and a failed flush are both reported as a write failure.
        if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())
            || std::fflush(stdout) != 0)
            throw tkt::Error(QStringLiteral("cannot write to standard output"));
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw tkt::Error(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw tkt::Error(QStringLiteral("cannot write %1: %2; the file was not replaced").arg(path, file.errorString()));
}

} // namespace cdstool
