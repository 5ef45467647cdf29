/*
 * Draws a rectangle of a widget into a PNG, SVG or PDF file, using the widgets' own painting.
 * writeAreaPicture opens a QSaveFile, hands it to the writer for the type, and each writer paints
 * through paintArea, which renders the widget while a DensePictures object bound to it is alive.
 * The SVG device comes from makeSvgDrawing, which may be unable to load Qt SVG and says why. On
 * any failure the save file is cancelled and one message is built by failure(). On success it is
 * committed, so the target file only ever changes as a whole.
 */
#include "AreaPicture.h"

#include "DensePictures.h"
#include "SvgLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QWidget>
#include <memory>

namespace {

// Pixels per area unit in PNG images; for example, a 300×200 area becomes 600×400 pixels.
constexpr qreal pictureRatio = 2.0;
// The windows are laid out at 96 pixels per inch: a PDF page is the area's size at that density.
constexpr int screenPixelsPerInch = 96;
constexpr qreal pointsPerInch = 72.0;

constexpr QWidget::RenderFlags renderFlags = QWidget::DrawWindowBackground | QWidget::DrawChildren;

// The pictures go in at 2x whatever the screen: sharp in a PNG image, and sharper
// when a PDF document or an SVG drawing is zoomed or printed.
void paintArea(QPainter &painter, QWidget *widget, const QRect &area)
{
    const DensePictures dense(widget);
    // Draws the area's top-left corner at the painter's origin, so the picture holds only that
    // area.
    widget->render(&painter, QPoint(), QRegion(area), renderFlags);
}

QString failure(const QString &fileName, const QString &reason)
{
    return QStringLiteral("The picture could not be written to \"%1\": %2.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

bool writePng(QSaveFile &file, QWidget *widget, const QRect &area)
{
    QImageWriter writer(&file, "png");
    return writer.write(areaImage(widget, area));
}

bool writeSvg(
    QSaveFile &file, QWidget *widget, const QRect &area, const QString &title, QString &reason)
{
    const std::unique_ptr<QPaintDevice> drawing = makeSvgDrawing(&file, area.size(), title, reason);
    if (!drawing)
        return false;
    QPainter painter;
    if (!painter.begin(drawing.get()))
        return false;
    paintArea(painter, widget, area);
    // The SVG is written when the painter ends, so a failure there counts as a failed drawing.
    return painter.end();
}

bool writePdf(QSaveFile &file, QWidget *widget, const QRect &area, const QString &title)
{
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
    // Painter units then match widget pixels, so the area paints unscaled.
    writer.setResolution(screenPixelsPerInch);
    writer.setPageMargins(QMarginsF());
    // Each pixel at 96 per inch is 72/96 = 0.75 points, so a 400×300 area gives a 300×225 point
    // page.
    const QSizeF points = QSizeF(area.size()) * (pointsPerInch / screenPixelsPerInch);
    // ExactMatch keeps the size as given instead of snapping it to the nearest standard paper
    // size.
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    paintArea(painter, widget, area);
    return painter.end();
}

} // namespace

std::optional<PictureType> pictureTypeOf(const QString &fileName)
{
    // Lower-cased, so "Chord.PNG" gives Png; only the part after the last dot counts, and "a.jpeg"
    // gives none.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (PictureType type : pictureTypes)
        if (suffix == suffixOf(type))
            return type;
    return std::nullopt;
}

QString suffixOf(PictureType type)
{
    switch (type) {
    case PictureType::Png:
        return QStringLiteral("png");
    case PictureType::Svg:
        return QStringLiteral("svg");
    case PictureType::Pdf:
        return QStringLiteral("pdf");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QImage areaImage(QWidget *widget, const QRect &area)
{
    QImage image(area.size() * pictureRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pictureRatio);
    // A new QImage's pixels are not set, so the widget's background colour is filled in before
    // painting.
    image.fill(widget->palette().color(widget->backgroundRole()));
    QPainter painter(&image);
    paintArea(painter, widget, area);
    return image;
}

QString writeAreaPicture(const QString &fileName, PictureType type, QWidget *widget,
    const QRect &area, const QString &title)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failure(fileName, file.errorString());
    QString reason;
    bool drawn = false;
    switch (type) {
    case PictureType::Png:
        drawn = writePng(file, widget, area);
        break;
    case PictureType::Svg:
        drawn = writeSvg(file, widget, area, title, reason);
        break;
    case PictureType::Pdf:
        drawn = writePdf(file, widget, area, title);
        break;
    }
    if (!drawn) {
        // Discards what was written, leaving any existing file as it was.
        file.cancelWriting();
        // An SVG loading reason is kept first; otherwise the file's own error is used, and only
        // with neither the generic text.
        if (reason.isEmpty())
            reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                          : QStringLiteral("it could not be drawn");
        return failure(fileName, reason);
    }
    // The commit can still fail, for instance when the file cannot be replaced.
    if (!file.commit())
        return failure(fileName, file.errorString());
    // The empty text means success.
    return {};
}
