#pragma once

// SVG drawings are made by Qt SVG, which the program loads only when it first
// writes one: the small module fretlark_svg links it, and is loaded from
// beside the program (its build) or from the library folder it is installed in.

#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

class QIODevice;

// A drawing of that size in pixels, written to output when its painter ends;
// none, with reason saying why, when Qt SVG cannot be loaded.
std::unique_ptr<QPaintDevice> makeSvgDrawing(
    QIODevice *output, QSize size, const QString &title, QString &reason);
