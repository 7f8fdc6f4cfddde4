#include "platform/Session.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/Application.h"

namespace {

TSessionEnd g_end;
bool g_ended = false;
int g_pipe[2] = {-1, -1};

// Nothing but a write may run in a signal handler: the end itself runs in
// the event loop, which reads the number.
extern "C" void OnSignal(int caught) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(caught);
    (void)!write(g_pipe[1], &number, 1);
    errno = saved;
}

// Nobody is there to close a box while the session ends.
bool SaveQuietly() {
    if (!g_end.Save) return true;
    Application_SetBoxesShown(false);
    const bool saved = g_end.Save();
    Application_SetBoxesShown(true);
    return saved;
}

}  // namespace

void Session_SetEnd(TSessionEnd end) {
    g_end = std::move(end);
    g_ended = false;
}

bool Session_Commit(const std::function<bool()>& mayAsk,
                    const std::function<void(const std::function<bool()>&)>& waitWhile) {
    if (g_end.Unsaved && g_end.Unsaved() && g_end.Ask && mayAsk()) {
        g_end.Ask();
        if (g_end.Asking) waitWhile(g_end.Asking);
        return false;  // still running: the user chose to go on
    }
    SaveQuietly();
    return true;
}

void Session_End() {
    if (g_ended) return;
    g_ended = true;
    SaveQuietly();
    if (g_end.Release) g_end.Release();
}

int Session_CatchSignals() {
    if (g_pipe[0] < 0 && pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int caught : {SIGTERM, SIGHUP}) sigaction(caught, &action, nullptr);
    return g_pipe[0];
}

void Session_SignalArrived(int fd) {
    unsigned char number = 0;
    if (read(fd, &number, 1) != 1) return;
    Session_End();
    signal(number, SIG_DFL);
    raise(number);
}
