/*
 * Paints a group box as an etched frame whose top runs through the middle of the title's line,
 * with the title drawn over the frame on a patch of window colour.
 */
#include "TGroupBox.h"

#include "DevicePixels.h"

#include <QPainter>

TGroupBox::TGroupBox(QWidget *parent)
    : QGroupBox(parent)
{ }

void TGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // Half the font height puts the top line through the middle of the caption text.
    const int frameTop = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, frameTop, -1, -1);

    // Etched: a dark line with a light one just inside and below it, in whole device pixels.
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    DevicePixels::ring(painter, frame, dark, dark);
    // The light ring lies one pixel right and down of the dark one, giving the etched look.
    DevicePixels::ring(painter, frame.translated(1, 1), light, light);

    if (title().isEmpty())
        return;
    const int captionLeft = 8;
    // The caption starts 8 pixels in and is 2 pixels wider than the title; its window-coloured
    // patch hides the frame line behind the text.
    const QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    DevicePixels::fillSnapped(painter, QRectF(caption), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    // The title's mnemonic marker is shown as an underline rather than as text.
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}
