#include "platform/qt/SessionWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>

#include "platform/Application.h"
#include "platform/Session.h"
#include "platform/qt/Window.h"

namespace {

QtMessageHandler g_previousHandler = nullptr;

// When the connection to the display breaks, Qt's xcb plug-in warns in these
// words and calls exit(1) at once (Qt 6.4: in its event processing, and
// through Xlib's I/O error handler); a fatal message aborts right after it
// is handled. So the session ends here, while everything the saves use still
// stands: a handler registered with atexit would run after the objects made
// later than it were destroyed (the journal's state among them).
bool EndsTheProcess(QtMsgType type, const QString& message) {
    return type == QtFatalMsg ||
           (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke")));
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The saves run on the thread of the window's handlers only, while the
    // application stands.
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread() && EndsTheProcess(type, message)) Session_End();
    if (g_previousHandler) g_previousHandler(type, context, message);
}

// The session manager's order to quit ("die") comes as the application's
// Quit event, which the window, having no close, would refuse: the session
// ends, then the program.
class TQuitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            Session_End();
            Application_Terminate(-1);
        }
        return false;
    }
};

// The loop runs on while the question is open; its answer closes it.
void WaitWhile(const std::function<bool()>& open) {
    while (open()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WatchSignals() {
    const int fd = Session_CatchSignals();
    if (fd < 0) return;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [fd] { Qt_Guarded([fd] { Session_SignalArrived(fd); }); });
}

}  // namespace

bool Qt_CommitSession(const std::function<bool()>& mayAsk) {
    bool goOn = true;
    Qt_Guarded([&] { goOn = Session_Commit(mayAsk, WaitWhile); });
    return goOn;
}

void Qt_WatchSession() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    QCoreApplication* app = QCoreApplication::instance();
    WatchSignals();
    auto* gui = qobject_cast<QGuiApplication*>(app);
    if (gui) {
        QObject::connect(
            gui, &QGuiApplication::commitDataRequest, gui,
            [](QSessionManager& manager) {
                if (!Qt_CommitSession([&manager] { return manager.allowsInteraction(); })) manager.cancel();
                manager.release();
            },
            Qt::DirectConnection);
        // A session manager may ask for the session's state alone before it
        // ends the session: what lives in memory is written then as well.
        QObject::connect(
            gui, &QGuiApplication::saveStateRequest, gui,
            [](QSessionManager&) { Qt_CommitSession([] { return false; }); }, Qt::DirectConnection);
    }
    app->installEventFilter(new TQuitFilter(app));
    g_previousHandler = qInstallMessageHandler(OnMessage);
}
