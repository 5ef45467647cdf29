/*
 * Drives the main window's print commands as a user would, measures how the window behaves while
 * they run, and reads the printed PDF pages back. runCommand triggers a menu item and answers each
 * new modal dialog from a 10 ms timer. The same timer records stalls, the time the print items
 * stay disabled, and the repaints made meanwhile. chooseInPrintSetup works through Qt's print
 * dialog by way of makeChoice, chooseOnPage and chooseOptions. Each of these returns a text naming
 * what could not be done, or an empty text. The PDF helpers run pdfinfo and pdftoppm and compare
 * pages by their ink bounds and their mean colour difference.
 */
#include "PrintTesting.h"

#include "FretlarkTesting.h"
#include "MarkerTesting.h"
#include "Printer.h"
#include "flMainForm.h"
#include "flPrintOptions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// These are the object names of the File menu's print items; printItems looks them up by these
// names.
constexpr auto printItemNames = std::to_array<const char *>({
    "Print1",
    "PrintChords1",
    "PrintScreen1",
    "PrintSetup1",
});
static_assert(printItemNames.size() == 4);

// The longest a command may go on after its handler has returned.
constexpr int commandTimeLimit = 30000;

// Climbs the action's owners to the first widget and returns that widget's top-level window. An
// action with no widget owner gives null, and runCommand then watches no items.
QWidget *windowOf(const QAction *item)
{
    for (QObject *owner = item->parent(); owner; owner = owner->parent())
        if (auto *widget = qobject_cast<QWidget *>(owner))
            return widget->window();
    return nullptr;
}

// The four print items of the main window's File menu.
QList<QAction *> printItems(const QWidget &window)
{
    // A name with no matching action is skipped, so the list can hold fewer than four items.
    QList<QAction *> items;
    for (const char *name : printItemNames)
        if (auto *item = window.findChild<QAction *>(QLatin1String(name)))
            items << item;
    return items;
}

} // namespace

void runCommand(QAction *item, Answers &answers)
{
    QWidget *window = windowOf(item);
    const QList<QAction *> items = window ? printItems(*window) : QList<QAction *>();
    // all_of is true for an empty list, so with no items the command counts as over as soon as no
    // dialog is up. allDisabled is false for an empty list, so the time with items disabled is
    // then never counted.
    const auto allEnabled = [&items] {
        return std::all_of(items.begin(), items.end(), [](QAction *a) { return a->isEnabled(); });
    };
    const auto allDisabled = [&items] {
        return !items.isEmpty()
            && std::none_of(items.begin(), items.end(), [](QAction *a) { return a->isEnabled(); });
    };
    // The counter is installed on the window, and its paints count is read on each tick.
    PaintCounter paints;
    int paintsSeen = 0;
    if (window)
        window->installEventFilter(&paints);

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    bool waiting = false; // at the last tick: the print items disabled, no dialog up
    QPointer<QWidget> answered;
    qint64 answeredAt = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        const qint64 now = clock.elapsed();
        // The gap between two ticks is how long the event loop did not run. Ticks at 100 and 350
        // ms give a stall of 250.
        answers.longestStall = std::max(answers.longestStall, now - lastTick);
        if (waiting)
            answers.itemsDisabledFor += now - lastTick;
        lastTick = now;

        // Paints since the last tick count when the window was waiting then.
        if (waiting)
            answers.repaintsWhileDisabled += paints.paints - paintsSeen;
        paintsSeen = paints.paints;

        QWidget *modal = QApplication::activeModalWidget();
        // waiting is set after the counting above, so it decides how the next interval is counted.
        waiting = !modal && allDisabled();
        // Asking for a repaint while the items are disabled lets a window whose event loop runs
        // show repaints in repaintsWhileDisabled.
        if (waiting)
            window->update();
        if (!modal) {
            // Clearing answered lets a dialog object that is shown again later be answered again.
            answered = nullptr;
            return;
        }
        if (modal == answered) {
            // Still up after it was answered: close it rather than hang the test.
            if (now - answeredAt > 10000)
                modal->close();
            return;
        }
        // Reaching this point means a modal dialog not yet answered; the branches below choose its
        // answer by its type.
        answered = modal;
        answeredAt = now;
        if (auto *options = qobject_cast<TfrmPrint *>(modal)) {
            ++answers.optionsShown;
            if (answers.onOptions)
                answers.onOptions(*options);
            else
                pressCancel(*options);
            // The time is read after the callback returns, so it includes the test's own answer.
            answers.optionsAnsweredAt = clock.elapsed();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            answers.messages << box->text();
            answers.messageTimes << now;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else if (answers.onOther) {
            answers.onOther(*modal);
        } else {
            modal->close();
        }
        // The test's own answers do not count as the window standing still.
        lastTick = clock.elapsed();
    });
    poll.start();
    // trigger runs the handler at once; the dialogs it opens run nested loops, and the timer
    // answers them there.
    item->trigger();
    QElapsedTimer after;
    after.start();
    // After the handler returns, events keep being processed until no dialog is up and every print
    // item is enabled, for at most commandTimeLimit.
    while (
        (QApplication::activeModalWidget() || !allEnabled()) && after.elapsed() < commandTimeLimit)
        QTest::qWait(10);
    poll.stop();
    answers.itemsEnabledAfter = allEnabled();
    if (window)
        window->removeEventFilter(&paints);
}

