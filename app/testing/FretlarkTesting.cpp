/*
 * Helpers for tests that drive the real windows. Forms builds the program's windows as start-up
 * does and shows the main window. whileModal and acceptMessageBox run an action that may open a
 * modal dialog, and act on that dialog from a timer while its loop runs. The rest read the
 * markers' looks and work the controls as a user would.
 */
#include "FretlarkTesting.h"

#include "Music.h"
#include "Startup.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

Forms::Forms()
{
    ApplicationInitialize();
    m_forms = std::make_unique<TApplicationForms>();
    frmGuitar->show();
    // A window that is not exposed only gives a warning, so the tests go on.
    if (!QTest::qWaitForWindowExposed(frmGuitar))
        qWarning("the main window was not exposed");
}

Forms::~Forms() = default;

bool whileModal(const std::function<void()> &action, const std::function<void(QWidget *)> &onDialog)
{
    bool appeared = false;
    QTimer poll;
    poll.setInterval(10);
    int waited = 0;
    // The timer fires inside whatever loop the action spins, a dialog's included, checking every
    // 10 ms.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            // Stopped before onDialog, so a dialog the handler opens in turn is not answered as
            // well.
            poll.stop();
            appeared = true;
            onDialog(dialog);
        } else if ((waited += 10) > 5000) {
            poll.stop();
        }
    });
    poll.start();
    // If the action opens no dialog it simply returns, and the result is false.
    action();
    poll.stop();
    return appeared;
}

QString acceptMessageBox(const std::function<void()> &action)
{
    QString text;
    whileModal(action, [&text](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // Any other dialog is closed unanswered, and the returned text stays empty.
        if (!box) {
            dialog->close();
            return;
        }
        text = box->text();
        // Clicking OK ends the box's loop, which lets the action return.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    return text;
}

QStringList neckLooks(const TfrmGuitar &window)
{
    QStringList looks;
    // One "name look" entry per marker, string by string.
    for (const auto &string : window.neck().markers())
        for (const TMusic *marker : string)
            looks << marker->objectName() + QLatin1Char(' ') + lookName(lookOf(*marker));
    return looks;
}

QStringList diagramLooks(const TfrmGuitar &window)
{
    QStringList looks;
    for (const auto &position : window.chordDiagrams().markers())
        for (const auto &row : position)
            for (const TNote *marker : row)
                looks << marker->objectName() + QLatin1Char(' ') + lookName(lookOf(*marker));
    // The fret boxes follow the markers, each entry giving its name and its text.
    for (const auto &position : window.chordDiagrams().fretBoxes())
        for (const QLineEdit *box : position)
            looks << box->objectName() + QLatin1Char(' ') + box->text();
    return looks;
}

void doubleClick(TMusic *marker)
{
    QTest::mouseDClick(marker, Qt::LeftButton, {}, marker->rect().center());
}

QString toolTipOf(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    // Empty when no tooltip is showing after the event.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void choose(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
}

void choose(QComboBox *list, const QString &text)
{
    // findText gives -1 for a missing text, which leaves the list with no current item.
    list->setCurrentIndex(list->findText(text));
}
