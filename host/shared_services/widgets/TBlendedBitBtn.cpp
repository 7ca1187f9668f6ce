/*
 * A touch push button that Qt paints itself: a rounded rectangle filled in a colour chosen by
 * state, with the caption and then an optional glyph centred inside the margin. The colour setters
 * store their value and request a repaint. The glyph setters also load the glyph's images once
 * through tkt::glyphImages. The metric setters also call updateGeometry, because sizeHint reads
 * the same glyph size, margin and spacing that paintEvent lays out. Tooltips are swallowed unless
 * m_showHint is set.
 */
#include "contracts/TBlendedBitBtn.h"

#include "TouchStyle.h"

#include <QEvent>
#include <QPainter>

namespace {

// An empty path gives a null icon with no warning. A named path with no images behind it gives a
// null icon and a warning, and a null glyph then takes no room in sizeHint or paintEvent.
QIcon loadGlyph(const QString &path)
{
    if (path.isEmpty())
        return {};
    QIcon images = tkt::glyphImages(path);
    if (images.isNull())
        qWarning("TBlendedBitBtn: glyph %s cannot be read", qUtf8Printable(path));
    return images;
}

} // namespace

TBlendedBitBtn::TBlendedBitBtn(QWidget *parent) : QAbstractButton(parent)
{
    // The font substitutions must be registered before this button's text is first measured;
    // otherwise an absent Arial or Tahoma measures with some other face.
    tkt::loadTouchFonts();
    // With NoFocus, a tap on the button leaves keyboard focus with the form, which handles the
    // keys itself.
    setFocusPolicy(Qt::NoFocus);
}

TBlendedBitBtn::~TBlendedBitBtn() = default;

void TBlendedBitBtn::setFillColor(const QColor &color)
{
    m_fill = color;
    update();
}

void TBlendedBitBtn::setTextColor(const QColor &color)
{
    m_text = color;
    update();
}

void TBlendedBitBtn::setPressedFillColor(const QColor &color)
{
    m_pressedFill = color;
    update();
}

void TBlendedBitBtn::setPressedTextColor(const QColor &color)
{
    m_pressedText = color;
    update();
}

void TBlendedBitBtn::setDisabledFillColor(const QColor &color)
{
    m_disabledFill = color;
    update();
}

void TBlendedBitBtn::setDisabledTextColor(const QColor &color)
{
    m_disabledText = color;
    update();
}

void TBlendedBitBtn::setGlyph(const QString &path)
{
    m_glyphPath = path;
    m_glyph = loadGlyph(path);
    update();
}

void TBlendedBitBtn::setDisabledGlyph(const QString &path)
{
    m_disabledGlyphPath = path;
    m_disabledGlyph = loadGlyph(path);
    update();
}

void TBlendedBitBtn::setGlyphSize(int size)
{
    // A negative size is clamped to 0, which hides the glyph just as a null icon does.
    m_glyphSize = qMax(0, size);
    updateGeometry();
    update();
}

void TBlendedBitBtn::setMargin(int margin)
{
    m_margin = qMax(0, margin);
    updateGeometry();
    update();
}

void TBlendedBitBtn::setSpacing(int spacing)
{
    m_spacing = qMax(0, spacing);
    updateGeometry();
    update();
}

void TBlendedBitBtn::setRadius(int radius)
{
    // The radius changes only the drawing, not the size hint, so no updateGeometry is needed.
    m_radius = qMax(0, radius);
    update();
}

QString TBlendedBitBtn::currentGlyph() const
{
    // This chooses the same glyph as paintEvent. It returns the disabled glyph's path only when
    // the button is disabled and that glyph loaded, and otherwise the normal path, or an empty
    // string when the normal glyph did not load.
    if (!isEnabled() && !m_disabledGlyph.isNull())
        return m_disabledGlyphPath;
    return m_glyph.isNull() ? QString() : m_glyphPath;
}

QColor TBlendedBitBtn::currentFillColor() const
{
    if (!isEnabled())
        return m_disabledFill;
    // With no pressed colours set, a pressed button falls back to the palette's WindowText for the
    // fill and its Window for the text.
    if (isDown())
        return m_pressedFill.isValid() ? m_pressedFill : palette().color(QPalette::WindowText);
    return m_fill;
}

QColor TBlendedBitBtn::currentTextColor() const
{
    if (!isEnabled())
        return m_disabledText;
    if (isDown())
        return m_pressedText.isValid() ? m_pressedText : palette().color(QPalette::Window);
    return m_text;
}

QSize TBlendedBitBtn::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int textWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    const int glyph = m_glyph.isNull() ? 0 : m_glyphSize;
    // The spacing counts only when both text and glyph are present, so a glyph-only or text-only
    // button is not pushed off-centre by an empty gap.
    const int gap = textWidth > 0 && glyph > 0 ? m_spacing : 0;
    // The 8 is fixed breathing room on top of the margins. For example, text 60 px wide, a glyph
    // of 24, spacing 6 and margin 4 give 60 + 6 + 24 + 8 + 8 = 106.
    const int width = textWidth + gap + glyph + 2 * m_margin + 8;
    // With a font 16 px high, a glyph of 24 and margin 4, the height is max(16, 24) + 8 + 8 = 40.
    const int height = qMax(metrics.height(), glyph) + 2 * m_margin + 8;
    return {width, height};
}

bool TBlendedBitBtn::event(QEvent *event)
{
    // Returning true marks the tooltip event as handled, so the base class never shows it.
    if (event->type() == QEvent::ToolTip && !m_showHint)
        return true;
    return QAbstractButton::event(event);
}

void TBlendedBitBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(currentFillColor());
    painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);

    const QRect content = rect().adjusted(m_margin, m_margin, -m_margin, -m_margin);
    const QIcon &glyph = !isEnabled() && !m_disabledGlyph.isNull() ? m_disabledGlyph : m_glyph;
    // A glyph larger than the room left inside the margin is scaled down, never clipped.
    const int glyphSide = glyph.isNull() ? 0 : qMin(m_glyphSize, qMin(content.width(), content.height()));
    const QString caption = text();
    const int textWidth = caption.isEmpty() ? 0 : painter.fontMetrics().horizontalAdvance(caption);
    const int gap = textWidth > 0 && glyphSide > 0 ? m_spacing : 0;
    const int total = textWidth + gap + glyphSide;
    // The text, gap and glyph are centred as one block. For example, content 100 wide with a total
    // of 60 starts at content.left() + 20.
    int x = content.left() + (content.width() - total) / 2;

    if (textWidth > 0) {
        painter.setPen(currentTextColor());
        painter.drawText(QRect(x, content.top(), textWidth, content.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         caption);
        x += textWidth + gap;
    }
    if (glyphSide > 0) {
        // The glyph is centred vertically in the content area, while the text is centred by
        // AlignVCenter.
        const int top = content.top() + (content.height() - glyphSide) / 2;
        // Normal mode always: the disabled look is the disabled glyph, not Qt's greying.
        glyph.paint(&painter, QRect(x, top, glyphSide, glyphSide));
    }
}
