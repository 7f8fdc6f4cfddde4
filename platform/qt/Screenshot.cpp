#include "platform/qt/Screenshot.h"

#include <QPainter>
#include <QtMath>

#include "platform/Form.h"
#include "platform/qt/Paint.h"
#include "platform/qt/Window.h"

QImage Qt_RenderForm(TForm& form, qreal scale) {
    QImage image(qCeil(form.ClientWidth * scale), qCeil(form.ClientHeight * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    TPaintState state;
    if (const auto* window = dynamic_cast<const TQtWindow*>(form.Host())) state = window->PaintState();
    state.caretOn = true;
    QPainter painter(&image);
    Qt_PaintForm(painter, form, state, QRect(0, 0, form.ClientWidth, form.ClientHeight));
    return image;
}
