// The program run as a process of its own for the window tests that need one:
// its window under Qt's scaling as the environment sets it. Started through
// the program's own main (Qt_Main), so the environment reaches Qt as the
// program's would.
//
//   syori_program_child window
//       prints "window W H X Y area AX AY AW AH ratio R" (the window's size
//       in device pixels, its place and the screen's free area in the
//       program's own, the device pixel ratio), then ends with 0.
#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <string>

#include "platform/Application.h"
#include "platform/qt/QtApplication.h"
#include "tools/Headless.h"

namespace {

int g_argc = 0;
char** g_argv = nullptr;

std::string Arg(int i) { return i < g_argc ? g_argv[i] : ""; }

int Window() {
    THeadlessSession session;
    if (!session.Start()) return 2;
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            const QRect area = w->screen()->availableGeometry();
            const qreal ratio = w->devicePixelRatioF();
            std::printf("window %d %d %d %d area %d %d %d %d ratio %g\n", qRound(w->width() * ratio),
                        qRound(w->height() * ratio), w->x(), w->y(), area.x(), area.y(), area.width(),
                        area.height(), ratio);
        }
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    Application_Run(*session.Form());
    return 0;
}

int Entry() {
    const std::string mode = Arg(1);
    if (mode == "window") return Window();
    std::fprintf(stderr, "usage: syori_program_child window\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    g_argc = argc;
    g_argv = argv;
    return Qt_Main(argc, argv, Entry);
}
