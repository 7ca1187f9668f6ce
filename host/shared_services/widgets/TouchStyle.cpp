/*
 * Provides the touch forms' font fallbacks and finds the prebuilt raster images of their glyphs.
 * loadTouchFonts runs its work at most once, and only after a QGuiApplication exists. It registers
 * Wine's look-alike font files when they are present, and then maps each Windows family still
 * missing to the first installed candidate. glyphImages gathers every readable PNG named after the
 * drawing beside it into one icon.
 */
#include "TouchStyle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace tkt {

namespace {

bool hasFamily(const QString &family)
{
    // The family match ignores case, so "arial" and "Arial" count as the same installed family.
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The first candidate family that is installed; empty when none is.
QString firstInstalled(const QStringList &candidates)
{
    for (const QString &family : candidates)
        if (hasFamily(family))
            return family;
    return {};
}

void substitute(const QString &family, const QStringList &candidates)
{
    // An installed family is left alone. When none of the candidates is installed either, no
    // substitution is made and Qt's own fallback applies.
    if (hasFamily(family))
        return;
    const QString replacement = firstInstalled(candidates);
    if (!replacement.isEmpty())
        QFont::insertSubstitution(family, replacement);
}

} // namespace

void loadTouchFonts()
{
    static bool loaded = false;
    // The flag is set only after a GUI application exists, so an early call made without one
    // leaves a later call free to do the work.
    if (loaded || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    loaded = true;

    // Wine ships Tahoma and MS Sans Serif look-alikes with the same metrics.
    const QString wineFonts = QStringLiteral("/usr/share/wine/fonts/");
    const QStringList files{QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf"),
                            QStringLiteral("ms_sans_serif.ttf")};
    for (const QString &file : files) {
        const QString path = wineFonts + file;
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }

    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("DejaVu Sans")};
    substitute(QStringLiteral("Arial"), sans);
    // The Wine files are registered first, so a Wine Tahoma counts as installed and gets no
    // substitute. Otherwise Tahoma prefers DejaVu Sans over the Arial-like list.
    substitute(QStringLiteral("Tahoma"), QStringList{QStringLiteral("DejaVu Sans")} + sans);
    substitute(QStringLiteral("MS Sans Serif"), sans);
}

QIcon glyphImages(const QString &drawing)
{
    const QFileInfo svg(drawing);
    // completeBaseName drops only the last suffix, so ":/x/badge.svg" yields the pattern
    // "badge@*x.png" in ":/x".
    const QString images = svg.completeBaseName() + QLatin1String("@*x.png");
    QIcon icon;
    for (const QFileInfo &file : svg.dir().entryInfoList({images}, QDir::Files)) {
        const QPixmap image(file.filePath());
        // An unreadable file is skipped. When none is read the icon stays null, which the button
        // and badge treat as having no glyph.
        if (!image.isNull())
            icon.addPixmap(image);
    }
    return icon;
}

} // namespace tkt
