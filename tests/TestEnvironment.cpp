// The test programs run on settings of their own, never the user's: before
// any test, the process gets a home folder of its own (a new temporary one,
// with the XDG folders in it), so that nothing reads the user's ~/.cups
// (a default printer of theirs in lpoptions, a server in client.conf),
// ~/.config or the desktop's runtime folder; CUPS reads no system-wide
// lpoptions or client.conf either (CUPS_SERVERROOT, an empty folder there),
// and the variables that name a printer or a server are gone. The messages
// come in one language (C.UTF-8), and the desktop's Qt settings (an input
// method, a theme, a scale, accessibility) are dropped; QT_QPA_PLATFORM
// stays, it is the test run's. A test that needs a setting sets it itself.
//
// Nor does a test program or any process it starts reach the desktop it
// runs on: its display, its session manager, its input method's bus and its
// accessibility bus are not named; the session and system buses are named
// by sockets that do not exist (in the new home), so that nothing falls
// back to the desktop's bus, the user's runtime folder or D-Bus's autolaunch
// on a display, and whatever asks for a bus gets none at once.
//
// The folder is removed when the process ends by exit, by the process that
// made it only (a forked child that exits leaves it to its parent).
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

class TTestEnvironment {
public:
    TTestEnvironment() : owner_(getpid()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/syori-home-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("test environment: mkdtemp");
            std::abort();
        }
        home_ = pattern;
        setenv("HOME", home_.c_str(), 1);
        struct TPlace {
            const char* Variable;
            const char* Folder;
        };
        for (const TPlace& p : {TPlace{"XDG_CONFIG_HOME", ".config"}, TPlace{"XDG_DATA_HOME", ".local/share"},
                                TPlace{"XDG_CACHE_HOME", ".cache"}, TPlace{"XDG_STATE_HOME", ".local/state"},
                                TPlace{"XDG_RUNTIME_DIR", "runtime"}, TPlace{"CUPS_SERVERROOT", "cups"}}) {
            const std::string folder = home_ + "/" + p.Folder;
            fs::create_directories(folder);
            setenv(p.Variable, folder.c_str(), 1);
        }
        chmod((home_ + "/runtime").c_str(), 0700);  // as Qt wants it
        for (const char* name : {"CUPS_SERVER", "CUPS_USER", "CUPS_ENCRYPTION", "IPP_PORT", "PRINTER", "LPDEST",
                                 "LANGUAGE"})
            unsetenv(name);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "DBUS_STARTER_ADDRESS",
                                 "DBUS_STARTER_BUS_TYPE", "AT_SPI_BUS_ADDRESS", "IBUS_ADDRESS", "XMODIFIERS",
                                 "GTK_IM_MODULE"})
            unsetenv(name);
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + home_ + "/no-session-bus").c_str(), 1);
        setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + home_ + "/no-system-bus").c_str(), 1);
        setenv("NO_AT_BRIDGE", "1", 1);  // GTK's bridge, in a program a test might start
        setenv("LANG", "C.UTF-8", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        std::vector<std::string> qt;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (name.rfind("QT_", 0) == 0 && name != "QT_QPA_PLATFORM") qt.push_back(name);
        }
        for (const std::string& name : qt) unsetenv(name.c_str());
    }
    ~TTestEnvironment() {
        if (getpid() != owner_) return;
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }
    TTestEnvironment(const TTestEnvironment&) = delete;
    TTestEnvironment& operator=(const TTestEnvironment&) = delete;

private:
    pid_t owner_;
    std::string home_;
};

const TTestEnvironment Environment;

}  // namespace
