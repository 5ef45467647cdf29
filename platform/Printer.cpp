/*
 * Implements the printer object: it asks the print service for printers and their facts, keeps
 * what Print Setup chose, and draws one document at a time as a PDF, held in memory for a print
 * queue or written straight to a file. BeginDoc finds the printer (unless currentName already
 * found it for this document), opens a QPdfWriter and a painter and lends the painter to the
 * canvas; EndDoc closes them and, for a queue, passes the PDF bytes with jobOptions to
 * printDocument. Each answer from the service goes through take, which either stores the printer's
 * facts or turns the outcome into errorText. m_found and m_foundForNextDocument are shared state
 * that takeSetup, setPrinterIndex and forgetChoice clear, so the next document asks the service
 * again.
 */
#include "Printer.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintEngine>
#include <QWidget>
#include <utility>

namespace {

// The option list the setup dialog leaves with the printer for CUPS.
constexpr auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A text from elsewhere as the end of a sentence of ours.
QString clause(const QString &text, const QString &otherwise)
{
    // The result is followed by our own ".\n", so "Paper jam." becomes "Paper jam" rather than
    // ending in two dots.
    QString words = text.trimmed();
    while (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    // Text that is empty, blank or only dots gives the fallback words instead.
    return words.isEmpty() ? otherwise : words;
}

// Maps the duplex choice to the CUPS "sides" value; DuplexAuto, and any value the switch does not
// list, follows the orientation: portrait gives long edge, landscape short edge.
QByteArray sidesFor(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation)
{
    switch (duplex) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    case QPrinter::DuplexAuto:
        break;
    }
    return orientation == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
}

} // namespace

void TPrinterCanvas::CopyRect(const TRect &dest, QWidget *sourceWidget, const TRect &source)
{
    // Without a painter, which is the case outside BeginDoc and EndDoc, nothing is drawn.
    if (!m_painter || !sourceWidget || dest.isEmpty() || source.isEmpty())
        return;
    // The widget's current look is captured and then stretched into dest; in grey, it is first
    // converted to 8-bit grey.
    const QPixmap picture = sourceWidget->grab(source.toQRect());
    if (m_grayScale)
        m_painter->drawImage(
            dest.toQRect(), picture.toImage().convertToFormat(QImage::Format_Grayscale8));
    else
        m_painter->drawPixmap(dest.toQRect(), picture);
}

QString TPrinter::noPrinterText()
{
    return QStringLiteral("There is no printer to print on.\n"
                          "Install a printer, or choose one under File, Print Setup.");
}

TPrinter::TPrinter() = default;

TPrinter::~TPrinter()
{
    // A document still open is ended here, but it is never sent, since only EndDoc hands it to the
    // service.
    if (m_painter)
        m_painter->end();
}

// Outcomes that still carry a list of printers return it even when the named printer is missing or
// refusing jobs; the others set errorText through take and give an empty list. m_printers is not
// updated here.
QStringList TPrinter::Printers()
{
    const PrintService::Answer answer = PrintService::findPrinter(m_chosenPrinter);
    switch (answer.outcome) {
    case PrintService::Outcome::Done:
    case PrintService::Outcome::NoPrinter:
    case PrintService::Outcome::PrinterGone:
    case PrintService::Outcome::NotAccepting:
        return answer.printers;
    default:
        take(answer);
        return {};
    }
}

QString TPrinter::currentName()
{
    // Cleared first, so an empty result with empty errorText means the program is quitting.
    m_error.clear();
    // With a file set, the service is not asked at all.
    if (!m_outputFile.isEmpty())
        return m_outputFile;
    // On success the printer is marked for the next document, so BeginDoc does not ask again.
    if (!findPrinter())
        return {};
    return m_found->name;
}

int TPrinter::PrinterIndex()
{
    const QString name = currentName();
    // A PDF file counts as no printer here, even though its path is a non-empty name.
    if (name.isEmpty() || !m_outputFile.isEmpty())
        return -1;
    // Looks the name up in the list findPrinter stored; only the part before the first slash is
    // looked up, so "Office/draft" is found at the place of "Office", and a name absent from the
    // list gives -1.
    return int(m_printers.indexOf(name.section(QLatin1Char('/'), 0, 0)));
}

