// Printing without a print server: the picture's size and place on the page,
// the options dialog, the status texts, and the messages when the print
// service is not running or the page cannot be begun. Pages go to PDF files;
// the print server the program would find is pointed at a socket that does
// not exist.

#include "FretlarkTesting.h"
#include "PrintTesting.h"
#include "Printer.h"
#include "TStatusBar.h"
#include "flPrint.h"
#include "flPrintOptions.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocalServer>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

// Registered so that QTest data columns can hold these types and QFETCH can read them back in each
// test function.
Q_DECLARE_METATYPE(PrintRegion)
Q_DECLARE_METATYPE(TPrinterOrientation)
Q_DECLARE_METATYPE(TRect)

char *toString(const TRect &rect)
{
    // QCOMPARE on two TRect values calls this to print both sides of a mismatch as "left, top,
    // right, bottom". The text is copied with qstrdup because QTest frees the returned string with
    // delete[].
    return qstrdup(QStringLiteral("%1, %2, %3, %4")
                       .arg(rect.Left)
                       .arg(rect.Top)
                       .arg(rect.Right)
                       .arg(rect.Bottom)
                       .toUtf8()
                       .constData());
}

namespace {

// Short names for the data rows below.
constexpr auto portrait = TPrinterOrientation::poPortrait;
constexpr auto landscape = TPrinterOrientation::poLandscape;

// A page of the given size in inches with no margins, as a PDF file prints it.
void setPage(QSizeF inches, TPrinterOrientation orientation)
{
    // Margins are zero, so the paintable area is the whole sheet. The size is given upright, and
    // the orientation is mapped separately from TPrinterOrientation to QPageLayout's own values.
    const QPageLayout layout(QPageSize(inches, QPageSize::Inch),
        orientation == portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
        QMarginsF(0, 0, 0, 0));
    QVERIFY(Printer().setPageLayout(layout));
}

// Upright width and height in inches; the data rows turn it with the orientation column.
constexpr QSizeF letter { 8.5, 11 };

// Compares each of the four edges on its own. With a tolerance of 2, an expected QRect(0, 255,
// 633, 184) has its bottom at 438 and accepts a found bottom from 436 to 440.
bool near(const QRect &a, const QRect &b, int tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance
        && std::abs(a.right() - b.right()) <= tolerance
        && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

// The dialogs (message boxes included) shown while it watches.
class DialogsShown : public QObject
{
public:
    // Class names in the order the dialogs showed, duplicates kept.
    QStringList names;

protected:
    // Installed on the application, so it sees events for every object. Message boxes derive from
    // QDialog, so they are noted too.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
            names << QString::fromLatin1(watched->metaObject()->className());
        // Returning false lets the Show event carry on, so watching never stops a dialog from
        // appearing.
        return false;
    }
};

// Reads panel 0 through frmGuitar, so the tests call it only while m_forms holds the forms built
// in init.
QString statusText()
{
    return frmGuitar->controls().StatusBar1->panelText(0);
}

} // namespace

// Before each slot, init builds fresh forms, points the printer at an empty PDF path on a
// landscape letter page, and puts printPercent back to 100.
class TestPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void factors_data();
    void factors();
    void pictureOnThePage_data();
    void pictureOnThePage();
    void printedPicture_data();
    void printedPicture();
    void aChangedViewPrintsWhatIsShown_data();
    void aChangedViewPrintsWhatIsShown();

    void optionsDialog_data();
    void optionsDialog();
    void sizeIsHundredAtEveryShowing();
    void typedSize_data();
    void typedSize();
    void enterAndEscapePressNothing();
    void cancelPrintsNothing();
    void statusTextWhilePrinting_data();
    void statusTextWhilePrinting();

    void serviceNotRunning_data();
    void serviceNotRunning();
    void pageThatCannotBeBegun();
    void exitWhileWaitingEndsAtOnce();

private:
    // The same path serves every test. init removes the file, so a QFile::exists check sees only
    // what the current test printed.
    QString pdf() const { return m_folder.filePath(QStringLiteral("page.pdf")); }

    // Lives for the whole run. It also holds the print-server path that nothing creates and the
    // socket used when exiting mid-print.
    QTemporaryDir m_folder;
    // A unique_ptr, so cleanup can destroy the forms before the next init builds new ones.
    std::unique_ptr<Forms> m_forms;
};

