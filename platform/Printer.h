#pragma once

// The printer object: the system's printers, the current one with its paper
// and orientation, and one document at a time drawn on its canvas. Pages are
// laid out at a fixed 600 dots per inch whatever the printer's own resolution,
// so sizes on paper do not depend on the printer. A document goes to the
// current print queue through CUPS, or to a PDF file when one is set.
//
// Whatever asks the print service waits for it at most
// PrintService::answerLimit, with the event loop running meanwhile.

#include "PrintService.h"

#include <QBuffer>
#include <QObject>
#include <QPageLayout>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPainter;
class QPdfWriter;
class QWidget;

// A rectangle as the print code counts it: right and bottom are exclusive,
// so a rectangle from 2 to 635 is 633 pixels wide.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int width() const { return Right - Left; }
    constexpr int height() const { return Bottom - Top; }
    constexpr bool isEmpty() const { return Right <= Left || Bottom <= Top; }
    QRect toQRect() const { return QRect(Left, Top, width(), height()); }
    friend constexpr bool operator==(const TRect &, const TRect &) = default;
};

enum class TPrinterOrientation
{
    poPortrait,
    poLandscape
};

// Draws on the page of the document being printed.
class TPrinterCanvas
{
public:
    // Copies what the widget displays in source (its own coordinates) into
    // dest on the page, stretched to fill it.
    void CopyRect(const TRect &dest, QWidget *sourceWidget, const TRect &source);

private:
    friend class TPrinter;
    QPainter *m_painter = nullptr;
    bool m_grayScale = false;
};

class TPrinter : public QObject
{
    Q_OBJECT

public:
    static constexpr int resolution = 600; // device pixels per inch on every page

    TPrinter();
    ~TPrinter() override;

    // The installed printers, as the system names them; empty, with
    // errorText() saying why, when the print service cannot tell.
    QStringList Printers();
    // The current printer's place in Printers(); -1 when there is none or
    // documents go to a PDF file. The system's default printer at first, and
    // again after setPrinterIndex(-1), which also forgets Print Setup's choices.
    int PrinterIndex();
    void setPrinterIndex(int index);
    // What documents go to: the current printer's name, the PDF file's path,
    // or empty, with errorText() saying why, when there is nowhere to print.
    // The printer found is the one the next document goes to, without asking
    // again, until forgetFoundPrinter().
    QString currentName();
    // The next document asks the print service for its printer again: called
    // as each print command ends, so that one command's answer is not reused
    // by the next.
    void forgetFoundPrinter();

    // A PDF file to print into in place of a printer; empty for a print queue.
    void setOutputFileName(const QString &pdfPath);

    // Paper, orientation and margins of the pages printed: those chosen, else
    // the current printer's own.
    QPageLayout pageLayout() const;
    bool setPageLayout(const QPageLayout &layout);

    TPrinterOrientation Orientation() const;
    // The printable area in device pixels; the canvas origin is its top-left corner.
    int PageHeight() const;
    int PageWidth() const;

    // Starts a document of one page. False, with errorText() saying why, if
    // there is nowhere to print or the page cannot be begun.
    bool BeginDoc();
    // Finishes the document and hands it over. False, with errorText(), if
    // it could not be written or the printer did not take it. True with a
    // notice when the page waits at a paused printer.
    bool EndDoc();
    bool Printing() const;
    // Why the last operation failed; empty when it was cut short because the
    // program is quitting, which needs no message.
    QString errorText() const { return m_error; }
    // After EndDoc: what the user should know of a page that waits, for a
    // message box and for the status bar; empty when it is on its way.
    QString noticeText() const { return m_notice; }
    QString waitingText() const { return m_waiting; }
    // What errorText() says when there is nowhere to print.
    static QString noPrinterText();

    // Valid between BeginDoc and EndDoc.
    TPrinterCanvas &Canvas() { return m_canvas; }

    // The settings for the printer setup dialog, made on first use (Qt then
    // asks the print service itself).
    QPrinter &setupDevice();
    // Makes what was accepted in the setup dialog the setting for what follows.
    void takeSetup();

Q_SIGNALS:
    // A document has begun: a print in progress can be watched from here.
    void documentBegun();

private:
    bool fail(const QString &text);
    // Takes what the print service said; false, with errorText(), if it
    // leaves nowhere to print.
    bool take(const PrintService::Answer &answer);
    bool findPrinter();
    void forgetChoice();
    PrintService::JobOptions jobOptions() const;

    // What Print Setup chose; an empty printer name stands for the system's default.
    QString m_chosenPrinter;
    QString m_outputFile;
    std::optional<QPageLayout> m_chosenLayout;
    int m_copies = 1;
    bool m_collate = true;
    std::optional<QPrinter::DuplexMode> m_duplex;
    std::optional<bool> m_grayScale;
    QStringList m_dialogOptions; // what the setup dialog left for CUPS

    // The printer the next document goes to, as the print service last described it.
    std::optional<PrintService::PrinterFacts> m_found;
    bool m_foundForNextDocument = false;
    QStringList m_printers;

    std::unique_ptr<QPrinter> m_setupDevice;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    QBuffer m_document;
    QString m_jobPrinter; // empty when the document goes straight to the user's file
    TPrinterCanvas m_canvas;
    QString m_error;
    QString m_notice;
    QString m_waiting;
};

// The program's one printer object; it lives until the application object goes.
TPrinter &Printer();
