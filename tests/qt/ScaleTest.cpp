// The window at the desktop's scale: Qt's high-DPI scaling as the desktop
// sets it, the program's own pixel layout unchanged, the input method's
// candidates under the caret. The window as a process
// of its own under QT_SCALE_FACTOR (tests/qt/child/ProgramChild.cpp), and the
// picture the window paints at a scale (Qt_RenderForm draws as the window
// does on a screen of that device pixel ratio).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QtMath>
#include <QRect>
#include <QRegularExpression>
#include <cmath>
#include <string>

#include "QtTestApp.h"
#include "platform/qt/InputMethodPlace.h"
#include "platform/qt/Screenshot.h"
#include "tests/qt/ProgramChild.h"
#include "tools/Headless.h"

namespace {

QRect Rect(const TControl* c) { return QRect(c->ScreenLeft(), c->ScreenTop(), c->Width, c->Height); }

// The smallest rectangle around the pixels inside area that are not the
// background colour.
QRect Drawn(const QImage& image, const QRect& area, const QColor& background) {
    QRect drawn;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background.rgb()) drawn |= QRect(x, y, 1, 1);
    return drawn;
}

QRect Scaled(const QRect& r, qreal scale) {
    return QRect(QPoint(qFloor(r.left() * scale), qFloor(r.top() * scale)),
                 QPoint(qCeil((r.right() + 1) * scale) - 1, qCeil((r.bottom() + 1) * scale) - 1));
}

// The desktop's scale reaches the window: its size in device pixels; on a
// screen whose free area is smaller than the window at that scale (the
// offscreen screen's 800 x 800, less at every scale above 1) the window keeps
// its top left corner on it.
TEST(Scale, TheWindowTakesTheDesktopsScaleAndKeepsItsCornerOnTheScreen) {
    TestApp();
    for (const char* factor : {"1", "1.25", "1.5", "2"}) {
        SCOPED_TRACE(factor);
        const std::unique_ptr<QProcess> child =
            ProgramChild_Start({"window"}, {{"QT_QPA_PLATFORM", "offscreen"}, {"QT_SCALE_FACTOR", factor},
                                            {"QT_SCREEN_SCALE_FACTORS", ""}, {"QT_ENABLE_HIGHDPI_SCALING", ""}});
        const std::optional<QString> said = Child_ReadLine(*child);
        ASSERT_TRUE(said);
        ASSERT_TRUE(child->waitForFinished(60000));
        EXPECT_EQ(child->exitCode(), 0);
        const QRegularExpressionMatch m =
            QRegularExpression(R"(^window (\d+) (\d+) (-?\d+) (-?\d+) area (-?\d+) (-?\d+) \d+ \d+ ratio ([\d.]+)$)")
                .match(*said);
        ASSERT_TRUE(m.hasMatch()) << said->toStdString();
        const double scale = std::stod(factor);
        EXPECT_EQ(m.captured(1).toInt(), std::lround(1024 * scale));
        EXPECT_EQ(m.captured(2).toInt(), std::lround(768 * scale));
        EXPECT_GE(m.captured(3).toInt(), m.captured(5).toInt());
        EXPECT_GE(m.captured(4).toInt(), m.captured(6).toInt());
        EXPECT_DOUBLE_EQ(m.captured(7).toDouble(), scale);
    }
}

// Qt 6.4's ibus module moves the caret the window answers by the window's
// place in logical pixels and hands it to ibus, which places its candidates
// in the screen's own pixels. The answer for it comes out there: under the
// caret, on the primary screen and on one beside it.
TEST(Scale, TheIbusCandidatesStandUnderTheCaret) {
    const struct {
        QPoint Window, Screen;
        qreal Scale;
    } cases[] = {{{127, 15}, {0, 0}, 2}, {{1400, 40}, {1280, 0}, 1.5}, {{300, 200}, {0, 0}, 1}};
    const QRect caret(95, 84, 1, 14);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Scale);
        const QRect answer = Qt_IbusCaret(caret, c.Window, c.Screen, c.Scale);
        const QRect handed = answer.translated(c.Window);  // the module's mapToGlobal
        const QPointF native = (QPointF(c.Window + caret.topLeft()) - c.Screen) * c.Scale + c.Screen;
        EXPECT_EQ(handed.topLeft(), native.toPoint());
        EXPECT_EQ(handed.size(), (QSizeF(caret.size()) * c.Scale).toSize());
    }
}