// Runs once, before any test touches the printer.
void TestPrinting::initTestCase()
{
    // CUPS_SERVER is set to a socket path inside the temporary folder that is never created. Any
    // lookup of printers through CUPS then finds none.
    QVERIFY(m_folder.isValid());
    // Before anything asks CUPS for its printers: none are to be found.
    qputenv("CUPS_SERVER", QFile::encodeName(m_folder.filePath(QStringLiteral("no-server"))));
}

// printPercent is reset because several tests change it, and cancelPrintsNothing expects it to end
// at 100.
void TestPrinting::init()
{
    m_forms = std::make_unique<Forms>();
    QFile::remove(pdf());
    // With a file name set, pages go to this PDF and not to the print server. serviceNotRunning
    // clears the name to reach the server path.
    Printer().setOutputFileName(pdf());
    setPage(letter, landscape);
    printPercent = 100;
}

// The begin-document hook is cleared first, because its lambdas capture locals of the finished
// test by reference. A later print would otherwise write into a dead stack frame.
void TestPrinting::cleanup()
{
    Printer().setBeginDocHook({});
    m_forms.reset();
}

// The rows fix landscape at percent divided by ten, truncated, and portrait at two less. So 49
// gives 4 and 2, 50 gives 5 and 3, and 100 gives 10 and 8.
void TestPrinting::factors_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("inLandscape");
    QTest::addColumn<int>("inPortrait");
    QTest::newRow("40") << 40 << 4 << 2;
    QTest::newRow("49") << 49 << 4 << 2;
    QTest::newRow("50") << 50 << 5 << 3;
    QTest::newRow("55") << 55 << 5 << 3;
    QTest::newRow("99") << 99 << 9 << 7;
    QTest::newRow("100") << 100 << 10 << 8;
}

void TestPrinting::factors()
{
    QFETCH(int, percent);
    QFETCH(int, inLandscape);
    QFETCH(int, inPortrait);
    // The percent goes through sizeFactor first, and pageFactor applies the orientation to that
    // result.
    QCOMPARE(pageFactor(sizeFactor(percent), landscape), inLandscape);
    QCOMPARE(pageFactor(sizeFactor(percent), portrait), inPortrait);
}

void TestPrinting::pictureOnThePage_data()
{
    QTest::addColumn<PrintRegion>("region");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<TPrinterOrientation>("orientation");
    QTest::addColumn<TRect>("expected");

    // Scale pictures start halfway down the page. Chord pictures start at a fixed 291, 216.
    const auto scale = PrintRegion::Scale;
    const auto chords = PrintRegion::Chords;
    // Letter at 600 dots per inch: 5100 x 6600, half its height 3300 (2550 across).
    QTest::newRow("scale 100 landscape")
        << scale << 100 << letter << landscape << TRect { 2, 2550, 6332, 4390 };
    // Sizes grow with the page factor: 633 x 184 dots per step for the scale and 315 x 185 for the
    // chords. Scale at 100 landscape is factor 10, so 6330 x 1840 from 2, 2550. At 40 portrait it
    // is factor 2, so 1266 x 368.
    QTest::newRow("scale 100 portrait")
        << scale << 100 << letter << portrait << TRect { 2, 3300, 5066, 4772 };
    QTest::newRow("scale 55 landscape")
        << scale << 55 << letter << landscape << TRect { 2, 2550, 3167, 3470 };
    QTest::newRow("scale 40 portrait")
        << scale << 40 << letter << portrait << TRect { 2, 3300, 1268, 3668 };
    QTest::newRow("chords 40 portrait")
        << chords << 40 << letter << portrait << TRect { 291, 216, 921, 586 };
    QTest::newRow("chords 49 landscape")
        << chords << 49 << letter << landscape << TRect { 291, 216, 1551, 956 };
    QTest::newRow("chords 99 portrait")
        << chords << 99 << letter << portrait << TRect { 291, 216, 2496, 1511 };
    QTest::newRow("chords 100 landscape")
        << chords << 100 << letter << landscape << TRect { 291, 216, 3441, 2066 };
    // Too big for a 4 x 6 inch page (2400 x 3600): shrunk to its edge.
    QTest::newRow("small scale 100 portrait")
        << scale << 100 << QSizeF(4, 6) << portrait << TRect { 2, 1800, 2400, 2497 };
    // Factor 10 would give 6330 dots across a 3600-dot page. The width is cut to 3598 from left 2,
    // and the height follows the 633:184 ratio to 1045, starting at 1200, half of 2400.
    QTest::newRow("small scale 100 landscape")
        << scale << 100 << QSizeF(4, 6) << landscape << TRect { 2, 1200, 3600, 2245 };
    // Factor 8 gives 2520 x 1480 from 291, 216, which passes the 2400 edge. It is cut to 2109
    // wide, and the height keeps the 315:185 ratio at 1238.
    QTest::newRow("small chords 100 portrait")
        << chords << 100 << QSizeF(4, 6) << portrait << TRect { 291, 216, 2400, 1454 };
    QTest::newRow("small chords 100 landscape")
        << chords << 100 << QSizeF(4, 6) << landscape << TRect { 291, 216, 3441, 2066 };
    // A short wide page (6000 x 1800): the height runs out first.
    QTest::newRow("short scale 100 landscape")
        << scale << 100 << QSizeF(3, 10) << landscape << TRect { 2, 900, 3098, 1800 };
}

