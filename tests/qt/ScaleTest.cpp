// The window at the desktop's scale: Qt's high-DPI scaling as the desktop
// sets it (an X server of the test's own with the DPI in its resources), the
// window whole on a screen too small for that scale at the largest scale
// that fits, down to 0.75 screen pixels to each of the form's (a 768-line
// screen under a desktop's panel takes it a little below 1), where clicks and
// releases land on the control drawn under them, the input method's
// candidates stand under the caret, and the window paints what the renderer
// draws at that scale. The window as a process of its own
// (tests/qt/child/ProgramChild.cpp), and the picture the window paints at a
// scale (Qt_RenderForm draws as the window does on a screen of that device
// pixel ratio). The tests on an X server are skipped only where Xvfb is not
// installed: where it is, a server that does not come up fails them.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "QtTestApp.h"
#include "platform/Form.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Screenshot.h"
#include "tests/qt/ProgramChild.h"
#include "tests/qt/XServer.h"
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

// The screen pixels the painter fills for a rectangle of the form's: each
// edge at the nearest pixel boundary.
QRect OnScreen(const QRect& r, qreal scale) {
    return QRect(QPoint(qRound(r.left() * scale), qRound(r.top() * scale)),
                 QPoint(qRound((r.right() + 1) * scale) - 1, qRound((r.bottom() + 1) * scale) - 1));
}

const QRgb Red = QColor(255, 0, 0).rgb();

// The smallest rectangle around the pixels of one colour.
QRect Painted(const QImage& image, QRgb colour) {
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) painted |= QRect(x, y, 1, 1);
    return painted;
}

// The first pixel of the ring on r's outermost pixels that is not of the
// colour; none when the ring is closed.
std::optional<QPoint> GapInRing(const QImage& image, const QRect& r, QRgb colour) {
    for (int x = r.left(); x <= r.right(); ++x)
        for (const int y : {r.top(), r.bottom()})
            if (image.pixel(x, y) != colour) return QPoint(x, y);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (const int x : {r.left(), r.right()})
            if (image.pixel(x, y) != colour) return QPoint(x, y);
    return std::nullopt;
}

// A desktop's screen.
struct TScreen {
    const char* Name;
    const char* Size;    // "WxH"
    int Dpi;             // Xft.dpi
    const char* Factor;  // QT_SCALE_FACTOR, or none
    double Ratio;        // the desktop's scale
    QRect WorkArea;      // the free area its panels leave; empty: the whole screen
};

std::string ScreenName(const ::testing::TestParamInfo<TScreen>& info) { return info.param.Name; }
void PrintTo(const TScreen& screen, std::ostream* out) { *out << screen.Name; }

QByteArray DpiResources(int dpi) { return "Xft.dpi:\t" + QByteArray::number(dpi) + "\n"; }

const TScreen FullHdAtOneAndAHalf{"FullHdAtOneAndAHalf", "1920x1080", 144, nullptr, 1.5, {}};
// A 768-line laptop under a panel at the bottom, and a 1024 x 768 screen
// under one at the top: the free area lower than the window at 1.
const TScreen LaptopUnderAPanel{"LaptopUnderAPanel", "1366x768", 96, nullptr, 1, QRect(0, 0, 1366, 740)};
const TScreen XgaUnderATopPanel{"XgaUnderATopPanel", "1024x768", 96, nullptr, 1, QRect(0, 24, 1024, 744)};

// The tests on an X server of their own: skipped where Xvfb is not
// installed, failed where it is and the server does not come up.
class OnXServer : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        if (Xvfb().isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    }
    static void Serve(TXServer& server, const TScreen& screen) {
        const std::string failed =
            server.Start(screen.Size, screen.Dpi, DpiResources(screen.Dpi), screen.WorkArea);
        ASSERT_TRUE(failed.empty()) << failed;
    }
};

class OnXScreen : public OnXServer, public ::testing::WithParamInterface<TScreen> {};
class ScaleFit : public OnXScreen {};
class ScaleClick : public OnXScreen {};

// What the child says of its window.
struct TWindowSaid {
    QSize device;       // the window's size in device pixels
    QPoint place;       // its top left corner, logical
    QRect area;         // the screen's free area, logical
    double ratio = 0;   // the device pixel ratio
    QRect DeviceArea() const { return QRect(area.topLeft() * ratio, area.size() * ratio); }
    QPoint DevicePlace() const { return place * ratio; }
    double Scale() const { return device.width() / 1024.0; }  // screen pixels per form pixel
};

