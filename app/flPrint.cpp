/*
 * Prints the scale area or the chord area on one page. The progress text goes to the status bar,
 * the window's pixels of the region are copied where pageRect puts them on the page, and then the
 * status bar and at most one message box tell how the print ended.
 */
#include "flPrint.h"

#include "MessageBox.h"
#include "flMainForm.h"

// For example, the scale area (633 by 184) at factor 5 on a landscape page 4000 high starts at
// half height: {2, 2000, 3167, 2920}. On a page 3000 wide the width is the tighter fit, so it
// shrinks to {2, 2000, 3000, 2871}.
TRect pageRect(PrintRegion region, int factor, const TPrinter &printer)
{
    const TRect wanted
        = destinationRect(region, pageFactor(factor, printer.Orientation()), printer.PageHeight());
    return fitToPage(wanted, printer.PageWidth(), printer.PageHeight());
}

namespace {

void printRegion(PrintRegion region, int factor, const QString &progress)
{
    TPrinter &printer = Printer();
    frmGuitar->setStatusText(progress);
    // A failed BeginDoc skips both the copy and EndDoc, and the failure is then told.
    bool printed = printer.BeginDoc();
    if (printed) {
        // The pixels the window shows, lit markers and texts included.
        printer.Canvas().CopyRect(
            pageRect(region, factor, printer), frmGuitar->clientArea(), sourceRect(region));
        printed = printer.EndDoc();
    }
    // After a success the status bar shows the printer's waiting text; after a failure it is
    // emptied.
    frmGuitar->setStatusText(printed ? printer.waitingText() : QString());
    tellHowPrintEnded(printed, printer);
}

} // namespace

void tellWhyNotPrinted(const TPrinter &printer)
{
    // A command cut short by the program quitting has nothing to tell.
    if (!printer.errorText().isEmpty())
        showInformation(frmGuitar, printer.errorText());
}

void tellHowPrintEnded(bool printed, const TPrinter &printer)
{
    if (!printed)
        tellWhyNotPrinted(printer);
    else if (!printer.noticeText().isEmpty())
        showInformation(frmGuitar, printer.noticeText());
}

void printScale(int factor)
{
    printRegion(PrintRegion::Scale, factor, QStringLiteral("Printing Scale..."));
}

void printChords(int factor)
{
    printRegion(PrintRegion::Chords, factor, QStringLiteral("Printing Chords..."));
}