void TestPrinting::pictureOnThePage()
{
    QFETCH(PrintRegion, region);
    QFETCH(int, percent);
    QFETCH(QSizeF, page);
    QFETCH(TPrinterOrientation, orientation);
    QFETCH(TRect, expected);

    setPage(page, orientation);
    // Confirms that setPage took effect before the layout is checked.
    QCOMPARE(Printer().Orientation(), orientation);
    const TRect placed = pageRect(region, sizeFactor(percent), Printer());
    QCOMPARE(placed, expected);

    // The picture has the region's proportions, to within a pixel's rounding.
    const TRect source = sourceRect(region);
    // The proportions are cross-multiplied, with no division that could round. 64-bit arithmetic
    // holds the products of page dots and source sizes. The allowed error, source width plus
    // height, covers a pixel of rounding on either side.
    QVERIFY(std::abs(
                qint64(placed.width()) * source.height() - qint64(placed.height()) * source.width())
        < qint64(source.width() + source.height()));
    // Right and Bottom must stay within the page, as the shrunk rows require.
    QVERIFY(placed.Right <= Printer().PageWidth() && placed.Bottom <= Printer().PageHeight());
}

void TestPrinting::printedPicture_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<PrintRegion>("region");
    // Letter landscape rendered at 60 dpi is 660 x 510. So the scale begins at 255, half the
    // height, and its size is the 633 x 184 of factor 10, divided by ten.
    QTest::addColumn<QRect>("expected"); // at 60 dots per inch, a tenth of the device pixels
    QTest::newRow("scale") << "Print1" << PrintRegion::Scale << QRect(0, 255, 633, 184);
    QTest::newRow("chords") << "PrintChords1" << PrintRegion::Chords << QRect(29, 22, 315, 185);
}

void TestPrinting::printedPicture()
{
    QFETCH(QString, item);
    QFETCH(PrintRegion, region);
    QFETCH(QRect, expected);

    TfrmGuitar &window = m_forms->guitar();
    lightUp(window);
    // A wider window prints the same region.
    window.resize(window.width() + 100, window.height());
    // QTRY waits for the resize to pass through layout before the width is read.
    QTRY_COMPARE(window.controls().PanelScale->width(), 736);

    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(window.findChild<QAction *>(item), answers);
    // A print that goes through shows no message.
    QCOMPARE(answers.messages, QStringList());

    QCOMPARE(pageCount(pdf()), 1);
    // renderPage at 60 dpi scales device pixels down by ten, matching the units of the expected
    // rectangle.
    const QImage page = renderPage(pdf(), 60);
    QCOMPARE(page.size(), QSize(660, 510));
    const QRect bounds = inkBounds(page);
    QVERIFY2(near(bounds, expected, 2),
        qPrintable(QStringLiteral("picture at %1,%2 %3x%4")
                       .arg(bounds.x())
                       .arg(bounds.y())
                       .arg(bounds.width())
                       .arg(bounds.height())));
    // The on-screen area the region names is grabbed, to be compared with the ink cut out of the
    // page.
    const QImage shown = window.controls().client->grab(sourceRect(region).toQRect()).toImage();
    const double difference = pictureDifference(page.copy(bounds), shown);
    QVERIFY2(difference < 10, qPrintable(QString::number(difference)));
}

