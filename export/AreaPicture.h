#pragma once

// A picture of an area of a widget, drawn by the widgets' own painting code,
// as the screen and the printer get it: a PNG image at twice the area's size,
// drawn at that size (the 2x pictures, marks in device pixels); an SVG drawing
// or a PDF document with marks, lines and texts as vectors and the pictures
// embedded.

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

class QWidget;

enum class PictureType
{
    Png,
    Svg,
    Pdf
};

// Every type written, in the order the save dialog offers them.
constexpr std::array<PictureType, 3> pictureTypes { PictureType::Png, PictureType::Svg,
    PictureType::Pdf };

// The type a file name asks for by its suffix, in any case; none for another suffix.
std::optional<PictureType> pictureTypeOf(const QString &fileName);
// "png", "svg" or "pdf".
QString suffixOf(PictureType type);

// The area (in the widget's coordinates) at twice its size, device pixel ratio 2.
QImage areaImage(QWidget *widget, const QRect &area);

// Writes the area as a file of that type, in one go: the file is whole or, on
// a failure, left as it was (no partial file). Returns the empty text, or one
// message naming the file and the reason.
QString writeAreaPicture(const QString &fileName, PictureType type, QWidget *widget,
    const QRect &area, const QString &title);
