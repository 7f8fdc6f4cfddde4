// The end of the desktop session while the program runs: a logout or a
// shutdown (the session manager asks first, then tells the program to quit;
// the session's processes get SIGTERM), SIGHUP, or the display going away.
// What the program holds only in memory would end with the process, so the
// program says how it is written (Session_SetEnd) and the backend calls on
// these at each of those ends.
#pragma once

#include <functional>

struct TSessionEnd {
    // Writes what lives only in memory; false when a file was not written
    // (said through Application_ShowMessage).
    std::function<bool()> Save;
    // Whether work would be lost that the user is asked about before the
    // program ends, and the question itself: shown by Ask, still open while
    // Asking. Its answer ends the program or lets the work go on.
    std::function<bool()> Unsaved;
    std::function<void()> Ask;
    std::function<bool()> Asking;
    // What the running program holds let go (the program folder's lock).
    std::function<void()> Release;
};

// Set by the window once its data is loaded; an empty one while there is
// none (every call below then does nothing).
void Session_SetEnd(TSessionEnd end);

// The session manager before the session ends. When work would be lost and
// mayAsk() (asked only then: it may wait for the session manager's leave),
// the question is shown and waitWhile runs the event loop until it is
// answered; the end is refused (false) unless the answer ended the program.
// Otherwise what lives in memory is written as at the end (below) and the
// session may end (true); the program goes on until it is told to quit.
bool Session_Commit(const std::function<bool()>& mayAsk,
                    const std::function<void(const std::function<bool()>&)>& waitWhile);

// The session ends now, without asking: what lives in memory is written,
// a failure told on the standard error (no box can be shown any more), and
// what the program holds is let go. Once: a later call does nothing.
void Session_End();

// SIGTERM and SIGHUP from here on only write their number into a pipe, for
// the event loop to read from its read end (returned; -1 when no pipe can
// be made, and the signals keep ending the process as before).
int Session_CatchSignals();
// A signal's number is waiting in the pipe: the session ends, then the
// process ends by that signal, as it would have without the catch.
void Session_SignalArrived(int fd);