void TestPrinting::aChangedViewPrintsWhatIsShown_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<PrintRegion>("region");
    QTest::addColumn<bool>("capo"); // a capo on fret 3, or else the left-handed view
    QTest::newRow("scale, left-handed") << "Print1" << PrintRegion::Scale << false;
    QTest::newRow("chords, left-handed") << "PrintChords1" << PrintRegion::Chords << false;
    QTest::newRow("scale, capo") << "Print1" << PrintRegion::Scale << true;
    QTest::newRow("chords, capo") << "PrintChords1" << PrintRegion::Chords << true;
}

// The printed page is the mirrored area, or the area with a capo, as shown, and
// is told apart from the area as it was before.
void TestPrinting::aChangedViewPrintsWhatIsShown()
{
    QFETCH(QString, item);
    QFETCH(PrintRegion, region);
    QFETCH(bool, capo);

    TfrmGuitar &window = m_forms->guitar();
    lightUp(window);
    // Grabbed before the view changes, so the print can be shown to differ from the old look.
    const QRect source = sourceRect(region).toQRect();
    const QImage before = window.controls().client->grab(source).toImage();
    if (capo)
        QVERIFY(window.setCapo(3));
    else
        window.controls().LeftHanded1->trigger();
    const QImage shown = window.controls().client->grab(source).toImage();
    // The change must be visible on screen, or the comparison below proves nothing.
    QVERIFY(shown != before);

    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(window.findChild<QAction *>(item), answers);
    QCOMPARE(answers.messages, QStringList());
    QCOMPARE(pageCount(pdf()), 1);
    const QImage page = renderPage(pdf(), 60);
    const QImage printed = page.copy(inkBounds(page));
    const double toShown = pictureDifference(printed, shown);
    const double toBefore = pictureDifference(printed, before);
    QVERIFY2(toShown < 10, qPrintable(QString::number(toShown)));
    // The printed page must be more than twice as far from the old area as from the current one.
    // This rules out a print of a stale picture.
    QVERIFY2(toBefore > 2 * toShown,
        qPrintable(QStringLiteral("%1 from the area as it was, %2 from the area as it is")
                       .arg(toBefore)
                       .arg(toShown)));
}

void TestPrinting::optionsDialog_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::newRow("scale") << "Print1"
                           << "Print Scale";
    QTest::newRow("chords") << "PrintChords1"
                            << "Print Chords";
}

void TestPrinting::optionsDialog()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);

    QString shownCaption, shownPrinter;
    int shownSize = 0;
    bool readOnly = false;
    Qt::WindowFlags flags;
    bool heldByFrmPrint = false;
    Answers answers;
    // Everything is read while the dialog is open, because after pressCancel it is gone and
    // frmPrint is null again.
    answers.onOptions = [&](TfrmPrint &dialog) {
        shownCaption = dialog.windowTitle();
        shownPrinter = dialog.ui.Edit1->text();
        readOnly = dialog.ui.Edit1->isReadOnly();
        shownSize = dialog.ui.SpinEdit1->value();
        flags = dialog.windowFlags();
        heldByFrmPrint = frmPrint == &dialog;
        pressCancel(dialog);
    };
    runCommand(m_forms->guitar().findChild<QAction *>(item), answers);

    QCOMPARE(answers.optionsShown, 1);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownPrinter, pdf());
    QVERIFY(readOnly);
    QCOMPARE(shownSize, 100);
    QVERIFY(heldByFrmPrint);
    // frmPrint refers to the dialog only while it is showing.
    QCOMPARE(frmPrint, nullptr);
    // No border icons: the two buttons are the only way out.
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
}

void TestPrinting::sizeIsHundredAtEveryShowing()
{
    // Four Down steps take 100 to 60, so each step is 10.
    Answers at60;
    at60.onOptions = [](TfrmPrint &dialog) {
        // Four steps down from 100.
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(dialog.ui.SpinEdit1, Qt::Key_Down);
        pressPrint(dialog);
    };
    runCommand(m_forms->guitar().controls().Print1, at60);
    // The chosen size is kept in printPercent after the print.
    QCOMPARE(printPercent, 60);
    QVERIFY(QFile::exists(pdf()));

    int sizeShown = 0;
    Answers again;
    again.onOptions = [&](TfrmPrint &dialog) {
        sizeShown = dialog.ui.SpinEdit1->value();
        pressCancel(dialog);
    };
    runCommand(m_forms->guitar().controls().Print1, again);
    // The next showing starts at 100 again, even though printPercent was left at 60.
    QCOMPARE(sizeShown, 100);
}

