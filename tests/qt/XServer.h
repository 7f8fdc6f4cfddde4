// An X server of a test's own (Xvfb) on a display it picks free, with the X
// resources a desktop sets on its root window (kept with no client
// connected: -noreset), and the environment that puts the program child's
// window on it as a desktop's program: no desktop bus, no accessibility
// bridge, no session manager, no input method. Ended with the test, and by
// its time limit whatever becomes of the test.
#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "tests/qt/ProgramChild.h"

class TXServer {
public:
    ~TXServer() {
        if (!process_) return;
        process_->terminate();  // the timeout passes it on to the server
        if (!process_->waitForFinished(10000)) process_->kill();
    }
    // screen: "WxH"; resources as xrdb would load them (none when empty).
    // False when the server did not come up within 30 s, or Xvfb is missing.
    bool Start(const QString& screen, int dpi, const QByteArray& resources) {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        const QString timeout = QStandardPaths::findExecutable("timeout");
        if (xvfb.isEmpty() || timeout.isEmpty()) return false;
        process_ = Child_Start(timeout, {"300", xvfb, "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                                         screen + "x24", "-dpi", QString::number(dpi)});
        const std::optional<QString> number = Child_ReadLine(*process_, 30000);
        if (!number) return false;
        display_ = ":" + *number;
        return resources.isEmpty() || SetResources(resources);
    }
    const QString& Display() const { return display_; }

private:
    bool SetResources(const QByteArray& resources) {
        xcb_connection_t* c = xcb_connect(display_.toLocal8Bit().constData(), nullptr);
        bool set = false;
        if (!xcb_connection_has_error(c)) {
            const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            const xcb_void_cookie_t done =
                xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, root->root, XCB_ATOM_RESOURCE_MANAGER,
                                            XCB_ATOM_STRING, 8, resources.size(), resources.constData());
            xcb_generic_error_t* error = xcb_request_check(c, done);
            set = !error;
            std::free(error);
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
