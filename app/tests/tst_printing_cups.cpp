// Printing end to end: through a CUPS server into cups-pdf, reading back the
// PDF page it delivers and the job's attributes the server keeps. Run by
// private_cups.sh, which starts the server with its queues and tells where
// the pages appear.

#include "FretlarkTesting.h"
#include "PrintTesting.h"
#include "Printer.h"
#include "PrivateCups.h"
#include "TStatusBar.h"
#include "flPrint.h"
#include "flPrintOptions.h"

#include <QAction>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(PrintRegion)
Q_DECLARE_METATYPE(QPrinter::DuplexMode)

namespace {

constexpr int renderDpi = 60; // a tenth of the printer's 600

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// A rectangle in device pixels of the printable area, as it lies on the
// rendered page.
QRect onRenderedPage(const TRect &rect)
{
    const QPoint margin = Printer().pageLayout().paintRectPixels(600).topLeft();
    const QRectF page = QRectF(rect.toQRect().translated(margin));
    const double scale = renderDpi / 600.0;
    return QRectF(page.topLeft() * scale, page.size() * scale).toRect();
}

// How a delivered sheet is looked at: as it comes, or given a quarter turn
// clockwise, back from the quarter turn counter-clockwise that puts a
// landscape page on upright paper.
enum class Sheet
{
    AsDelivered,
    TurnedBack
};

QImage renderSheet(const QString &pdf, double dotsPerInch, Sheet sheet)
{
    const QImage page = renderPage(pdf, dotsPerInch);
    return sheet == Sheet::AsDelivered ? page : page.transformed(QTransform().rotate(90));
}

bool near(const QRect &a, const QRect &b, int tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance
        && std::abs(a.right() - b.right()) <= tolerance
        && std::abs(a.bottom() - b.bottom()) <= tolerance;
}

} // namespace

class TestPrintingThroughCups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void defaultPrinterNamed();
    void regionPrinted_data();
    void regionPrinted();
    void printScreenAtPhysicalSize();
    void refusedJobReported();
    void setupChoiceNamedNextTime();
    void setupChoicesSentWithTheJob_data();
    void setupChoicesSentWithTheJob();

private:
    // Makes the choice in Print Setup through its dialog; fails the test if it cannot.
    void setUpPrinting(const PrintSetupChoice &choice);
    // One page with the picture at placed (device pixels), showing what the
    // window shows; the sheet turned first as given.
    void checkPicture(const QString &pdf, const TRect &placed, const QImage &shown,
        Sheet sheet = Sheet::AsDelivered);

    PrivateCups m_cups;
    QString m_queue;
    QString m_otherQueue;
    std::unique_ptr<Forms> m_forms;
};

void TestPrintingThroughCups::initTestCase()
{
    QVERIFY2(m_cups.isValid(), "run through private_cups.sh, which sets up the print server");
    m_queue = m_cups.queue();
    m_otherQueue = m_cups.otherQueue();
}

void TestPrintingThroughCups::init()
{
    m_forms = std::make_unique<Forms>();
    m_cups.clearPages();
    printPercent = 100;
}

void TestPrintingThroughCups::cleanup()
{
    m_forms.reset();
    QVERIFY2(m_cups.restore(), qPrintable(m_cups.error()));
    Printer().setPrinterIndex(-1);
    QCOMPARE(Printer().PrinterIndex(), Printer().Printers().indexOf(m_queue));
}