class ScaleRender : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        ASSERT_TRUE(session.Start());
        at1 = Qt_RenderForm(*session.Form());
    }
    QImage Render(qreal scale) {
        QImage image = Qt_RenderForm(*session.Form(), scale);
        if (const char* out = std::getenv("SYORI_SCREENSHOT")) image.save(QString("%1_%2.png").arg(out).arg(scale));
        return image;
    }
    THeadlessSession session;
    QImage at1;
};

const QRgb Red = QColor(255, 0, 0).rgb();
const char* const TextLabels[] = {"Label_Job_01", "Label_Job_02", "Label_Command_01_F1", "Label_Command_01_F9",
                                  "Label_DenpyouKind"};

// At every scale the lines meet (the red frame of the focused field is a
// closed ring) and every text stands where it does at 1, scaled, none of it
// cut off by the bounds of its label.
TEST_F(ScaleRender, LinesMeetAndTextsKeepTheirPlaceAtEveryScale) {
    for (const qreal scale : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage image = Render(scale);
        ASSERT_EQ(image.size(), QSize(qCeil(1024 * scale), qCeil(768 * scale)));
        // One device pixel in from the frame's scaled bounds: on its pen all round.
        const QRect ring = Scaled(Rect(session.Control("Shape_DenpKokyakuName_1")), scale).adjusted(1, 1, -1, -1);
        for (int x = ring.left(); x <= ring.right(); ++x) {
            ASSERT_EQ(image.pixel(x, ring.top()), Red) << x;
            ASSERT_EQ(image.pixel(x, ring.bottom()), Red) << x;
        }
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            ASSERT_EQ(image.pixel(ring.left(), y), Red) << y;
            ASSERT_EQ(image.pixel(ring.right(), y), Red) << y;
        }
        for (const char* name : TextLabels) {
            SCOPED_TRACE(name);
            const QRect area = Rect(session.Control(name));
            const QColor background = at1.pixelColor(area.topLeft());
            const QRect text1 = Drawn(at1, area, background);
            ASSERT_FALSE(text1.isEmpty());
            const QRect text = Drawn(image, Scaled(area, scale), background);
            const QRect expected = Scaled(text1, scale);
            EXPECT_LE(std::abs(text.left() - expected.left()), 2);
            EXPECT_LE(std::abs(text.right() - expected.right()), 2);
            EXPECT_LE(std::abs(text.top() - expected.top()), 2);
            EXPECT_LE(std::abs(text.bottom() - expected.bottom()), 2);
        }
    }
}

// At 2 every line's pixels are where they are at 1, doubled, and each text
// is drawn at the doubled size rather than enlarged: not every block of
// 2 x 2 pixels is of one colour.
TEST_F(ScaleRender, AtTwoEveryLineIsDoubledAndTheTextDrawnAtThatSize) {
    const QImage at2 = Render(2);
    // The red frame of the focused field, and the blank around it.
    const QRect frame = Rect(session.Control("Shape_DenpKokyakuName_1")).adjusted(-3, -3, 3, 3);
    int reds = 0;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const bool wanted = at1.pixel(x, y) == Red;
            reds += wanted;
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(at2.pixel(2 * x + d % 2, 2 * y + d / 2) == Red, wanted) << x << "," << y;
        }
    EXPECT_GT(reds, 100);
    for (const char* name : TextLabels) {
        SCOPED_TRACE(name);
        const QRect area = Rect(session.Control(name));
        const QRect text = Drawn(at2, Scaled(area, 2), at1.pixelColor(area.topLeft()));
        bool fine = false;
        for (int y = text.top() & ~1; y < text.bottom() && !fine; y += 2)
            for (int x = text.left() & ~1; x < text.right() && !fine; x += 2)
                fine = at2.pixel(x, y) != at2.pixel(x + 1, y) || at2.pixel(x, y) != at2.pixel(x, y + 1);
        EXPECT_TRUE(fine);
    }
}

}  // namespace
