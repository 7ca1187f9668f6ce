// The touch button and shape: clicks, the look of each state, the hint and the focus rule.
#include "contracts/TBlendedBitBtn.h"
#include "contracts/TBlendedShape.h"

#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Resource paths for the normal and disabled search glyphs; tests compare currentGlyph with them.
const QString kSearch = QStringLiteral(":/tkt00740/glyphs/search.svg");
const QString kSearchDisabled = QStringLiteral(":/tkt00740/glyphs/search_disabled.svg");
const QColor kOrange(204, 91, 44);

// The button is owned by the window and sized 57 x 53 like the form's search buttons, with both
// glyphs set.
struct ButtonFixture : ::testing::Test {
    QWidget window;
    TBlendedBitBtn *button = new TBlendedBitBtn(&window);

    void SetUp() override
    {
        window.resize(200, 100);
        button->setGeometry(16, 20, 57, 53);
        button->setGlyph(kSearch);
        button->setDisabledGlyph(kSearchDisabled);
        window.show();
        // Grabs and clicks need the window mapped; if it is not exposed, every test stops here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Grabs the button on each call, so the image reflects its current state.
    QColor pixel(int x, int y) const { return button->grab().toImage().pixelColor(x, y); }

    // Centre of the lens in the search glyph, placed in the middle of a 57 x 53 button.
    QColor lensCentre() const { return pixel((57 - 34) / 2 + 14, (53 - 34) / 2 + 14); }
};

// Per-channel tolerance of 6 by default, with alpha ignored, to absorb antialiasing and rounding.
bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

TEST_F(ButtonFixture, ClickEmitsOnlyWhileEnabled)
{
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(ButtonFixture, NeverTakesTheFocus)
{
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    other->setFocus();
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), other);
}

TEST_F(ButtonFixture, EachStatePaintsItsFillAndGlyph)
{
    EXPECT_EQ(button->currentGlyph(), kSearch);
    // (28, 3) lies above the glyph, which spans y 9 to 42 in a 53-px button, so it shows plain
    // fill.
    EXPECT_TRUE(near(pixel(28, 3), QColor(128, 128, 128))) << qPrintable(pixel(28, 3).name());
    EXPECT_TRUE(near(lensCentre(), kOrange)) << qPrintable(lensCentre().name());

    button->setEnabled(false);
    EXPECT_EQ(button->currentGlyph(), kSearchDisabled);
    EXPECT_EQ(button->currentFillColor(), QColor(204, 204, 204));
    EXPECT_EQ(button->currentTextColor(), QColor(192, 192, 192));
    EXPECT_TRUE(near(pixel(28, 3), QColor(204, 204, 204))) << qPrintable(pixel(28, 3).name());
    // The disabled drawing is an outline: the lens is hollow, the grey fill shows through.
    EXPECT_TRUE(near(lensCentre(), QColor(204, 204, 204))) << qPrintable(lensCentre().name());

    button->setEnabled(true);
    button->setDown(true);
    // While down with no pressed colours set, fill and text follow the palette's WindowText and
    // Window. An explicit pressed fill then takes over.
    EXPECT_EQ(button->currentFillColor(), button->palette().color(QPalette::WindowText));
    EXPECT_EQ(button->currentTextColor(), button->palette().color(QPalette::Window));
    EXPECT_TRUE(near(pixel(28, 3), button->palette().color(QPalette::WindowText)));
    button->setPressedFillColor(Qt::red);
    EXPECT_EQ(button->currentFillColor(), QColor(Qt::red));
}

