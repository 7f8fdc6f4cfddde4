// Where the input method shows its candidates: under the caret, in the
// window's pixels, which Qt maps to the screen. Qt 6.4's ibus module
// hands ibus the caret in the desktop's logical pixels where ibus places its
// window in the screen's own (fixed in later Qt): at a desktop scale of 2 the
// candidates would stand at half the distance from the screen's corner, far
// from the field. For that module the caret is answered so that its mapping
// comes out in the screen's own pixels.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The caret as the window answers the input method (rect in the window's
// logical pixels, where the form's are already scaled to fit).
QRect Qt_InputMethodCaret(const QWidget& window, const QRect& caret);

// The caret that, moved by the window's place (window, in logical pixels on
// a screen whose logical geometry starts at screenTopLeft) as Qt 6.4's ibus
// module moves it, comes out in the screen's own pixels at scale.
QRect Qt_IbusCaret(const QRect& caret, const QPoint& window, const QPoint& screenTopLeft, qreal scale);
