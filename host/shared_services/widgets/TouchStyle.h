#pragma once
// The fonts of the touch forms. Their layouts name Windows fonts (Arial, Tahoma, MS Sans Serif);
// elsewhere the metric-compatible substitutes are registered so the captions keep their sizes.

#include "contracts/Export.h"

#include <QColor>
#include <QIcon>
#include <QString>

namespace tkt {

// Registers the substitute font files that exist and maps missing families to them. Safe to call
// many times; does nothing before a QGuiApplication exists.
TKT_SHARED_SERVICES_EXPORT void loadTouchFonts();

// The images the build made from an SVG drawing (cmake/Glyphs.cmake): drawing.svg is found as
// drawing@1x.png, drawing@1.5x.png and so on beside it. Painted at the glyph's size, the icon picks
// the image made for the screen's pixel ratio. Null when there is none.
QIcon glyphImages(const QString &drawing);

namespace touch {
inline const QColor outline{204, 91, 44};
inline const QColor confirm{34, 221, 100};
} // namespace touch

} // namespace tkt
