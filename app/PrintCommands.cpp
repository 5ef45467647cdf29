// The print commands of the main window's File menu.

#include "flMainForm.h"
#include "flPrint.h"
#include "flPrintOptions.h"

#include "MessageBox.h"
#include "Printer.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// The picture of the screen is drawn at the size it has there: the window
// is laid out at 96 pixels per inch.
constexpr int screenPixelsPerInch = 96;

// One print command at a time: while one talks to the print service the
// window stays usable, but the other print commands are disabled. The printer
// found for a command is not taken for the next one.
class PrintCommand
{
public:
    explicit PrintCommand(std::initializer_list<QAction *> commands)
    {
        Printer().forgetFoundPrinter();
        for (QAction *command : commands)
            if (command->isEnabled()) {
                command->setEnabled(false);
                m_disabled.emplace_back(command);
            }
    }
    ~PrintCommand()
    {
        Printer().forgetFoundPrinter();
        for (const QPointer<QAction> &command : m_disabled)
            if (command)
                command->setEnabled(true);
    }
    PrintCommand(const PrintCommand &) = delete;
    PrintCommand &operator=(const PrintCommand &) = delete;

private:
    std::vector<QPointer<QAction>> m_disabled;
};

} // namespace

void TfrmGuitar::Print1Click(QObject *Sender)
{
    const bool chords = Sender == ui.PrintChords1;
    if (!chords && Sender != ui.Print1)
        return;
    const QString suffix = chords ? QStringLiteral(" Chords") : QStringLiteral(" Scale");
    printPercent = 100;
    const PrintCommand command { ui.Print1, ui.PrintChords1, ui.PrintScreen1, ui.PrintSetup1 };

    const QString printerName = Printer().currentName();
    if (printerName.isEmpty()) {
        tellWhyNotPrinted(Printer());
        return;
    }

    bool confirmed = false;
    {
        // Made for this one showing and gone afterwards, whatever happens in it.
        const auto dialog = std::make_unique<TfrmPrint>();
        frmPrint = dialog.get();
        confirmed = frmPrint->showPrintOptions(printerName, suffix);
        frmPrint = nullptr;
    }

    if (!confirmed)
        return;
    const int factor = sizeFactor(printPercent);
    if (chords)
        printChords(factor);
    else
        printScale(factor);
}

void TfrmGuitar::PrintScreen1Click(QObject *)
{
    const PrintCommand command { ui.Print1, ui.PrintChords1, ui.PrintScreen1, ui.PrintSetup1 };
    TPrinter &printer = Printer();
    bool printed = printer.BeginDoc();
    if (printed) {
        const TRect client { 0, 0, ui.client->width(), ui.client->height() };
        const TRect physical { 0, 0, client.width() * TPrinter::resolution / screenPixelsPerInch,
            client.height() * TPrinter::resolution / screenPixelsPerInch };
        // A window widened past the paper is shrunk onto it rather than cut off.
        printer.Canvas().CopyRect(
            fitToPage(physical, printer.PageWidth(), printer.PageHeight()), ui.client, client);
        printed = printer.EndDoc();
    }
    setStatusText(printed ? printer.waitingText() : QString());
    tellHowPrintEnded(printed, printer);
}

void TfrmGuitar::PrintSetup1Click(QObject *)
{
    // What is chosen stays with the printer object for the prints that follow.
    TPrinter &printer = Printer();
    QPrintDialog PrinterSetupDialog1(&printer.setupDevice(), this);
    PrinterSetupDialog1.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    PrinterSetupDialog1.setWindowTitle(QStringLiteral("Print Setup"));
    // Printer, paper and orientation (under Properties), copies and collation,
    // two-sided printing, and a PDF file in place of a printer. The page
    // range is left out: there is one page.
    PrinterSetupDialog1.setOptions(QAbstractPrintDialog::PrintToFile
        | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    // It sets the printer up; nothing is printed from it.
    if (auto *buttons = PrinterSetupDialog1.findChild<QDialogButtonBox *>())
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    if (PrinterSetupDialog1.exec() == QDialog::Accepted)
        printer.takeSetup();
}
