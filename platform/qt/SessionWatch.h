// The end of the desktop session as Qt and the system bring it to the
// running window (platform/Session.h says what happens then): the session
// manager's save requests and its order to quit, SIGTERM and SIGHUP, and the
// display going away, after which Qt's xcb plug-in ends the process.
#pragma once

#include <functional>

// Set up once, as the window's loop starts.
void Qt_WatchSession();

// The session manager's request to save before the session ends, as its
// signal's handler answers it: mayAsk says whether the user may be asked
// (QSessionManager::allowsInteraction); false: the end is refused.
bool Qt_CommitSession(const std::function<bool()>& mayAsk);