std::optional<TWindowSaid> ReadWindow(QProcess& child) {
    const std::optional<QString> said = Child_ReadLine(child);
    if (!said) return std::nullopt;
    const QRegularExpressionMatch m =
        QRegularExpression(R"(^window (\d+) (\d+) (-?\d+) (-?\d+) area (-?\d+) (-?\d+) (\d+) (\d+) ratio ([\d.]+)$)")
            .match(*said);
    if (!m.hasMatch()) return std::nullopt;
    const auto n = [&](int i) { return m.captured(i).toInt(); };
    return TWindowSaid{{n(1), n(2)}, {n(3), n(4)}, {n(5), n(6), n(7), n(8)}, m.captured(9).toDouble()};
}

// The desktop's scale reaches the window from the DPI the desktop sets (or
// from Qt's own QT_SCALE_FACTOR); on a screen too small for the window at
// that scale, the window takes the largest scale at which it is whole on the
// free area, but never less than 0.75 (a screen too small even then keeps
// its top left corner on the free area).
TEST_P(ScaleFit, TheWindowTakesTheDesktopsScaleOrTheLargestThatFits) {
    const TScreen& c = GetParam();
    TXServer server;
    ASSERT_NO_FATAL_FAILURE(Serve(server, c));
    const std::unique_ptr<QProcess> child =
        ProgramChild_Start({"window"}, XServer_Env(server, {{"QT_SCALE_FACTOR", c.Factor ? c.Factor : ""}}));
    const std::optional<TWindowSaid> w = ReadWindow(*child);
    ASSERT_TRUE(w) << "the window was not shown";
    ASSERT_TRUE(child->waitForFinished(60000));
    EXPECT_EQ(child->exitCode(), 0);
    EXPECT_DOUBLE_EQ(w->ratio, c.Ratio);
    const QRect area = w->DeviceArea();
    if (!c.WorkArea.isEmpty()) {
        EXPECT_EQ(w->area, c.WorkArea);  // as Qt reads it
    }
    const double fit = std::max(0.75, std::min({c.Ratio, area.width() / 1024.0, area.height() / 768.0}));
    const double scale = w->Scale();
    EXPECT_GE(scale, 0.75);
    EXPECT_NEAR(scale, fit, 0.01);
    EXPECT_NEAR(w->device.height(), 768 * scale, 1.0);
    if (area.width() >= 0.75 * 1024 && area.height() >= 0.75 * 768) {
        EXPECT_TRUE(area.contains(QRect(w->DevicePlace(), w->device)))
            << w->place.x() << "," << w->place.y() << " " << w->device.width() << "x" << w->device.height();
    } else {
        EXPECT_EQ(w->place, w->area.topLeft());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScaleFit,
    ::testing::Values(TScreen{"FitsAtTwo", "2560x1600", 192, nullptr, 2, {}},
                      FullHdAtOneAndAHalf,  // 1536 x 1152 would not fit: 1080 high
                      TScreen{"SxgaAtOneAndAHalf", "1280x1024", 144, nullptr, 1.5, {}},  // nor here: 1280 wide
                      TScreen{"SvgaAtOneAndAHalf", "800x600", 144, nullptr, 1.5, {}},
                      TScreen{"Svga", "800x600", 96, nullptr, 1, {}},
                      TScreen{"FactorOneAndAHalf", "2560x1600", 96, "1.5", 1.5, {}},
                      LaptopUnderAPanel, XgaUnderATopPanel,
                      // Too small even at 0.75.
                      TScreen{"VgaUnderATopPanel", "640x480", 96, nullptr, 1, QRect(0, 24, 640, 456)}),
    ScreenName);

// On a screen that makes the window take a scale below the desktop's: a
// click lands on the control drawn under it, and the caret the window
// answers the input method, as Qt's input method modules hand it to theirs,
// stands at the start of the clicked empty field, inside its red frame as
// drawn. Qt 6.4's ibus module hands the caret on in logical pixels, which
// ibus takes as the screen's own; the other modules get it in the screen's
// pixels through Qt. And the window paints what the renderer draws at its
// scale: the text drawn at that size by the font engine, not a picture of
// another size shrunk or enlarged.
TEST_P(ScaleClick, AClickAndTheCandidatesLandWhereTheFieldIsDrawn) {
    THeadlessSession layout;
    ASSERT_TRUE(layout.Start());
    // A small field far from the window's corner, where a scale mapped
    // wrongly misses it: the unit of the grid's last row, typed in Japanese.
    const char* const name = "Edit_DenpTanni_20";
    const QRect field = Rect(layout.Control(name));
    ASSERT_TRUE(layout.Click(name));  // the window's state as the click leaves it
    for (const char* module : {"", "ibus"}) {
        SCOPED_TRACE(module);
        TXServer server;
        ASSERT_NO_FATAL_FAILURE(Serve(server, GetParam()));
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString picture = folder.filePath("window.png");
        const std::unique_ptr<QProcess> child =
            ProgramChild_Start({"window", "probe", picture}, XServer_Env(server, {{"QT_IM_MODULE", module}}));
        const std::optional<TWindowSaid> w = ReadWindow(*child);
        ASSERT_TRUE(w) << "the window was not shown";
        ASSERT_LT(w->device.width(), 1024 * w->ratio);  // the fitted scale, not the desktop's
        // The field's middle as the window shows it: its place scaled as the
        // whole window is.
        const double scale = w->Scale();
        const QPointF middle = QRectF(field).center() * scale;
        child->write(QByteArray::number(middle.x()) + " " + QByteArray::number(middle.y()) + "\n");
        child->closeWriteChannel();
        const std::optional<QString> said = Child_ReadLine(*child);
        ASSERT_TRUE(said);
        ASSERT_TRUE(child->waitForFinished(60000));
        const QRegularExpressionMatch m =
            QRegularExpression(R"(^focus (\S*) caret (-?\d+) (-?\d+) (\d+) (\d+)$)").match(*said);
        ASSERT_TRUE(m.hasMatch()) << said->toStdString();
        EXPECT_EQ(m.captured(1).toStdString(), name);

        const QImage image(picture);
        ASSERT_EQ(image.size(), w->device);
        const QRect frame = Painted(image, Red);
        ASSERT_FALSE(frame.isEmpty()) << "no field is framed red";
        EXPECT_TRUE(frame.contains(middle.toPoint()));

        // The caret as the module hands it on, in the screen's pixels, then
        // in the window's.
        const QRect answer(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt());
        const bool logical = std::string(module) == "ibus" && QLibraryInfo::version() < QVersionNumber(6, 5);
        const QRect onScreen = logical ? answer.translated(w->place)
                                       : QRectF(QPointF(answer.translated(w->place).topLeft()) * w->ratio,
                                                QSizeF(answer.size()) * w->ratio).toRect();
        const QRect caret = onScreen.translated(-w->DevicePlace());
        EXPECT_TRUE(frame.contains(caret.topLeft()) && frame.contains(caret.bottomLeft()))
            << "caret " << caret.x() << "," << caret.y() << " " << caret.height() << " frame " << frame.x() << ","
            << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_LE(caret.left() - frame.left(), 12);  // at the start of the empty field
        EXPECT_GE(caret.height(), frame.height() / 2);

        // The clicked field aside, where the caret blinks: all but a trace of
        // the pixels as the renderer draws them at the scale (a picture
        // drawn at another size and scaled differs in a fifth of them).
        const QImage rendered = Qt_RenderForm(*layout.Form(), scale);
        ASSERT_EQ(rendered.size(), image.size());
        const QRect blinking = Scaled(field, scale).adjusted(-1, -1, 1, 1);
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += !blinking.contains(x, y) && image.pixel(x, y) != rendered.pixel(x, y);
        EXPECT_LE(differing, image.width() * image.height() / 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleClick,
                         ::testing::Values(FullHdAtOneAndAHalf, LaptopUnderAPanel, XgaUnderATopPanel), ScreenName);

// Labels, the menu and the function-key bar act on the release of the
// button, so a release is mapped to the form's pixels as the press is.
// Through the window at a fitted fractional scale (1.5 on 1920 x 1080, fitted
// to 1.40625): the bar's F3 (low on the form), the preview's "F9 閉じる" (low
// and far right) and the menu's wording screen (far right), each clicked
// where a release taken in the window's own pixels would miss it, each
// doing what a click on it does.
using ScaleRelease = OnXServer;

TEST_F(ScaleRelease, ALabelAMenuEntryAndABarKeyActOnTheReleaseWhereTheyAreDrawn) {
    THeadlessSession expected;  // the same clicks, by name
    ASSERT_TRUE(expected.Start());
    TXServer server;
    ASSERT_NO_FATAL_FAILURE(Serve(server, FullHdAtOneAndAHalf));
    const std::unique_ptr<QProcess> child = ProgramChild_Start({"window", "clicks"}, XServer_Env(server));
    const std::optional<TWindowSaid> w = ReadWindow(*child);
    ASSERT_TRUE(w) << "the window was not shown";
    const double scale = w->Scale(), windowScale = scale / w->ratio;
    ASSERT_LT(windowScale, 1);
    const char* const names[] = {"Label_Command_01_F3", "Label_PanelPrintView_F9", "Label_Job_09"};
    QByteArray points;
    for (const char* name : names) {
        const QRect r = Rect(expected.Control(name));
        const QPointF at(r.left() + 4.5, r.top() + r.height() / 2.0);  // four pixels in from its left
        ASSERT_FALSE(QRectF(r).contains(at * windowScale)) << name << ": an unmapped release would land on it too";
        points += QByteArray::number(at.x() * scale) + " " + QByteArray::number(at.y() * scale) + "\n";
    }
    child->write(points);
    child->closeWriteChannel();
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string before = expected.FocusedName();
        ASSERT_TRUE(expected.Click(name));
        ASSERT_NE(expected.FocusedName(), before) << "the click does not show in the focus";
        const std::optional<QString> said = Child_ReadLine(*child);
        ASSERT_TRUE(said);
        EXPECT_EQ(said->toStdString(), "focus " + expected.FocusedName());
    }
    ASSERT_TRUE(child->waitForFinished(60000));
    EXPECT_EQ(child->exitCode(), 0);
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

const char* const TextLabels[] = {"Label_Job_01", "Label_Job_02", "Label_Command_01_F1", "Label_Command_01_F9",
                                  "Label_DenpyouKind"};

// The controls drawn with a frame on their outermost pixels: frame shapes
// and edits with a border of their own, and the frame's colour.
std::vector<std::pair<const TControl*, QRgb>> Framed(const TForm& form) {
    std::vector<std::pair<const TControl*, QRgb>> framed;
    const std::function<void(const TControl*)> gather = [&](const TControl* c) {
        if (!c->Showing()) return;
        if (const auto* shape = dynamic_cast<const TShape*>(c); shape && shape->Shape == TShapeType::stRectangle &&
                                                                 shape->Pen.Width > 0 && shape->Pen.Color != clNone &&
                                                                 shape->Brush.Color != clNone)
            framed.emplace_back(c, Qt_Color(shape->Pen.Color).rgb());
        if (const auto* edit = dynamic_cast<const TEdit*>(c); edit && edit->BorderStyle)
            framed.emplace_back(c, QColor(122, 122, 122).rgb());
        for (const TControl* child : c->Children()) gather(child);
    };
    for (const TControl* c : form.TopLevel()) gather(c);
    return framed;
}

// At every scale, below 1 too, the lines meet: every frame (the red one of
// the focused field among them) is a closed ring on its outermost screen
// pixels, none left out where a line of the form's falls between two of
// them; and every text stands where it does at 1, scaled, none of it cut off
// by the bounds of its label.
TEST_F(ScaleRender, LinesMeetAndTextsKeepTheirPlaceAtEveryScale) {
    const auto framed = Framed(*session.Form());
    ASSERT_GT(framed.size(), 100u);
    const std::pair<const TControl*, QRgb> focusedFrame(session.Control("Shape_DenpKokyakuName_1"), Red);
    ASSERT_NE(std::find(framed.begin(), framed.end(), focusedFrame), framed.end());
    for (const qreal scale : {0.75, 0.78125, 0.9609375, 0.96875, 1.0, 1.25, 1.40625, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage image = Render(scale);
        ASSERT_EQ(image.size(), QSize(qCeil(1024 * scale), qCeil(768 * scale)));
        for (const auto& [c, colour] : framed) {
            const std::optional<QPoint> gap = GapInRing(image, OnScreen(Rect(c), scale), colour);
            EXPECT_FALSE(gap) << c->Name() << " at " << gap->x() << "," << gap->y();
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
