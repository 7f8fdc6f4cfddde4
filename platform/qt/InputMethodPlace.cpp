/*
 * Rescales the caret the window answers the input method, but only for Qt's ibus module before 6.5
 * and only on a scaled window.
 */
#include "platform/qt/InputMethodPlace.h"

#include <QLibraryInfo>
#include <QScreen>
#include <QVersionNumber>
#include <QWidget>

namespace {

// Qt's ibus module up to 6.4 passes logical pixels on, whichever scale.
bool IbusTakesLogicalPixels() {
    static const bool taken = qgetenv("QT_IM_MODULE") == "ibus" && QLibraryInfo::version() < QVersionNumber(6, 5);
    return taken;
}

}  // namespace

QRect Qt_IbusCaret(const QRect& caret, const QPoint& window, const QPoint& screenTopLeft, qreal scale) {
    const QPointF global = window + caret.topLeft();
    // At scale 2 with the screen at (0,0), window (100,50) and caret (10,20): global (110,70),
    // native (220,140), answered (120,90), which the module moves back to (220,140).
    const QPointF native = (global - screenTopLeft) * scale + screenTopLeft;
    return QRect((native - window).toPoint(), (QSizeF(caret.size()) * scale).toSize());
}

QRect Qt_InputMethodCaret(const QWidget& window, const QRect& caret) {
    const qreal scale = window.devicePixelRatioF();
    const QScreen* screen = window.screen();
    // At scale 1 logical and screen pixels coincide.
    if (scale == 1 || !screen || !IbusTakesLogicalPixels()) return caret;
    return Qt_IbusCaret(caret, window.mapToGlobal(QPoint(0, 0)), screen->geometry().topLeft(), scale);
}
