/*
 * Passes the message loop, the message box and the exception box to the backend that
 * Application_Install copies in. Headless runs can replace the message box and the process exit
 * with their own handlers. When no backend box is installed, or boxes are turned off, a message
 * goes to the standard error instead.
 */
#include "platform/Application.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Cp932.h"
#include "platform/Form.h"

namespace {
TApplicationBackend g_backend;
std::function<void(int)> g_terminate;
std::function<void(const std::string&)> g_message;
std::string g_title;
bool g_boxes = true;

// Messages are CP932.
void ToStderr(const std::string& message) { std::fprintf(stderr, "%s\n", Cp932_ToUtf8(message).c_str()); }
}  // namespace

void Application_SetTitle(const std::string& title) { g_title = title; }
const std::string& Application_Title() { return g_title; }

void Application_Install(const TApplicationBackend& backend) { g_backend = backend; }

void Application_Run(TForm& form) {
    // With no backend installed, this returns at once and the form is never shown.
    if (g_backend.Run) g_backend.Run(form);
}

void Application_ShowException(const std::string& message) {
    if (g_backend.ShowException && g_boxes) g_backend.ShowException(message);
    else ToStderr(message);
}

void Application_ShowMessage(const std::string& message) {
    // A recording handler comes first, so it also catches messages sent while boxes are turned
    // off.
    if (g_message) g_message(message);  // headless runs record it
    else if (g_backend.ShowMessage && g_boxes) g_backend.ShowMessage(message);
    else ToStderr(message);
}

void Application_SetBoxesShown(bool shown) { g_boxes = shown; }

void Application_SetMessageHandler(std::function<void(const std::string& message)> handler) {
    g_message = std::move(handler);
}

void Application_SetTerminateHandler(std::function<void(int status)> handler) {
    g_terminate = std::move(handler);
}

void Application_Terminate(int status) {
    // If the handler returns instead of throwing, the process still flushes every output stream
    // and exits with the status.
    if (g_terminate) g_terminate(status);  // headless runs unwind from here
    std::fflush(nullptr);
    std::exit(status);
}