void TestPrinting::typedSize_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveField"); // Tab out before pressing Print
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<int>("printed");
    QTest::newRow("55 stays") << "55" << true << "55" << 55;
    // The rows pin the size to 40 through 100. Leaving the field corrects the text: 30 becomes 40,
    // 130 becomes 100, and letters, decimals or an empty field become 40. Without leaving, the
    // text stays as typed, but the printed size is still 100 or 40.
    QTest::newRow("30 left") << "30" << true << "40" << 40;
    QTest::newRow("130 left") << "130" << true << "100" << 100;
    QTest::newRow("130 printed") << "130" << false << "130" << 100;
    QTest::newRow("20 printed") << "20" << false << "20" << 40;
    QTest::newRow("letters left") << "abc" << true << "40" << 40;
    QTest::newRow("letters printed") << "abc" << false << "abc" << 40;
    QTest::newRow("decimal left") << "5.5" << true << "40" << 40;
    QTest::newRow("empty left") << "" << true << "40" << 40;
}

void TestPrinting::typedSize()
{
    QFETCH(QString, typed);
    QFETCH(bool, leaveField);
    QFETCH(QString, fieldAfter);
    QFETCH(int, printed);

    QString fieldText;
    Answers answers;
    answers.onOptions = [&](TfrmPrint &dialog) {
        typeSize(dialog, typed);
        if (leaveField)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        fieldText = dialog.ui.SpinEdit1->text();
        pressPrint(dialog);
    };
    runCommand(m_forms->guitar().controls().Print1, answers);

    QCOMPARE(fieldText, fieldAfter);
    QCOMPARE(printPercent, printed);
    QVERIFY(QFile::exists(pdf()));
}

void TestPrinting::enterAndEscapePressNothing()
{
    bool openAfterKeys = false;
    Answers answers;
    answers.onOptions = [&](TfrmPrint &dialog) {
        // Waits until the dialog is active, so the key presses reach it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Return, Enter and Escape are sent to each button and to the spin box. None of them may
        // close the dialog or confirm a print.
        for (QWidget *target :
            { static_cast<QWidget *>(dialog.ui.Button1), static_cast<QWidget *>(dialog.ui.Button2),
                static_cast<QWidget *>(dialog.ui.SpinEdit1) }) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
            QTest::keyClick(target, Qt::Key_Escape);
        }
        // Checked before pressCancel closes the dialog.
        openAfterKeys = dialog.isVisible() && !printConfirmed;
        pressCancel(dialog);
    };
    runCommand(m_forms->guitar().controls().Print1, answers);
    QVERIFY(openAfterKeys);
    QVERIFY(!QFile::exists(pdf()));
}

void TestPrinting::cancelPrintsNothing()
{
    // Starts from 60 to show that Cancel sets printPercent back to 100 and does not keep the typed
    // 70.
    printPercent = 60; // as after an earlier print at 60
    Answers answers;
    answers.onOptions = [](TfrmPrint &dialog) {
        typeSize(dialog, QStringLiteral("70"));
        pressCancel(dialog);
    };
    runCommand(m_forms->guitar().controls().PrintChords1, answers);

    QCOMPARE(answers.optionsShown, 1);
    QVERIFY(!printConfirmed);
    QCOMPARE(printPercent, 100);
    QVERIFY(!QFile::exists(pdf()));
    // A cancelled print leaves no status text and writes no file.
    QCOMPARE(statusText(), QString());
    QCOMPARE(answers.messages, QStringList());
}

void TestPrinting::statusTextWhilePrinting_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("progress");
    QTest::newRow("scale") << "Print1"
                           << "Printing Scale...";
    QTest::newRow("chords") << "PrintChords1"
                            << "Printing Chords...";
}

void TestPrinting::statusTextWhilePrinting()
{
    QFETCH(QString, item);
    QFETCH(QString, progress);

    QStringList seen;
    // The hook runs when the document begins, so it captures the status text during the print
    // itself. Afterwards the text must be empty again.
    Printer().setBeginDocHook([&seen] { seen << statusText(); });
    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(m_forms->guitar().findChild<QAction *>(item), answers);

    QCOMPARE(seen, QStringList { progress });
    QCOMPARE(statusText(), QString());
    QVERIFY(QFile::exists(pdf()));
}

