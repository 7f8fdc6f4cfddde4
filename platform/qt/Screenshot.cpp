#include "platform/qt/Screenshot.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "platform/Form.h"
#include "platform/qt/Paint.h"
#include "platform/qt/Window.h"

QImage Qt_RenderForm(TForm& form, qreal scale) {
    QImage image(qCeil(form.ClientWidth * scale), qCeil(form.ClientHeight * scale), QImage::Format_RGB32);
    // Qt paints at device pixel ratios of 1 and more; below 1 the painter
    // scales, as the window's does when it is fitted below the desktop's scale.
    const qreal ratio = std::max<qreal>(1, scale);
    image.setDevicePixelRatio(ratio);
    TPaintState state;
    if (const auto* window = dynamic_cast<const TQtWindow*>(form.Host())) state = window->PaintState();
    state.caretOn = true;
    QPainter painter(&image);
    painter.scale(scale / ratio, scale / ratio);
    Qt_PaintForm(painter, form, state, QRect(0, 0, form.ClientWidth, form.ClientHeight));
    return image;
}
