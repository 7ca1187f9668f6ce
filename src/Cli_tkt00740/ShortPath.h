#pragma once
#include <QString>

namespace Cli_tkt00740 {

// The short (8.3) form of an existing file's path on Windows; elsewhere the path as it is. Empty
// when the short form cannot be formed (the file does not exist): the parameters file is then
// taken as missing.
QString shortPathOf(const QString &path);

} // namespace Cli_tkt00740