void TestPrinting::serviceNotRunning_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("scale") << "Print1";
    QTest::newRow("chords") << "PrintChords1";
    QTest::newRow("screen") << "PrintScreen1";
}

void TestPrinting::serviceNotRunning()
{
    QFETCH(QString, item);
    // Back to the print server, whose socket does not exist.
    Printer().setOutputFileName({});
    // No printer can be found, so there is no current name and the index is -1.
    QCOMPARE(Printer().currentName(), QString());
    QCOMPARE(Printer().PrinterIndex(), -1);

    QStringList status;
    Printer().setBeginDocHook([&status] { status << statusText(); });
    Answers answers;
    runCommand(m_forms->guitar().findChild<QAction *>(item), answers);

    // The failure is reported before the options dialog opens, in exactly one message.
    QCOMPARE(answers.optionsShown, 0);
    QCOMPARE(answers.messages.size(), 1);
    const QString &message = answers.messages.first();
    QVERIFY2(
        message.startsWith(QStringLiteral("The print service is not running or cannot be reached")),
        qPrintable(message));
    // The real cause: the socket the program looked for.
    QVERIFY2(message.contains(qEnvironmentVariable("CUPS_SERVER")), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("The page was not printed.")), qPrintable(message));
    // The document never began, so no progress text was shown.
    QCOMPARE(status, QStringList());
    QCOMPARE(statusText(), QString());
    // After the failure, all four print actions are enabled again.
    for (const char *name : { "Print1", "PrintChords1", "PrintScreen1", "PrintSetup1" })
        QVERIFY2(m_forms->guitar().findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
}

void TestPrinting::pageThatCannotBeBegun()
{
    // The folders in this path are never created, so the PDF cannot be opened. The message must
    // name the path.
    const QString nowhere = m_folder.filePath(QStringLiteral("missing/folder/page.pdf"));
    Printer().setOutputFileName(nowhere);
    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(m_forms->guitar().controls().Print1, answers);

    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages.first().contains(nowhere), qPrintable(answers.messages.first()));
    QCOMPARE(statusText(), QString());
    QVERIFY(!QFile::exists(nowhere));
}

void TestPrinting::exitWhileWaitingEndsAtOnce()
{
    // A print service that takes connections and never answers.
    QLocalServer silent;
    // Unlike the no-server path, this socket exists and accepts connections but never replies.
    const QString socket = m_folder.filePath(QStringLiteral("silent.sock"));
    QVERIFY(silent.listen(socket));
    // The old value is saved so the no-server setting can be restored for the tests that follow.
    const QByteArray noServer = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    // An empty output name sends the print to the silent server and not to a file.
    Printer().setOutputFileName({});

    // Any dialog that shows is noted, however briefly it shows.
    DialogsShown dialogs;
    // Installed on the application, so even a dialog that shows and closes at once is recorded.
    qApp->installEventFilter(&dialogs);

    // Print Scale, then File, Exit while it waits, in the program's message loop.
    TfrmGuitar &window = m_forms->guitar();
    QElapsedTimer clock;
    qint64 returnedAfter = -1;
    // The outer timer runs once exec starts, so Print1 runs inside the event loop. The inner 500
    // ms timer triggers Exit1 while the print waits. returnedAfter records how long trigger
    // blocked.
    QTimer::singleShot(0, &window, [&] {
        QTimer::singleShot(500, &window, [&window] { window.controls().Exit1->trigger(); });
        clock.start();
        window.controls().Print1->trigger();
        returnedAfter = clock.elapsed();
    });
    // If the loop still runs after 30 s, it exits with 1. The test then fails and does not hang,
    // and a status of 0 shows the loop did not end by this timer.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(30000);
    const int status = QCoreApplication::exec();
    // Restored before any check. A failing QCOMPARE returns at once and would otherwise leave the
    // silent socket set for later tests.
    qputenv("CUPS_SERVER", noServer);

    QCOMPARE(status, 0);
    // At once, not after the service's 10 s, and with nothing to say.
    QVERIFY2(
        returnedAfter >= 0 && returnedAfter < 5000, qPrintable(QString::number(returnedAfter)));
    // Removed before the comparison, so a failure cannot leave the filter watching later tests.
    qApp->removeEventFilter(&dialogs);
    QCOMPARE(dialogs.names, QStringList());
    // Exiting during the print leaves Print1 enabled.
    QVERIFY(window.controls().Print1->isEnabled());
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
