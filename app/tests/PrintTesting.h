#pragma once

// What the printing tests share: answering the dialogs a print command opens
// and watching the window while it runs, choosing in Print Setup, lighting up
// both areas of the main window, and reading printed PDF pages.

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class TfrmGuitar;
class TfrmPrint;

// How a command's modal dialogs are answered while it runs.
struct Answers
{
    // The print options dialog; it must close the dialog. Default: Cancel.
    std::function<void(TfrmPrint &)> onOptions;
    // Any other dialog but an information box; it must close it. Default: close.
    std::function<void(QWidget &)> onOther;

    // What happened: the texts of the information boxes (answered with OK)
    // and how many times the options dialog showed.
    QStringList messages;
    int optionsShown = 0;

    // When, in milliseconds after the command began, each information box
    // appeared and the options dialog was answered (-1: it was not).
    QList<qint64> messageTimes;
    qint64 optionsAnsweredAt = -1;

    // How the window fared while the command ran: the longest time its event
    // loop did not run (the test's own answers not counted), how long the four
    // print items were all disabled with no dialog up, how often the window
    // repainted meanwhile, and whether the items were all enabled at the end.
    qint64 longestStall = 0;
    qint64 itemsDisabledFor = 0;
    int repaintsWhileDisabled = 0;
    bool itemsEnabledAfter = false;
};

// Triggers the menu item and answers its dialogs until the command is over:
// the item's handler has returned, no dialog is up and the window's print
// items are enabled again (a command may go on waiting for the print service
// after its handler has returned).
void runCommand(QAction *item, Answers &answers);

// What the user chooses in Print Setup (Qt's print dialog); what is left
// empty stays as the dialog shows it.
struct PrintSetupChoice
{
    QString printer;
    QString paperKey; // QPageSize::key(), e.g. "A5" or "Letter"
    std::optional<QPageLayout::Orientation> orientation;
    int copies = 0; // 0: as it is
    std::optional<bool> collate;
    std::optional<QPrinter::DuplexMode> duplex;
};

// Makes the choice in the Print Setup dialog as the user does, through its
// controls, its Properties dialog and its options, and presses OK. Returns
// what could not be done (the dialog is then closed), or an empty text.
QString chooseInPrintSetup(QWidget &dialog, const PrintSetupChoice &choice);

// Buttons and typing in the print options dialog, as the user does them.
void pressPrint(TfrmPrint &dialog);
void pressCancel(TfrmPrint &dialog);
void typeSize(TfrmPrint &dialog, const QString &text);

// A scale on the neck and a chord in the diagrams, so that the printed
// regions hold lit markers and texts.
void lightUp(TfrmGuitar &window);

// The number of pages of a PDF file, or -1 if it cannot be read.
int pageCount(const QString &pdfPath);
// The first page rendered at the given resolution (null if it cannot be).
QImage renderPage(const QString &pdfPath, double dotsPerInch);
// The smallest rectangle holding everything on the page that is not white.
QRect inkBounds(const QImage &page);
// The mean difference per colour channel (0 to 255) between a printed
// picture and what the window shows, the latter scaled to the former's size.
double pictureDifference(const QImage &printed, const QImage &shown);