void TestPrintingThroughCups::setUpPrinting(const PrintSetupChoice &choice)
{
    QString problem = QStringLiteral("Print Setup showed no dialog");
    Answers setup;
    setup.onOther = [&](QWidget &dialog) { problem = chooseInPrintSetup(dialog, choice); };
    runCommand(m_forms->guitar().controls().PrintSetup1, setup);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPrintingThroughCups::checkPicture(
    const QString &pdf, const TRect &placed, const QImage &shown, Sheet sheet)
{
    QCOMPARE(pageCount(pdf), 1);
    const QImage page = renderSheet(pdf, renderDpi, sheet);
    QVERIFY(!page.isNull());
    const QRect bounds = inkBounds(page);
    const QRect expected = onRenderedPage(placed);
    QVERIFY2(near(bounds, expected, 3),
        qPrintable(QStringLiteral("picture at %1, expected at %2")
                       .arg(describe(bounds), describe(expected))));
    // The region's own proportions, to within cups-pdf's re-encoding.
    const double printedRatio = double(bounds.width()) / bounds.height();
    const double shownRatio = double(shown.width()) / shown.height();
    QVERIFY2(std::abs(printedRatio / shownRatio - 1) < 0.03,
        qPrintable(QStringLiteral("%1 against %2").arg(printedRatio).arg(shownRatio)));

    // The content, rendered at about one screen pixel to one rendered pixel.
    const QImage closeUp = renderSheet(pdf, 600.0 * shown.width() / placed.width(), sheet);
    const double difference = pictureDifference(closeUp.copy(inkBounds(closeUp)), shown);
    QVERIFY2(difference < 10, qPrintable(QString::number(difference)));
}

void TestPrintingThroughCups::defaultPrinterNamed()
{
    QVERIFY(Printer().Printers().contains(m_queue));
    QVERIFY(Printer().Printers().contains(m_otherQueue));
    QCOMPARE(Printer().PrinterIndex(), Printer().Printers().indexOf(m_queue));

    QString named;
    Answers answers;
    answers.onOptions = [&](TfrmPrint &dialog) {
        named = dialog.ui.Edit1->text();
        pressCancel(dialog);
    };
    runCommand(m_forms->guitar().controls().Print1, answers);
    QCOMPARE(named, m_queue);
    QCOMPARE(m_cups.deliveredPages(), QStringList());
}

void TestPrintingThroughCups::regionPrinted_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<PrintRegion>("region");
    QTest::addColumn<bool>("landscape"); // chosen in Print Setup; else the printer's own paper
    QTest::newRow("scale") << "Print1" << PrintRegion::Scale << false;
    QTest::newRow("chords") << "PrintChords1" << PrintRegion::Chords << false;
    QTest::newRow("scale, landscape") << "Print1" << PrintRegion::Scale << true;
    QTest::newRow("chords, landscape") << "PrintChords1" << PrintRegion::Chords << true;
}

void TestPrintingThroughCups::regionPrinted()
{
    QFETCH(QString, item);
    QFETCH(PrintRegion, region);
    QFETCH(bool, landscape);

    if (landscape) {
        PrintSetupChoice choice;
        choice.orientation = QPageLayout::Landscape;
        setUpPrinting(choice);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Printer().Orientation(), TPrinterOrientation::poLandscape);
    }
    TfrmGuitar &window = m_forms->guitar();
    lightUp(window);
    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(window.findChild<QAction *>(item), answers);
    QCOMPARE(answers.messages, QStringList());

    const QStringList pages = m_cups.deliveredPages();
    QCOMPARE(pages.size(), 1);
    // A landscape page comes either as it is or, as on a printer's upright
    // paper, turned a quarter counter-clockwise onto a portrait sheet.
    const QImage delivered = renderPage(pages.first(), renderDpi);
    const Sheet sheet = landscape && delivered.width() < delivered.height() ? Sheet::TurnedBack
                                                                            : Sheet::AsDelivered;
    const QImage page = renderSheet(pages.first(), renderDpi, sheet);
    QVERIFY2((page.width() > page.height()) == landscape,
        qPrintable(QStringLiteral("a page of %1 x %2").arg(page.width()).arg(page.height())));
    const QImage shown = window.controls().client->grab(sourceRect(region).toQRect()).toImage();
    // At 100 per cent: the landscape factor 10, or 8 on a portrait page.
    checkPicture(pages.first(), pageRect(region, 10, Printer()), shown, sheet);
}

void TestPrintingThroughCups::printScreenAtPhysicalSize()
{
    TfrmGuitar &window = m_forms->guitar();
    lightUp(window);
    Answers answers;
    runCommand(window.controls().PrintScreen1, answers);
    QCOMPARE(answers.optionsShown, 0);
    QCOMPARE(answers.messages, QStringList());

    const QStringList pages = m_cups.deliveredPages();
    QCOMPARE(pages.size(), 1);
    // 638 x 434 screen pixels at 96 per inch.
    const QSize client = window.controls().client->size();
    QCOMPARE(client, QSize(638, 434));
    checkPicture(pages.first(), TRect { 0, 0, 638 * 600 / 96, 434 * 600 / 96 },
        window.controls().client->grab().toImage());
}

void TestPrintingThroughCups::refusedJobReported()
{
    QVERIFY2(
        m_cups.reject(m_queue, QStringLiteral("Closed for the test")), qPrintable(m_cups.error()));
    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(m_forms->guitar().controls().PrintChords1, answers);

    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages.first().contains(m_queue), qPrintable(answers.messages.first()));
    QCOMPARE(m_forms->guitar().controls().StatusBar1->panelText(0), QString());
    QCOMPARE(m_cups.deliveredPages(), QStringList());
}