namespace {

// A click on a radio button's or check box's mark, where it takes clicks
// (its middle may lie past its text).
void clickMark(QAbstractButton *button)
{
    // The click lands at most 8 pixels from the left edge: a 120-pixel-wide button is clicked at x
    // 8, a 10-pixel one at x 5.
    QTest::mouseClick(
        button, Qt::LeftButton, {}, QPoint(std::min(8, button->width() / 2), button->height() / 2));
}

// Brings the tab that holds the control to the front, by a click on its tab.
void showTabOf(QWidget *control)
{
    // A QTabWidget's pages sit in its internal stacked widget, so a page's tab widget is its
    // grandparent. For any ancestor that is not a page, indexOf gives -1 and the climb goes on.
    for (QWidget *page = control; page && page->parentWidget(); page = page->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        const int index = tabs ? tabs->indexOf(page) : -1;
        if (index < 0)
            continue;
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        return;
    }
}

QDialogButtonBox *buttonsOf(QWidget &dialog)
{
    // Only the dialog's own button box is found, not one inside a child widget.
    return dialog.findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
}

// Paper and orientation in the Properties dialog of Print Setup, then OK.
QString choosePage(QWidget &page, const PrintSetupChoice &choice)
{
    // The paper is matched by the QPageSize key held in each entry's data, not by the name shown.
    // The first match is taken.
    if (!choice.paperKey.isEmpty()) {
        auto *sizes = page.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        if (!sizes || !sizes->isVisible())
            return QStringLiteral("the Properties dialog shows no paper sizes");
        int index = -1;
        for (int i = 0; i < sizes->count() && index < 0; ++i)
            if (sizes->itemData(i).value<QPageSize>().key() == choice.paperKey)
                index = i;
        if (index < 0)
            return QStringLiteral("the paper %1 is not offered").arg(choice.paperKey);
        choose(sizes, index);
    }
    if (choice.orientation) {
        const bool landscape = *choice.orientation == QPageLayout::Landscape;
        auto *button = page.findChild<QRadioButton *>(
            landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        if (!button || !button->isVisible() || !button->isEnabled())
            return QStringLiteral("the orientation cannot be chosen");
        clickMark(button);
        // Checking after the click shows whether the click really landed on the mark.
        if (!button->isChecked())
            return QStringLiteral("the orientation was not taken");
    }
    QDialogButtonBox *buttons = buttonsOf(page);
    if (!buttons || !buttons->button(QDialogButtonBox::Ok))
        return QStringLiteral("the Properties dialog has no OK button");
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    return {};
}

QString chooseOnPage(QWidget &dialog, const PrintSetupChoice &choice)
{
    auto *properties = dialog.findChild<QPushButton *>(QStringLiteral("properties"));
    if (!properties || !properties->isVisible() || !properties->isEnabled())
        return QStringLiteral("Print Setup offers no Properties button");
    // The Properties dialog runs its own loop inside the click: it is answered
    // from a timer of this scope.
    QString problem = QStringLiteral("the Properties dialog did not come up");
    // Print Setup is the modal widget now, so the timer waits for a different modal widget: the
    // Properties dialog.
    QWidget *const setup = QApplication::activeModalWidget();
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == setup)
            return;
        // Stopping first means the Properties dialog is answered only once.
        watch.stop();
        problem = choosePage(*modal, choice);
        // On failure the dialog is closed, so that the click below can return.
        if (!problem.isEmpty())
            modal->close();
    });
    watch.start();
    // The click returns only when the Properties dialog's loop has ended.
    QTest::mouseClick(properties, Qt::LeftButton);
    watch.stop();
    return problem;
}

