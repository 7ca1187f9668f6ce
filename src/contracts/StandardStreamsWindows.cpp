#include "contracts/StandardStreams.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace tkt {

void useStandardStreams()
{
    // Text mode would turn every "\n" into "\r\n" on the way out and eat bytes of a packet on the
    // way in.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);

    // Qt sends its log to the debugger when the process has no console window, which is also the
    // case of a program whose stderr is a pipe or a file: that stderr is where the log belongs.
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err && err != INVALID_HANDLE_VALUE && GetFileType(err) != FILE_TYPE_UNKNOWN)
        qputenv("QT_FORCE_STDERR_LOGGING", QByteArrayLiteral("1"));
}

} // namespace tkt
