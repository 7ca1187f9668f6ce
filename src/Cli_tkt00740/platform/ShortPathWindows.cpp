/*
 * Asks Windows for a path's short (8.3) form with two calls: one to learn the buffer size, then
 * one to fill the buffer. A result of 0 from either call, such as for a missing file, gives an
 * empty string.
 */
#include "Cli_tkt00740/ShortPath.h"

#include <QDir>
#include <vector>
#include <windows.h>

namespace Cli_tkt00740 {

QString shortPathOf(const QString &path)
{
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD needed = GetShortPathNameW(native.c_str(), nullptr, 0);
    if (needed == 0)
        return {};
    std::vector<wchar_t> buffer(needed);
    const DWORD written = GetShortPathNameW(native.c_str(), buffer.data(), needed);
    // On success, written excludes the terminator and so is less than needed. A value of needed or
    // more means the answer grew between the two calls, and it is treated as unavailable.
    if (written == 0 || written >= needed)
        return {};
    // The result is returned with forward slashes, like the path that came in.
    return QDir::fromNativeSeparators(QString::fromWCharArray(buffer.data(), int(written)));
}

} // namespace Cli_tkt00740
