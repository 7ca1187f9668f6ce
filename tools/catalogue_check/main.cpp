// tkt_catalogue_check FILE.ts...: lists what keeps each catalogue from shipping; exit code 1 when
// anything does, so that the build stops before compiling it.
// tkt_catalogue_check --code FILE... | @LIST: lists the errors of those sources thrown with a bare
// text (a LIST holds a file a line, as lupdate reads it; its options are passed over).
#include "CatalogueCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

QStringList codeFiles(const QStringList &arguments)
{
    QStringList files;
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QLatin1Char('@'))) {
            files << argument;
            continue;
        }
        QFile list(argument.mid(1));
        if (list.open(QIODevice::ReadOnly))
            for (const QString &line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n')))
                if (line.endsWith(QLatin1String(".cpp")) || line.endsWith(QLatin1String(".h")))
                    files << line.trimmed();
    }
    return files;
}

int checkCode(const QStringList &arguments)
{
    int faults = 0;
    for (const QString &path : codeFiles(arguments)) {
        QFile file(path);
        const QStringList found = file.open(QIODevice::ReadOnly)
                                      ? catalogue::unmarkedErrorsOf(path, QString::fromUtf8(file.readAll()))
                                      : QStringList{QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString())};
        for (const QString &fault : found)
            std::fprintf(stderr, "%s\n", qUtf8Printable(fault));
        faults += int(found.size());
    }
    return faults ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList files = application.arguments().mid(1);
    if (!files.isEmpty() && files.first() == QLatin1String("--code"))
        return checkCode(files.mid(1));
    if (files.isEmpty()) {
        std::fputs("usage: tkt_catalogue_check FILE.ts... | --code FILE... | @LIST\n", stderr);
        return 2;
    }
    int faulty = 0;
    for (const QString &path : files) {
        QFile file(path);
        QStringList faults;
        if (!file.open(QIODevice::ReadOnly))
            faults << QStringLiteral("cannot be read: %1").arg(file.errorString());
        else
            faults = catalogue::faultsOf(file.readAll());
        for (const QString &fault : faults)
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(path), qUtf8Printable(fault));
        faulty += faults.isEmpty() ? 0 : 1;
    }
    if (faulty)
        std::fprintf(stderr, "%d catalogue(s) not ready to ship: translate the entries above (Qt Linguist or any "
                             "editor) and build again\n", faulty);
    return faulty ? 1 : 0;
}
