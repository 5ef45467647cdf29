#pragma once

// Shared by the export tests: what the window shows for a scale or a chord, the
// colours of its lit markers in a picture of an area, and a picture file read back.

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TfrmGuitar;

// C major on the neck (a double-click on fret 8 of the low E string), or a chord's diagrams.
void showCMajor(TfrmGuitar &window);
void showChord(TfrmGuitar &window, const QString &key, const QString &type);

// How many lit markers of the window's area sit at their place in the picture,
// at scale times their place in the window, in their own colour; and how many are lit.
struct MarkersFound
{
    int lit = 0;
    int inPlace = 0;
};
MarkersFound markersInPicture(
    TfrmGuitar &window, const QRect &area, const QImage &picture, qreal scale);

// The share (0 to 1) of the 2x2 pixel blocks of a part of a 2x picture whose pixels differ:
// near 0 for a picture scaled up from 1x, near 1 for 2x art such as the neck's wood.
qreal shareOfFineDetail(const QImage &picture, const QRect &part);

// Runs action and answers the modal dialogs it opens, one after another, each
// with the next answer; returns how many were answered. A dialog left open for
// 10 seconds is closed, so that a test fails rather than hangs.
int answerDialogs(
    const std::function<void()> &action, std::vector<std::function<void(QWidget *)>> answers);

// The texts of an SVG drawing's text elements.
QStringList svgTexts(const QString &fileName);
// A PDF document's page at 96 dots per inch (pdftoppm), and its text (pdftotext).
QImage pdfPage(const QString &fileName);
QString pdfText(const QString &fileName);
// pdfinfo's "Page size:" line's value ("474.75 x 138 pts").
QString pdfPageSize(const QString &fileName);