// The glyph is the image made for the screen's pixel ratio, copied pixel for pixel where a scaled
// one would blur. ctest runs this again at the ratios 1.5 and 2.
TEST_F(ButtonFixture, GlyphIsTheImageMadeForThePixelRatio)
{
    const qreal ratio = button->devicePixelRatioF();
    QImage image(QStringLiteral(":/tkt00740/glyphs/search@%1x.png").arg(ratio));
    ASSERT_FALSE(image.isNull()) << ratio;
    QImage expected(image.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(button->fillColor());
    // A ratio of 1 makes drawImage copy pixels one to one instead of scaling to logical size.
    image.setDevicePixelRatio(1);
    QPainter(&expected).drawImage(0, 0, image);

    // (57 - 34) / 2 and (53 - 34) / 2 are integer divisions, giving (11, 9). At ratio 1.5 that is
    // (16.5, 13.5), which rounds to (17, 14); at 2 it is (22, 18).
    const QPoint corner = (QPointF((57 - 34) / 2, (53 - 34) / 2) * ratio).toPoint();
    const QImage painted = button->grab().toImage().convertToFormat(expected.format());
    // Exact equality in one premultiplied format: any scaled or blurred glyph fails.
    EXPECT_TRUE(painted.copy(QRect(corner, expected.size())) == expected) << ratio;
}

TEST_F(ButtonFixture, WithoutADisabledGlyphTheNormalOneStays)
{
    // With an empty disabled glyph, a disabled button keeps the normal glyph.
    button->setDisabledGlyph(QString());
    button->setEnabled(false);
    EXPECT_EQ(button->currentGlyph(), kSearch);
}

TEST_F(ButtonFixture, AnUnreadableGlyphPaintsNone)
{
    // An unreadable path leaves currentGlyph empty, and the lens area shows only the grey fill.
    button->setGlyph(QStringLiteral(":/no/such/glyph.svg"));
    EXPECT_TRUE(button->currentGlyph().isEmpty());
    EXPECT_TRUE(near(lensCentre(), QColor(128, 128, 128)));
}

TEST_F(ButtonFixture, CaptionSitsLeftOfTheGlyph)
{
    // Widened so that the caption and the glyph both fit side by side.
    button->setGeometry(10, 10, 150, 53);
    button->setText(QStringLiteral("MMMM"));
    button->setTextColor(Qt::black);
    button->setSpacing(4);
    const QImage image = button->grab().toImage();
    int firstText = -1;
    int firstOrange = -1;
    // Scans column by column from the left, recording the first column with near-black text (a
    // wide tolerance for antialiased edges) and the first with orange glyph.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (firstText < 0 && near(c, Qt::black, 60))
                firstText = x;
            if (firstOrange < 0 && near(c, kOrange, 10))
                firstOrange = x;
        }
    }
    ASSERT_GE(firstText, 0);
    ASSERT_GE(firstOrange, 0);
    EXPECT_LT(firstText, firstOrange);
}

TEST_F(ButtonFixture, HintShowsOnlyWhenAllowed)
{
    button->setToolTip(QStringLiteral("Pesquisar mesa (Alt + M)"));
    const QPoint at(5, 5);
    QHelpEvent shown(QEvent::ToolTip, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &shown);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Pesquisar mesa (Alt + M)"));
    QToolTip::hideText();
    // Hiding may not be immediate, so this waits up to two seconds before the next check.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);

    // With hints off, the tooltip text is kept but a help event shows nothing.
    button->setShowHint(false);
    QHelpEvent hidden(QEvent::ToolTip, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &hidden);
    // Gives a tooltip that might appear after a delay the chance to do so before the check.
    QTest::qWait(20);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Pesquisar mesa (Alt + M)"));
}

TEST(TBlendedShape, OutlineAndFillArePainted)
{
    TBlendedShape shape;
    shape.resize(100, 60);
    shape.setFillColor(Qt::white);
    shape.setOutlineWidth(2);
    QImage image = shape.grab().toImage();
    // A 2-px outline covers rows 0 and 1; rows 3 and deeper show the fill.
    EXPECT_TRUE(near(image.pixelColor(50, 0), kOrange)) << qPrintable(image.pixelColor(50, 0).name());
    EXPECT_TRUE(near(image.pixelColor(50, 1), kOrange));
    EXPECT_TRUE(near(image.pixelColor(50, 3), Qt::white));
    EXPECT_TRUE(near(image.pixelColor(50, 30), Qt::white));

    shape.setOutlineWidth(0);
    shape.setFillColor(QColor(235, 235, 235));
    image = shape.grab().toImage();
    // With no outline, the edge row shows the fill colour.
    EXPECT_TRUE(near(image.pixelColor(50, 0), QColor(235, 235, 235)));
    // Mouse events pass through the shape to whatever lies beneath it.
    EXPECT_TRUE(shape.testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