QString chooseOptions(QWidget &dialog, const PrintSetupChoice &choice)
{
    auto *copies = dialog.findChild<QSpinBox *>(QStringLiteral("copies"));
    if (!copies)
        return QStringLiteral("Print Setup has no number of copies");
    if (!copies->isVisible()) {
        // Shown by the button beside OK and Cancel ("Options >>").
        if (QDialogButtonBox *buttons = buttonsOf(dialog))
            for (QAbstractButton *button : buttons->buttons())
                if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole
                    && buttons->buttonRole(button) != QDialogButtonBox::RejectRole)
                    QTest::mouseClick(button, Qt::LeftButton);
        if (!copies->isVisible())
            return QStringLiteral("the options of Print Setup cannot be shown");
    }
    if (choice.copies > 0 || choice.collate)
        showTabOf(copies);
    if (choice.copies > 0) {
        auto *field = copies->findChild<QLineEdit *>();
        // Ctrl+A selects the whole field, so the digits typed next replace it; a choice of 3
        // leaves "3".
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::number(choice.copies));
        // The value is checked because the spin box can refuse the text, for example a number out
        // of its range.
        if (copies->value() != choice.copies)
            return QStringLiteral("the number of copies was not taken");
    }
    if (choice.collate) {
        auto *collate = dialog.findChild<QCheckBox *>(QStringLiteral("collate"));
        if (!collate || !collate->isVisible() || !collate->isEnabled())
            return QStringLiteral("Collate cannot be chosen");
        // Clicking only when the state differs keeps a box that is already right from being
        // toggled back.
        if (collate->isChecked() != *choice.collate)
            clickMark(collate);
        if (collate->isChecked() != *choice.collate)
            return QStringLiteral("Collate was not taken");
    }
    if (choice.duplex) {
        // Any duplex mode other than long side or short side is looked for as the "noDuplex"
        // button.
        const QString name = *choice.duplex == QPrinter::DuplexLongSide
            ? QStringLiteral("duplexLong")
            : *choice.duplex == QPrinter::DuplexShortSide ? QStringLiteral("duplexShort")
                                                          : QStringLiteral("noDuplex");
        auto *sides = dialog.findChild<QRadioButton *>(name);
        if (sides)
            showTabOf(sides);
        if (!sides || !sides->isVisible() || !sides->isEnabled())
            return QStringLiteral("%1 cannot be chosen").arg(name);
        clickMark(sides);
        if (!sides->isChecked())
            return QStringLiteral("%1 was not taken").arg(name);
    }
    return {};
}

QString makeChoice(QWidget &dialog, const PrintSetupChoice &choice)
{
    // The dialog must be a QPrintDialog and carry this object name; anything else is reported by
    // its class and name.
    if (!qobject_cast<QPrintDialog *>(&dialog)
        || dialog.objectName() != QLatin1String("PrinterSetupDialog1"))
        return QStringLiteral("Print Setup opened %1 \"%2\", not the print dialog")
            .arg(QString::fromLatin1(dialog.metaObject()->className()), dialog.objectName());
    if (!choice.printer.isEmpty()) {
        auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
        if (!printers || !printers->isVisible())
            return QStringLiteral("Print Setup shows no printers");
        choose(printers, choice.printer);
        // choose picks by text; if no entry has that text, the current text stays different and
        // this is reported.
        if (printers->currentText() != choice.printer)
            return QStringLiteral("the printer %1 is not offered").arg(choice.printer);
    }
    // Paper and orientation are set in the Properties dialog; copies, collation and duplex are set
    // in the options, and those are handled last.
    if (!choice.paperKey.isEmpty() || choice.orientation) {
        const QString problem = chooseOnPage(dialog, choice);
        if (!problem.isEmpty())
            return problem;
    }
    if (choice.copies > 0 || choice.collate || choice.duplex)
        return chooseOptions(dialog, choice);
    return {};
}

} // namespace

