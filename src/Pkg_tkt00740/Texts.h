#pragma once
// The texts this library words for the log alone; what the host shows is worded where it is
// refused (CallRules.cpp), where the catalogues' lupdate run finds it.

#include <QString>

namespace Pkg_tkt00740::texts {

// Without a widget application nothing can be shown.
inline QString noWidgetApplication()
{
    return QStringLiteral("O processo não tem uma aplicação Qt com interface (QApplication): a tela da comanda não "
                          "pode ser mostrada.");
}

} // namespace Pkg_tkt00740::texts