void TestPrintingThroughCups::setupChoiceNamedNextTime()
{
    PrintSetupChoice other;
    other.printer = m_otherQueue;
    setUpPrinting(other);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Printer().PrinterIndex(), Printer().Printers().indexOf(m_otherQueue));

    QString named;
    Answers print;
    print.onOptions = [&](TfrmPrint &dialog) {
        named = dialog.ui.Edit1->text();
        pressPrint(dialog);
    };
    runCommand(m_forms->guitar().controls().Print1, print);
    QCOMPARE(named, m_otherQueue);
    QCOMPARE(m_cups.deliveredPages().size(), 1);
    const int job = m_cups.newestJob();
    QVERIFY2(m_cups.jobAttributes(job)
                 .value(QStringLiteral("job-printer-uri"))
                 .endsWith(QStringLiteral("/printers/") + m_otherQueue),
        qPrintable(m_cups.error()));
}

void TestPrintingThroughCups::setupChoicesSentWithTheJob_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("collate"); // 1 on, 0 off, -1 left as it is
    QTest::addColumn<QPrinter::DuplexMode>("duplex");
    // What the server keeps of the job; an empty text: the attribute is not sent.
    QTest::addColumn<QString>("sentCopies");
    QTest::addColumn<QString>("sentCollate");
    QTest::addColumn<QString>("sentSides");

    QTest::newRow("scale, A5 landscape, 2 collated, long edge")
        << "Print1"
        << "A5" << QPageLayout::Landscape << 2 << 1 << QPrinter::DuplexLongSide << "2"
        << "true"
        << "two-sided-long-edge";
    QTest::newRow("screen, Letter portrait, 3 not collated, short edge")
        << "PrintScreen1"
        << "Letter" << QPageLayout::Portrait << 3 << 0 << QPrinter::DuplexShortSide << "3"
        << ""
        << "two-sided-short-edge";
    QTest::newRow("chords, A4 landscape, 1, one-sided")
        << "PrintChords1"
        << "A4" << QPageLayout::Landscape << 1 << -1 << QPrinter::DuplexNone << ""
        << ""
        << "one-sided";
}

void TestPrintingThroughCups::setupChoicesSentWithTheJob()
{
    QFETCH(QString, item);
    QFETCH(QString, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, copies);
    QFETCH(int, collate);
    QFETCH(QPrinter::DuplexMode, duplex);
    QFETCH(QString, sentCopies);
    QFETCH(QString, sentCollate);
    QFETCH(QString, sentSides);

    PrintSetupChoice choice;
    choice.paperKey = paper;
    choice.orientation = orientation;
    choice.copies = copies;
    if (collate >= 0)
        choice.collate = collate == 1;
    choice.duplex = duplex;
    setUpPrinting(choice);
    if (QTest::currentTestFailed())
        return;

    const int before = m_cups.newestJob();
    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(m_forms->guitar().findChild<QAction *>(item), answers);
    QCOMPARE(answers.messages, QStringList());
    QVERIFY(!m_cups.deliveredPages().isEmpty());
    const int job = m_cups.newestJob();
    QCOMPARE(job, before + 1);

    const QMap<QString, QString> sent = m_cups.jobAttributes(job);
    QVERIFY2(!sent.isEmpty(), qPrintable(m_cups.error()));
    QCOMPARE(sent.value(QStringLiteral("media")), paper);
    QCOMPARE(sent.value(QStringLiteral("copies"), QStringLiteral("1")),
        sentCopies.isEmpty() ? QStringLiteral("1") : sentCopies);
    QCOMPARE(sent.value(QStringLiteral("Collate")), sentCollate);
    QCOMPARE(sent.value(QStringLiteral("sides")), sentSides);
    // The server keeps the orientation as "landscape", or as
    // orientation-requested 4 when a client sends it so.
    const bool landscape = sent.value(QStringLiteral("landscape")) == QLatin1String("true")
        || sent.value(QStringLiteral("orientation-requested")) == QLatin1String("landscape")
        || sent.value(QStringLiteral("orientation-requested")) == QLatin1String("4");
    QCOMPARE(landscape, orientation == QPageLayout::Landscape);
}

QTEST_MAIN(TestPrintingThroughCups)
#include "tst_printing_cups.moc"