QString chooseInPrintSetup(QWidget &dialog, const PrintSetupChoice &choice)
{
    const QString problem = makeChoice(dialog, choice);
    QDialogButtonBox *buttons = buttonsOf(dialog);
    // On any failure the dialog is closed instead of confirmed, so the command that opened it can
    // go on.
    if (!problem.isEmpty() || !buttons || !buttons->button(QDialogButtonBox::Ok)) {
        dialog.close();
        return problem.isEmpty() ? QStringLiteral("Print Setup has no OK button") : problem;
    }
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    return {};
}

void pressPrint(TfrmPrint &dialog)
{
    // Button1 is the button this helper treats as Print, and Button2 the one pressCancel treats as
    // Cancel.
    QTest::mouseClick(dialog.ui.Button1, Qt::LeftButton);
}

void pressCancel(TfrmPrint &dialog)
{
    QTest::mouseClick(dialog.ui.Button2, Qt::LeftButton);
}

void typeSize(TfrmPrint &dialog, const QString &text)
{
    // Keys go to the active window, so it waits for the dialog to become active, but it types
    // anyway after the warning.
    if (!QTest::qWaitForWindowActive(&dialog))
        qWarning("the print options dialog did not become active");
    auto *field = dialog.ui.SpinEdit1->findChild<QLineEdit *>();
    QTest::mouseClick(field, Qt::LeftButton);
    // Select all, then Backspace, empties the field, so the typed text is all it holds.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void lightUp(TfrmGuitar &window)
{
    choose(window.controls().cmbScales, 0);
    // Fret 8 of the low E string, as in showCMajor, after choosing the first scale in the list.
    doubleClick(window.neck().markers()[0][8]);
    choose(window.controls().cmbChordKey, 3);
    choose(window.controls().cmbChordType, 3);
    QTest::mouseClick(window.controls().btnShowChord, Qt::LeftButton);
}

int pageCount(const QString &pdfPath)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { pdfPath });
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return -1;
    // MultilineOption lets ^ match at the start of the "Pages:" line within pdfinfo's output;
    // "Pages:  2" gives 2.
    const auto match = QRegularExpression(
        QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QImage renderPage(const QString &pdfPath, double dotsPerInch)
{
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("page"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dotsPerInch, 'f', 3), QStringLiteral("-f"),
            QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdfPath,
            base });
    if (!render.waitForFinished(30000) || render.exitCode() != 0)
        return {};
    // Converting to RGB32 lets inkBounds read each scan line as QRgb values.
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QRect inkBounds(const QImage &page)
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        // Each scan line is read as 32-bit pixels, so the page must be stored at 32 bits per
        // pixel, as renderPage returns it.
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = line[x];
            // A pixel counts as ink when any channel is below 245: (250, 250, 250) is paper, (250,
            // 240, 250) is ink.
            if (qRed(p) < 245 || qGreen(p) < 245 || qBlue(p) < 245)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

double pictureDifference(const QImage &printed, const QImage &shown)
{
    // 255 is the largest possible mean difference, so a missing picture always fails a comparison.
    if (printed.isNull() || shown.isNull())
        return 255;
    // Compared at a third of the printed size: both resamplings (the printer's
    // and the renderer's) differ most at one-pixel lines, which this evens out.
    const QSize coarse = printed.size() / 3;
    const auto reduced = [&coarse](const QImage &image) {
        return image.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage a = reduced(printed);
    const QImage b = reduced(shown);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    // The sum is divided by three channels times the pixel count. For one pixel that is off by 30
    // in red only, the result is 10.
    return sum / (3.0 * a.width() * a.height());
}
