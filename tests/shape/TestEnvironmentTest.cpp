// The environment every test program runs in (tests/TestEnvironment.cpp),
// as the program and whatever it starts see it: nothing names the desktop's
// display, session manager, input method's bus or accessibility bus, and the
// session and system buses are sockets that are not there, which D-Bus's own
// client (where installed) cannot reach, so that nothing falls back to the
// desktop's bus either.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

TEST(TestEnvironment, NoBusOfTheDesktopIsWithinReach) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "AT_SPI_BUS_ADDRESS", "IBUS_ADDRESS",
                             "DBUS_STARTER_ADDRESS", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"})
        EXPECT_EQ(std::getenv(name), nullptr) << name << " is set";
    ASSERT_NE(std::getenv("NO_AT_BRIDGE"), nullptr);
    EXPECT_STREQ(std::getenv("NO_AT_BRIDGE"), "1");
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"}) {
        SCOPED_TRACE(name);
        const char* address = std::getenv(name);
        ASSERT_NE(address, nullptr) << "unset: the bus's default would be taken";
        const std::string socket = address;
        ASSERT_EQ(socket.rfind("unix:path=", 0), 0u) << socket;
        struct stat st;
        EXPECT_NE(::lstat(socket.substr(10).c_str(), &st), 0) << socket << " exists";
    }
    if (std::system("command -v dbus-send >/dev/null 2>&1") != 0) return;
    for (const char* bus : {"--session", "--system"}) {
        SCOPED_TRACE(bus);
        const std::string ping = std::string("dbus-send ") + bus +
                                 " --reply-timeout=5000 --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus"
                                 " org.freedesktop.DBus.GetId >/dev/null 2>&1";
        EXPECT_NE(std::system(ping.c_str()), 0) << "a bus answered";
    }
}

}  // namespace