void TPrinter::setPrinterIndex(int index)
{
    // Only -1 forgets the layout, copies and other Print Setup settings; choosing a printer by
    // index keeps them.
    if (index == -1) {
        // Back to the system's default printer, with its own paper.
        forgetChoice();
        return;
    }
    // The list is fetched afresh; when the service cannot tell, it is empty, so every index is
    // ignored.
    const QStringList printers = Printers();
    if (index < 0 || index >= printers.size())
        return;
    // Choosing a printer leaves file output and drops the facts found, so the next document asks
    // about the new printer.
    m_outputFile.clear();
    m_chosenPrinter = printers.at(index);
    m_found.reset();
    m_foundForNextDocument = false;
}

void TPrinter::setOutputFileName(const QString &pdfPath)
{
    m_outputFile = pdfPath;
}

QPageLayout TPrinter::pageLayout() const
{
    // The chosen layout wins, then the printer's own default if the service gave a valid one, then
    // A4 portrait with no margins.
    if (m_chosenLayout)
        return *m_chosenLayout;
    if (m_found && m_found->defaultLayout.isValid())
        return m_found->defaultLayout;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

bool TPrinter::setPageLayout(const QPageLayout &layout)
{
    // An invalid layout is refused and the previous choice stays.
    if (!layout.isValid())
        return false;
    m_chosenLayout = layout;
    return true;
}

TPrinterOrientation TPrinter::Orientation() const
{
    return pageLayout().orientation() == QPageLayout::Portrait ? TPrinterOrientation::poPortrait
                                                               : TPrinterOrientation::poLandscape;
}

int TPrinter::PageHeight() const
{
    // At 600 pixels per inch, Letter with no margins gives a paint rectangle 6600 pixels high and
    // 5100 wide.
    return pageLayout().paintRectPixels(resolution).height();
}

int TPrinter::PageWidth() const
{
    return pageLayout().paintRectPixels(resolution).width();
}

bool TPrinter::Printing() const
{
    return m_painter != nullptr;
}

bool TPrinter::fail(const QString &text)
{
    m_error = text;
    // Returns false so that callers can write "return fail(...)".
    return false;
}

bool TPrinter::findPrinter()
{
    const PrintService::Answer answer = PrintService::findPrinter(m_chosenPrinter);
    // The list is kept even when the lookup fails, for PrinterIndex.
    m_printers = answer.printers;
    // A printer that takes no jobs now is still the one to print on: the
    // job says why it was not printed.
    if (answer.outcome == PrintService::Outcome::NotAccepting) {
        m_found = answer.printer;
        m_foundForNextDocument = true;
        return true;
    }
    // Any other outcome goes through take; on failure the flag is left as it was.
    if (!take(answer))
        return false;
    m_foundForNextDocument = true;
    return true;
}

bool TPrinter::take(const PrintService::Answer &answer)
{
    using PrintService::Outcome;
    // Copied before any branch, because forgetChoice below clears the chosen name it is compared
    // with.
    const QString printer = answer.printer.name;
    switch (answer.outcome) {
    case Outcome::Done:
        m_found = answer.printer;
        return true;
    // Quitting is not a failure worth telling, so no message is left.
    case Outcome::Interrupted:
        m_error.clear();
        return false;
    case Outcome::NoAnswer:
        return fail(QStringLiteral("The print service does not answer. The page was not printed."));
    case Outcome::Unreachable:
        return fail(QStringLiteral("The print service is not running or cannot be reached: %1.\n"
                                   "The page was not printed.")
                        .arg(clause(answer.detail, QStringLiteral("no reason given"))));
    case Outcome::NoPrinter:
        return fail(noPrinterText());
    case Outcome::PrinterGone:
        // The facts are dropped; if the missing printer is the one Print Setup chose, every choice
        // is forgotten so that the next print goes to the default printer, and the message says
        // so.
        m_found.reset();
        if (!m_chosenPrinter.isEmpty() && printer == m_chosenPrinter) {
            forgetChoice();
            return fail(
                QStringLiteral("The printer \"%1\" chosen in Print Setup is no longer there. "
                               "The page was not printed.\n"
                               "The next print goes to the system's default printer.")
                    .arg(printer));
        }
        return fail(
            QStringLiteral("The printer \"%1\" is no longer there. The page was not printed.")
                .arg(printer));
    case Outcome::NotAccepting:
        return fail(QStringLiteral("The printer \"%1\" is not accepting jobs: %2.\n"
                                   "The page was not printed.")
                        .arg(printer, clause(answer.detail, QStringLiteral("no reason given"))));
    case Outcome::Refused:
        // An empty name means the request was refused before any printer was involved, so the
        // sentence names the service instead.
        if (printer.isEmpty())
            return fail(QStringLiteral("The print service refused the request: %1.\n"
                                       "The page was not printed.")
                            .arg(clause(answer.detail, QStringLiteral("no reason given"))));
        // The printer's reason is appended as it was given, with no fallback words.
        return fail(QStringLiteral("The printer \"%1\" did not accept the page: %2")
                        .arg(printer, answer.detail));
    }
    // Reached only by an outcome value the switch does not list.
    return false;
}

void TPrinter::forgetFoundPrinter()
{
    // Only the flag is cleared; m_found stays, so pageLayout keeps the printer's default paper
    // until the next lookup.
    m_foundForNextDocument = false;
}

void TPrinter::forgetChoice()
{
    m_chosenPrinter.clear();
    m_chosenLayout.reset();
    m_copies = 1;
    m_collate = true;
    m_duplex.reset();
    m_grayScale.reset();
    m_dialogOptions.clear();
    // The setup dialog's device goes too, so the next setupDevice call makes a fresh one.
    m_setupDevice.reset();
    m_found.reset();
    m_foundForNextDocument = false;
}

PrintService::JobOptions TPrinter::jobOptions() const
{
    // The options Qt's own CUPS engine sends for the same settings, then what
    // the setup dialog left for CUPS.
    const QPageLayout layout = pageLayout();
    PrintService::JobOptions options;
    // The paper is named by its page-size key, for example "A4".
    options.emplace_back("media", layout.pageSize().key().toUtf8());
    if (m_copies > 1)
        options.emplace_back("copies", QByteArray::number(m_copies));
    // Collate is sent only with more than one copy, as a single copy has nothing to collate.
    if (m_copies > 1 && m_collate)
        options.emplace_back("Collate", "True");
    // sidesFor never gives an empty value, so the printer's default sides and then "one-sided" are
    // used only when Print Setup chose no duplex mode.
    QByteArray sides = m_duplex ? sidesFor(*m_duplex, layout.orientation()) : QByteArray();
    if (sides.isEmpty() && m_found)
        sides = m_found->defaultSides;
    options.emplace_back("sides", sides.isEmpty() ? QByteArray("one-sided") : sides);
    // Qt's engine sends "landscape" with no value, which CUPS keeps as false.
    if (layout.orientation() == QPageLayout::Landscape)
        options.emplace_back("landscape", "true");
    // The dialog's list is read as name, value pairs, added last; with an odd count the final
    // name, which has no value, is dropped: five entries give two options.
    for (qsizetype i = 0; i + 1 < m_dialogOptions.size(); i += 2)
        options.emplace_back(m_dialogOptions.at(i).toUtf8(), m_dialogOptions.at(i + 1).toUtf8());
    return options;
}

bool TPrinter::BeginDoc()
{
    // One document at a time; a second BeginDoc fails without touching the one in progress.
    if (Printing())
        return fail(QStringLiteral("A page is being printed already."));
    m_error.clear();
    m_notice.clear();
    m_waiting.clear();

    if (m_outputFile.isEmpty()) {
        // The printer asked for just before, as Print Scale and Print Chords
        // do, is not asked for again.
        if (!m_foundForNextDocument && !findPrinter())
            return false;
        // Cleared now, so the document after this one asks the service again.
        m_foundForNextDocument = false;
        // The printer is fixed now, so EndDoc sends the job to the printer the page was laid out
        // for.
        m_jobPrinter = m_found->name;
        // The buffer is emptied and reopened so no bytes of an earlier document remain in front of
        // this one.
        m_document.close();
        m_document.setData(QByteArray());
        m_document.open(QIODevice::WriteOnly);
        m_writer = std::make_unique<QPdfWriter>(&m_document);
    } else {
        m_jobPrinter.clear();
        m_writer = std::make_unique<QPdfWriter>(m_outputFile);
    }
    // The writer takes the same layout and 600 dpi that PageWidth and PageHeight report, so the
    // canvas coordinates match the page.
    m_writer->setPageLayout(pageLayout());
    m_writer->setResolution(resolution);
    m_writer->setCreator(QCoreApplication::applicationName());

    m_painter = std::make_unique<QPainter>();
    // If the painter cannot begin, everything is undone so Printing() stays false and a later
    // BeginDoc can try again.
    if (!m_painter->begin(m_writer.get())) {
        m_painter.reset();
        m_writer.reset();
        m_document.close();
        const QString target = m_jobPrinter.isEmpty() ? m_outputFile : m_jobPrinter;
        m_jobPrinter.clear();
        return fail(QStringLiteral("The page could not be begun on \"%1\".").arg(target));
    }
    m_canvas.m_painter = m_painter.get();
    // Print Setup's colour choice wins; without one, grey is used only for a queue whose printer
    // is monochrome, so a PDF file stays in colour.
    m_canvas.m_grayScale
        = m_grayScale.value_or(!m_jobPrinter.isEmpty() && m_found && m_found->monochrome);
    Q_EMIT documentBegun();
    return true;
}

bool TPrinter::EndDoc()
{
    if (!Printing())
        return fail(QStringLiteral("No page is being printed."));
    // The canvas lets go of the painter first, so CopyRect draws nothing after the document ends.
    m_canvas.m_painter = nullptr;
    // The painter is ended before the writer is destroyed, which completes the PDF in the buffer
    // or the file.
    const bool written = m_painter->end();
    m_painter.reset();
    m_writer.reset();
    m_document.close();
    const QString printer = std::exchange(m_jobPrinter, QString());
    // The bytes are moved out, leaving the buffer empty for the next document.
    const QByteArray document = std::exchange(m_document.buffer(), QByteArray());
    if (!written)
        return fail(QStringLiteral("The page could not be written for \"%1\".")
                        .arg(printer.isEmpty() ? m_outputFile : printer));
    // A file needs nothing more once it is written.
    if (printer.isEmpty())
        return true;

    const PrintService::Answer answer
        = PrintService::printDocument(printer, document, jobOptions());
    if (!take(answer))
        return false;
    // A paused printer still took the job, so this is success with a notice rather than a failure.
    if (answer.printer.paused) {
        m_notice = QStringLiteral("The printer \"%1\" is paused: %2.\n"
                                  "The page waits in its queue until the printer is resumed.")
                       .arg(printer,
                           clause(answer.printer.stateMessage, QStringLiteral("no reason given")));
        m_waiting
            = QStringLiteral("Printer \"%1\" is paused; the page waits in its queue.").arg(printer);
    }
    return true;
}

// Made once with high resolution; each call puts back the current file or printer and the chosen
// layout, so the dialog opens on what is in effect now.
QPrinter &TPrinter::setupDevice()
{
    if (!m_setupDevice)
        m_setupDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter &device = *m_setupDevice;
    if (!m_outputFile.isEmpty()) {
        device.setOutputFileName(m_outputFile);
    } else {
        // Without a file, a device left in PDF format gets an empty file name, which returns it to
        // printing on a queue.
        if (device.outputFormat() == QPrinter::PdfFormat)
            device.setOutputFileName(QString());
        if (!m_chosenPrinter.isEmpty() && device.printerName() != m_chosenPrinter)
            device.setPrinterName(m_chosenPrinter);
    }
    if (m_chosenLayout)
        device.setPageLayout(*m_chosenLayout);
    return device;
}

void TPrinter::takeSetup()
{
    // Does nothing if the dialog was never opened.
    if (!m_setupDevice)
        return;
    const QPrinter &device = *m_setupDevice;
    // A PDF format with a file name means the dialog chose a file; anything else is a queue, named
    // by the device's printer name.
    if (device.outputFormat() == QPrinter::PdfFormat && !device.outputFileName().isEmpty()) {
        m_outputFile = device.outputFileName();
    } else {
        m_outputFile.clear();
        m_chosenPrinter = device.printerName();
    }
    // Every setting is stored as an explicit choice, so copies, duplex and grey now override the
    // printer's own defaults.
    m_chosenLayout = device.pageLayout();
    m_copies = device.copyCount();
    m_collate = device.collateCopies();
    m_duplex = device.duplex();
    m_grayScale = device.colorMode() == QPrinter::GrayScale;
    // The flat list of CUPS option names and values the dialog left in its engine, read in pairs
    // by jobOptions.
    m_dialogOptions = m_setupDevice->printEngine()->property(cupsOptionsKey).toStringList();
    // The facts of the previous printer are dropped so the next document asks about the new
    // choice.
    m_found.reset();
    m_foundForNextDocument = false;
}

TPrinter &Printer()
{
    static TPrinter *printer = nullptr;
    // Made on first use and deleted by a post routine when the application object goes, after
    // which a new call would make another.
    if (!printer) {
        printer = new TPrinter;
        // Gone with the application object, while the print support it uses is still there.
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}
