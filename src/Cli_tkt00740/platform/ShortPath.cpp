#include "Cli_tkt00740/ShortPath.h"

#include <QFileInfo>

namespace Cli_tkt00740 {

// Only Windows has short names; the path serves as it is while the file exists.
QString shortPathOf(const QString &path)
{
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace Cli_tkt00740
