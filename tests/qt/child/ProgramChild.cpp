// The program run as a process of its own for the window tests that need one:
// its window under Qt's scaling as the environment sets it, or a session that
// the test then ends from outside. Started through the program's own main
// (Qt_Main), so the environment reaches Qt as the program's would.
//
//   syori_program_child window [probe PICTURE | clicks]
//       prints "window W H X Y area AX AY AW AH ratio R" (the window's size
//       in device pixels, its place and the screen's free area in Qt's
//       logical pixels, the device pixel ratio), then ends with 0. With
//       probe, first reads "X Y" from its standard input, a point of the
//       window in device pixels, where it presses and releases the left
//       button; then prints "focus NAME caret X Y W H" (the focused control,
//       the caret rectangle the window answers the input method, in logical
//       pixels) and saves the window's picture in device pixels. With
//       clicks, reads such points one a line until its input ends, clicks
//       each and prints "focus NAME" after it.
//   syori_program_child sweep MENU [STEP [TYPESTEP [BAND/BANDS [STATE]]]] | sweep areas
//       presses all over a screen, and types after some of the presses
//       (tests/qt/child/PressSweep.h).
//   syori_program_child session [restore] [quit]
//       in a program folder of its own (printed as "folder PATH" first):
//       two categories stored out of their readings' order, a deleted
//       document and a kept one; the program started; a unit typed on the own-company
//       screen ("箱"), a category added ("配線") and the purge at exit
//       ticked, all held in memory; then the window's loop, and "ready"
//       once it runs. With restore, a backup folder "usb" in it holds the
//       copies of ten documents (no unit, no category), and the loop first
//       restores them with the removal of the set's old files failing in
//       the set and again in its recovery: "ready" once the box that
//       tells it is open. With quit the session manager's order to quit
//       follows at once; otherwise it runs until it is ended from outside.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodQueryEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <iostream>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/Application.h"
#include "platform/Cp932.h"
#include "platform/FileFault.h"
#include "platform/qt/QtApplication.h"
#include "tests/RestoreRemovals.h"
#include "tests/qt/child/PressSweep.h"
#include "tools/Headless.h"

