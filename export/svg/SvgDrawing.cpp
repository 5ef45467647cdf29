// The module that links Qt SVG, loaded when the first SVG drawing is made.

#include "SvgModule.h"

#include <QSvgGenerator>
#include <type_traits>

namespace {

constexpr int screenPixelsPerInch = 96;

} // namespace

extern "C" Q_DECL_EXPORT QPaintDevice *fretlarkMakeSvgDrawing(
    QIODevice *output, QSize size, const QString &title)
{
    auto *drawing = new QSvgGenerator;
    drawing->setOutputDevice(output);
    drawing->setSize(size);
    drawing->setViewBox(QRect(QPoint(), size));
    drawing->setResolution(screenPixelsPerInch);
    drawing->setTitle(title);
    return drawing;
}

// The signature the program calls it by.
static_assert(std::is_same_v<decltype(fretlarkMakeSvgDrawing), SvgDrawingMaker>);
