#pragma once

// What the module fretlark_svg offers: one function that makes a QSvgGenerator.

#include <QSize>
#include <QString>

class QIODevice;
class QPaintDevice;

// Makes a drawing of size pixels at 96 pixels per inch, written to output when
// its painter ends; the caller owns it.
using SvgDrawingMaker = QPaintDevice *(QIODevice *output, QSize size, const QString &title);
inline constexpr char svgDrawingMakerName[] = "fretlarkMakeSvgDrawing";
