// The environment every test program runs in (tests/TestEnvironment.cpp),
// as the program and whatever it starts see it: nothing names the desktop's
// display, X authority, session manager, input method (the X input method
// GTK and Qt would reach too) or accessibility bus, and the session and
// system buses are sockets that are not there, which D-Bus's own client
// (where installed) cannot reach, so that nothing falls back to the
// desktop's bus either. Checked again in a run of this program started
// with all of them set, as a run from a desktop's terminal has them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// What a desktop's session names, each with a value as it would have there
// (nothing that is there on a machine: the buses' sockets too are made up).
struct TDesktopVariable {
    const char* Name;
    const char* Value;
};
constexpr TDesktopVariable Desktop_Variables[] = {
    {"DISPLAY", ":987"},
    {"WAYLAND_DISPLAY", "wayland-987"},
    {"XAUTHORITY", "/nowhere/.Xauthority"},
    {"SESSION_MANAGER", "local/desk:@/tmp/.ICE-unix/987,unix/desk:/tmp/.ICE-unix/987"},
    {"XMODIFIERS", "@im=ibus"},
    {"GTK_IM_MODULE", "ibus"},
    {"QT_IM_MODULE", "ibus"},
    {"AT_SPI_BUS_ADDRESS", "unix:path=/nowhere/at-spi/bus"},
    {"IBUS_ADDRESS", "unix:path=/nowhere/ibus"},
    {"DBUS_STARTER_ADDRESS", "unix:path=/nowhere/bus"},
    {"QT_ACCESSIBILITY", "1"},
    {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
};

TEST(TestEnvironment, NothingOfTheDesktopIsWithinReach) {
    for (const TDesktopVariable& v : Desktop_Variables) EXPECT_EQ(std::getenv(v.Name), nullptr) << v.Name << " is set";
    ASSERT_NE(std::getenv("NO_AT_BRIDGE"), nullptr);
    EXPECT_STREQ(std::getenv("NO_AT_BRIDGE"), "1");
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"}) {
        SCOPED_TRACE(name);
        const char* address = std::getenv(name);
        ASSERT_NE(address, nullptr) << "unset: the bus's default would be taken";
        const std::string socket = address;
        ASSERT_EQ(socket.rfind("unix:path=", 0), 0u) << socket;
        EXPECT_EQ(socket.rfind(std::string("unix:path=") + std::getenv("HOME") + "/", 0), 0u)
            << socket << " is not in the test's own home";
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

// The check above in a run of this program whose own environment names
// every one of them (what it lets through would otherwise pass unseen on a
// machine without a desktop, such as CI's).
TEST(TestEnvironment, ARunStartedFromTheDesktopLeavesItBehind) {
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "NO_AT_BRIDGE" && name.rfind("DBUS_", 0) != 0) variables.push_back(entry);
    }
    for (const TDesktopVariable& v : Desktop_Variables) variables.push_back(std::string(v.Name) + "=" + v.Value);
    variables.insert(variables.end(), {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nowhere/session-bus",
                                       "DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nowhere/system-bus"});
    std::vector<char*> envp;
    for (std::string& entry : variables) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char program[] = "/proc/self/exe";
    char filter[] = "--gtest_filter=TestEnvironment.NothingOfTheDesktopIsWithinReach";
    char* argv[] = {program, filter, nullptr};
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::execve(program, argv, envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;)
        if (n > 0) said.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR) break;
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    EXPECT_NE(said.find("[  PASSED  ] 1 test"), std::string::npos) << said;
}

}  // namespace