namespace {

int g_argc = 0;
char** g_argv = nullptr;

std::string Arg(int i) { return i < g_argc ? g_argv[i] : ""; }

std::string Category(const char* name, const char* kana, const char* no) {
    std::string record(100, ' ');
    record.back() = '\n';
    record.replace(1, std::strlen(name), name);
    record.replace(41, std::strlen(kana), kana);
    record.replace(51, 3, no);
    return record;
}

// A deleted document before a kept one: the purge would leave the second.
std::string Documents() {
    std::string file;
    for (const char* head : {"0         1A", "1         2B"}) {
        std::string record(23000, ' ');
        record.back() = '\n';
        record.replace(0, 12, head);
        file += record;
    }
    return file;
}

// A press and release of the left button at a point of the window in device
// pixels, as the platform delivers it: to the window, in logical pixels.
void Click(QWidget& w, const QPointF& device) {
    QWindow* window = w.windowHandle();
    const QPointF at = device / w.devicePixelRatioF();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, w.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
}

void Probe(QWidget& w, THeadlessSession& session, const QString& picture) {
    double x = 0, y = 0;
    std::cin >> x >> y;
    Click(w, QPointF(x, y));
    QInputMethodQueryEvent query(Qt::ImCursorRectangle);
    QCoreApplication::sendEvent(&w, &query);
    const QRect caret = query.value(Qt::ImCursorRectangle).toRect();
    std::printf("focus %s caret %d %d %d %d\n", session.FocusedName().c_str(), caret.x(), caret.y(), caret.width(),
                caret.height());
    w.grab().toImage().save(picture);
}

// Clicks one after the other, each followed by what has the focus then,
// with what the click set going (posted events) run before the next.
void Clicks(QWidget& w, THeadlessSession& session) {
    double x = 0, y = 0;
    while (std::cin >> x >> y) {
        Click(w, QPointF(x, y));
        QCoreApplication::processEvents();
        std::printf("focus %s\n", session.FocusedName().c_str());
        std::fflush(stdout);
    }
}

int Window() {
    THeadlessSession session;
    if (!session.Start()) return 2;
    QTimer::singleShot(0, [&session] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            const QRect area = w->screen()->availableGeometry();
            const qreal ratio = w->devicePixelRatioF();
            std::printf("window %d %d %d %d area %d %d %d %d ratio %g\n", qRound(w->width() * ratio),
                        qRound(w->height() * ratio), w->x(), w->y(), area.x(), area.y(), area.width(),
                        area.height(), ratio);
            std::fflush(stdout);
            if (Arg(2) == "probe") Probe(*w, session, QString::fromStdString(Arg(3)));
            if (Arg(2) == "clicks") Clicks(*w, session);
        }
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    Application_Run(*session.Form());
    return 0;
}

bool HasArg(const char* arg) {
    for (int i = 2; i < g_argc; ++i)
        if (Arg(i) == arg) return true;
    return false;
}

std::string Number10(int no) {
    const std::string n = std::to_string(no);
    return std::string(10 - n.size(), ' ') + n;
}

// A backup folder "usb" in the session's folder, recorded as its backup
// folder.
bool StickAt(THeadlessSession& session) {
    std::string usb = session.Folder() + "usb";
    std::filesystem::create_directory(usb);
    usb.resize(255, ' ');
    return session.WriteFile("Data\\BackupFolder.500", usb);
}

// The copies of ten documents, saved by a run of its own, in the session's
// "usb".
bool TenDocumentsOnTheStick(THeadlessSession& session) {
    THeadlessSession saved;
    std::string documents;
    for (int no = 1; no <= 10; ++no) {
        std::string record(23000, ' ');
        record.back() = '\n';
        record[0] = '0';
        record.replace(1, 10, Number10(no));
        record[11] = 'C';
        documents += record;
    }
    if (!saved.WriteFile("Data\\Denpyou.620", documents) || !StickAt(saved) || !saved.Start() ||
        !saved.Click("Label_Job_07") || !saved.Click("Label_Panel_BackUp_F1"))
        return false;
    std::error_code error;
    std::filesystem::copy(saved.Folder() + "usb", session.Folder() + "usb", error);
    return !error && StickAt(session);
}

// Once the restore's box is open: "ready", and the session manager's order
// to quit if asked for.
void WhenTheBoxIsOpen(bool quit) {
    QTimer::singleShot(10, [quit] {
        if (!QApplication::activeModalWidget()) return WhenTheBoxIsOpen(quit);
        std::printf("ready\n");
        std::fflush(stdout);
        if (quit) QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    });
}

int Session() {
    THeadlessSession session;
    std::printf("folder %s\n", session.Folder().c_str());
    std::fflush(stdout);
    std::string categories = Category("Beta", "B", "  1") + Category("Alpha", "A", "  2");
    for (int i = 3; i <= 100; ++i) {
        char no[12];
        std::snprintf(no, sizeof no, "%3d", i);
        categories += Category("", "", no);
    }
    const bool restore = HasArg("restore");
    if (!session.WriteFile("Data\\Hinsyu.620", categories) || !session.WriteFile("Data\\Denpyou.620", Documents()) ||
        (restore && !TenDocumentsOnTheStick(session)) || !session.Start())
        return 2;
    const bool typed = session.Click("Label_Job_06") && session.Click("Edit_TanniList_01") &&
                       session.Type(Cp932_FromUtf8("箱")) && session.Key(vk::Return) &&
                       session.Click("Label_Job_04") && session.Click("Label_Command_01_F9") &&
                       session.Type(Cp932_FromUtf8("配線")) && session.Key(vk::Return) &&
                       session.Click("Label_Job_01") && session.Click("CheckBox_CompleteDelete");
    if (!typed) return 3;
    // From here on the program ends and tells as the real one does.
    Application_SetTerminateHandler(nullptr);
    Application_SetMessageHandler(nullptr);
    const bool quit = HasArg("quit");
    if (restore) {
        if (!session.Click("Label_Job_07") || !session.Click("Labe_ToPC_FromUSB")) return 3;
        QTimer::singleShot(0, [&session, quit] {
            WhenTheBoxIsOpen(quit);
            // The first old file's removal in the set, and again in the
            // recovery after it (tests/RestoreRemovals.h).
            FileFault_Reset();
            FileFault_Plan(TFileOp::Remove, RestoreRemoveInSet);
            FileFault_Plan(TFileOp::Remove, RestoreRemoveInRecovery());
            session.Click("Label_Panel_BackUp_F1");
        });
    } else {
        QTimer::singleShot(0, [quit] {
            std::printf("ready\n");
            std::fflush(stdout);
            if (quit) QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
        });
    }
    Application_Run(*session.Form());
    return 4;  // the loop never ends by itself
}

int Entry() {
    const std::string mode = Arg(1);
    if (mode == "window") return Window();
    if (mode == "session") return Session();
    if (mode == "sweep") {
        // MENU [STEP [TYPESTEP [BAND/BANDS [STATE]]]]
        const std::string band = Arg(5);
        const size_t slash = band.find('/');
        return PressSweep(Arg(2), Arg(3).empty() ? 2 : std::stoi(Arg(3)), Arg(4).empty() ? 16 : std::stoi(Arg(4)),
                          slash == std::string::npos ? 0 : std::stoi(band.substr(0, slash)) - 1,
                          slash == std::string::npos ? 1 : std::stoi(band.substr(slash + 1)), Arg(6));
    }
    std::fprintf(stderr, "usage: syori_program_child window [probe PICTURE | clicks] | session [restore] [quit] | sweep MENU [STEP [TYPESTEP [BAND/BANDS [STATE]]]] | sweep areas\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    g_argc = argc;
    g_argv = argv;
    return Qt_Main(argc, argv, Entry);
}
