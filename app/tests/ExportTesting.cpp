/*
 * Helpers for the export tests: they put C major or a chord on the main window, check a saved
 * picture against the window's lit markers, and read exported SVG and PDF files back. The picture
 * checks first copy the picture to RGB32, so every pixel read gives a plain colour to compare.
 * answerDialogs answers dialogs from a timer while the action runs its own modal loop. The PDF
 * readers run the command-line tools pdftoppm, pdftotext and pdfinfo as child processes, allowing
 * 30 seconds each.
 */
#include "ExportTesting.h"

#include "FretlarkTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include "Colors.h"
#include "Music.h"

void showCMajor(TfrmGuitar &window)
{
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    // Row 0 is the low E string and index 8 its eighth fret, a C, so the chosen major scale is
    // shown from C.
    doubleClick(window.neck().marker(0, 8));
}

void showChord(TfrmGuitar &window, const QString &key, const QString &type)
{
    choose(window.controls().cmbChordKey, key);
    choose(window.controls().cmbChordType, type);
    window.controls().btnShowChord->click();
}

MarkersFound markersInPicture(
    TfrmGuitar &window, const QRect &area, const QImage &picture, qreal scale)
{
    MarkersFound found;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // Only music and note markers are counted; any other shape in the client area is skipped.
    for (TShape *marker : window.clientArea()->findChildren<TShape *>()) {
        if (!qobject_cast<TMusic *>(marker) && !qobject_cast<TNote *>(marker))
            continue;
        const Look look = lookOf(*marker);
        // Only these three looks count as lit; markers in any other look are not counted in lit or
        // in inPlace.
        if (look != Look::White && look != Look::Navy && look != Look::Black)
            continue;
        // The geometry is relative to the marker's parent, so the parent's offset in the client
        // area is added to put the centre in the same coordinates as area.
        const QPointF centre = QRectF(marker->geometry()).center()
            + marker->parentWidget()->mapTo(window.clientArea(), QPoint());
        if (!area.contains(centre.toPoint()))
            continue;
        ++found.lit;
        // For example, a centre at (110, 40) with the area's corner at (100, 20) and scale 2 is
        // looked for at (20, 40) in the picture.
        const QPoint at = ((centre - area.topLeft()) * scale).toPoint();
        const QColor expected = look == Look::White ? QColor(Qt::white)
            : look == Look::Navy                    ? navy
                                                    : QColor(Qt::black);
        // Only an exact colour match counts, so the picture must hold the marker's plain fill at
        // its centre.
        if (image.pixelColor(at) == expected)
            ++found.inPlace;
    }
    return found;
}

qreal shareOfFineDetail(const QImage &picture, const QRect &part)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int blocks = 0;
    int fine = 0;
    // Rounding the start down to an even number lines the blocks up with the 2x2 pixels made from
    // one 1x pixel; a left edge of 3 starts at 2. The y + 1 and x + 1 bounds keep the second row
    // and column of a block within the part's bottom and right.
    for (int y = part.top() & ~1; y + 1 <= part.bottom(); y += 2)
        for (int x = part.left() & ~1; x + 1 <= part.right(); x += 2) {
            ++blocks;
            const QRgb first = image.pixel(x, y);
            if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first
                || image.pixel(x + 1, y + 1) != first)
                ++fine;
        }
    // An empty part gives 0 rather than dividing by zero.
    return blocks > 0 ? qreal(fine) / blocks : 0;
}

int answerDialogs(
    const std::function<void()> &action, std::vector<std::function<void(QWidget *)>> answers)
{
    std::size_t next = 0;
    QPointer<QWidget> answered;
    int idleTicks = 0;
    QTimer poll;
    poll.setInterval(10);
    // The timer only fires while action runs the event loop, that is, while a modal dialog's own
    // loop is running.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // Each new dialog gets the next answer. If the same dialog stays up, or no answers are
        // left, a tick is counted instead, and after 1000 ticks of 10 ms (10 seconds) it is
        // closed.
        if (dialog != answered && next < answers.size()) {
            answered = dialog;
            idleTicks = 0;
            answers[next++](dialog);
        } else if (++idleTicks > 1000) {
            dialog->close();
        }
    });
    poll.start();
    action();
    poll.stop();
    // next has advanced once per answer given, so it is the number of dialogs answered.
    return int(next);
}

QStringList svgTexts(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        // IncludeChildElements also gathers the text of elements nested inside a text element.
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text"))
            texts << svg.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    if (svg.hasError())
        return { QStringLiteral("not well formed: ") + svg.errorString() };
    return texts;
}

namespace {

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A run that takes longer than 30 seconds or ends with a nonzero code gives empty output.
    // Callers then get an empty text, or an image that cannot be loaded.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

QImage pdfPage(const QString &fileName)
{
    QTemporaryDir folder;
    // With -singlefile, pdftoppm writes prefix plus ".png", with no page number added. The folder
    // is removed when the function returns, after the image has been loaded.
    const QString prefix = folder.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), fileName, prefix });
    return QImage(prefix + QStringLiteral(".png"));
}

QString pdfText(const QString &fileName)
{
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), { fileName, QStringLiteral("-") }));
}

QString pdfPageSize(const QString &fileName)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), { fileName }));
    // For "Page size:      474.75 x 138 pts" the capture is "474.75 x 138 pts". The dot does not
    // match a line break, so the capture ends with that line.
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(info);
    return size.captured(1).trimmed();
}
