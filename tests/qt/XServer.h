// An X server of a test's own (Xvfb) on a display it picks free, with the X
// resources a desktop sets on its root window (kept with no client
// connected: -noreset) and the free area its panels leave, and the
// environment that puts the program child's window on it as a desktop's
// program: no desktop bus, no accessibility bridge, no session manager, no
// input method. Ended with the test, and by its time limit whatever becomes
// of the test.
#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tests/qt/ProgramChild.h"

inline QString Xvfb() { return QStandardPaths::findExecutable("Xvfb"); }

// Generous: a loaded machine starts one in seconds.
inline constexpr int kServerComesUpMs = 60000;

class TXServer {
public:
    ~TXServer() {
        if (!process_) return;
        process_->terminate();  // the timeout passes it on to the server
        if (!process_->waitForFinished(10000)) process_->kill();
    }
    // screen: "WxH"; resources as xrdb would load them; workArea: the free
    // area as a desktop's window manager sets it (_NET_WORKAREA, which Qt
    // takes for the screen's available geometry), empty for none. Empty when
    // the server is up with them, else what failed.
    std::string Start(const QString& screen, int dpi, const QByteArray& resources, const QRect& workArea) {
        const QString timeout = QStandardPaths::findExecutable("timeout");
        if (timeout.isEmpty()) return "timeout is not installed";
        process_ = Child_Start(timeout, {"300", Xvfb(), "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen",
                                         "0", screen + "x24", "-dpi", QString::number(dpi)});
        const std::optional<QString> number = Child_ReadLine(*process_, kServerComesUpMs);
        if (!number && process_->state() == QProcess::NotRunning) return "the X server ended without coming up";
        if (!number) return "the X server did not come up within a minute";
        display_ = ":" + *number;
        if (!SetRootProperties(resources, workArea)) return "the X server's root window took no properties";
        return "";
    }
    const QString& Display() const { return display_; }

private:
    static bool Done(xcb_connection_t* c, xcb_void_cookie_t request) {
        xcb_generic_error_t* error = xcb_request_check(c, request);
        const bool done = !error;
        std::free(error);
        return done;
    }
    bool SetRootProperties(const QByteArray& resources, const QRect& workArea) {
        xcb_connection_t* c = xcb_connect(display_.toLocal8Bit().constData(), nullptr);
        bool set = !xcb_connection_has_error(c);
        if (set) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            set = Done(c, xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, root, XCB_ATOM_RESOURCE_MANAGER,
                                                      XCB_ATOM_STRING, 8, resources.size(), resources.constData()));
            if (set && !workArea.isEmpty()) {
                const std::string name = "_NET_WORKAREA";
                xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
                    c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
                const std::uint32_t area[] = {std::uint32_t(workArea.x()), std::uint32_t(workArea.y()),
                                              std::uint32_t(workArea.width()), std::uint32_t(workArea.height())};
                set = atom && Done(c, xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, root, atom->atom,
                                                                  XCB_ATOM_CARDINAL, 32, 4, area));
                std::free(atom);
            }
        }
        xcb_disconnect(c);
        return set;
    }
    std::unique_ptr<QProcess> process_;
    QString display_;
};

// The program's window on that server; env is put over it.
inline std::map<QString, QString> XServer_Env(const TXServer& server, std::map<QString, QString> env = {}) {
    env.insert({{"QT_IM_MODULE", ""},
                {"QT_QPA_PLATFORM", "xcb"},
                {"DISPLAY", server.Display()},
                {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QDir::tempPath() + "/syori-no-such-bus"},
                {"NO_AT_BRIDGE", "1"},
                {"SESSION_MANAGER", ""},
                {"QT_SCALE_FACTOR", ""},
                {"QT_SCREEN_SCALE_FACTORS", ""},
                {"QT_ENABLE_HIGHDPI_SCALING", ""},
                {"QT_FONT_DPI", ""}});
    return env;
}
