// Printing when the print service or the printer fails: a server that does not
// answer, one that is not running, no printer, the chosen printer gone, a queue
// refusing jobs or paused. Each command says so in one information box, within
// bounded time, with the window alive meanwhile, and prints nothing it should
// not. Run by private_cups.sh, whose server the tests pause, stop and restart.

#include "FretlarkTesting.h"
#include "PrintTesting.h"
#include "Printer.h"
#include "PrivateCups.h"
#include "TStatusBar.h"
#include "flPrintOptions.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

const QString silentServerText
    = QStringLiteral("The print service does not answer. The page was not printed.");
const QString noServerStart
    = QStringLiteral("The print service is not running or cannot be reached");
const QString notPrinted = QStringLiteral("The page was not printed");
const QString noPrinterText = QStringLiteral(
    "There is no printer to print on.\nInstall a printer, or choose one under File, Print Setup.");

// How long the program waits for a server that does not answer, and the
// bounds the box must come within.
constexpr qint64 serviceWaitEarliest = 9000;
constexpr qint64 serviceWaitLatest = 15000;
// Longer than any stand-still of the window while it only draws or writes a
// page, far shorter than a wait for the print service.
constexpr qint64 longestStandStill = 2000;
// How long a job given up on has to turn up late after all.
constexpr int lateJobAllowance = 4000;

// Wakes the paused server from a thread of its own when a command still runs
// after the limit: a window that waits for the server on its own thread would
// otherwise hang the test rather than fail it.
class ResumeIfStuck
{
public:
    explicit ResumeIfStuck(std::chrono::seconds limit)
        : m_thread([this, limit] {
            std::unique_lock lock(m_mutex);
            if (!m_over.wait_for(lock, limit, [this] { return m_finished; }))
                PrivateCups().resume();
        })
    { }
    ~ResumeIfStuck()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_over.notify_one();
        m_thread.join();
    }
    ResumeIfStuck(const ResumeIfStuck &) = delete;
    ResumeIfStuck &operator=(const ResumeIfStuck &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_over;
    bool m_finished = false;
    std::thread m_thread; // last: it uses the others
};

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

class TestPrintingFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void silentServiceReported_data();
    void silentServiceReported();
    void serviceNotRunningReported_data();
    void serviceNotRunningReported();
    void noPrinterReported_data();
    void noPrinterReported();
    void chosenPrinterGoneReported_data();
    void chosenPrinterGoneReported();
    void refusingQueueReported_data();
    void refusingQueueReported();
    void pausedQueueKeepsThePage_data();
    void pausedQueueKeepsThePage();

private:
    QAction *item(const QString &name) { return m_forms->guitar().findChild<QAction *>(name); }
    QString statusText() { return m_forms->guitar().controls().StatusBar1->panelText(0); }
    // The window answered while the command ran and its print items work again.
    void verifyWindowAlive(const Answers &answers);
    // No job waiting, no page, and any job made since the test began taken
    // back, also after a while.
    void verifyNothingPrinted(int allowance);

    PrivateCups m_cups;
    std::unique_ptr<Forms> m_forms;
    int m_jobsBefore = 0;
};

void TestPrintingFaults::initTestCase()
{
    QVERIFY2(m_cups.isValid(), "run through private_cups.sh, which sets up the print server");
}

void TestPrintingFaults::init()
{
    m_forms = std::make_unique<Forms>();
    m_cups.clearPages();
    m_jobsBefore = m_cups.newestJob();
    QVERIFY2(m_jobsBefore >= 0, qPrintable(m_cups.error()));
}

void TestPrintingFaults::cleanup()
{
    // The server first: the window may still have a request out to it.
    QVERIFY2(m_cups.restore(), qPrintable(m_cups.error()));
    m_forms.reset();
    Printer().setPrinterIndex(-1);
}

void TestPrintingFaults::verifyWindowAlive(const Answers &answers)
{
    QVERIFY2(answers.longestStall < longestStandStill,
        qPrintable(QStringLiteral("the window stood still for %1 ms").arg(answers.longestStall)));
    QVERIFY2(answers.itemsEnabledAfter, "the print items are still disabled");
}

void TestPrintingFaults::verifyNothingPrinted(int allowance)
{
    QTest::qWait(allowance);
    QCOMPARE(m_cups.pendingJobs(), QStringList());
    QCOMPARE(m_cups.deliveredPages(), QStringList());
    // A job the server made before the window gave up on it was taken back.
    const int newest = m_cups.newestJob();
    for (int job = m_jobsBefore + 1; job <= newest; ++job) {
        const QString state = m_cups.jobState(job);
        QVERIFY2(state == QLatin1String("canceled") || state == QLatin1String("aborted")
                || state == QLatin1String("purged"),
            qPrintable(QStringLiteral("job %1 is %2 %3").arg(job).arg(state, m_cups.error())));
    }
}

void TestPrintingFaults::silentServiceReported_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("pausedWhileOptionsShow");
    QTest::newRow("scale, paused before") << "Print1" << false;
    QTest::newRow("chords, paused while the options show") << "PrintChords1" << true;
    QTest::newRow("screen, paused before") << "PrintScreen1" << false;
}

void TestPrintingFaults::silentServiceReported()
{
    QFETCH(QString, command);
    QFETCH(bool, pausedWhileOptionsShow);

    if (!pausedWhileOptionsShow)
        QVERIFY2(m_cups.pause(), qPrintable(m_cups.error()));
    bool paused = !pausedWhileOptionsShow;
    Answers answers;
    answers.onOptions = [&](TfrmPrint &dialog) {
        if (pausedWhileOptionsShow)
            paused = m_cups.pause();
        pressPrint(dialog);
    };
    {
        const ResumeIfStuck rescue(std::chrono::seconds(25));
        runCommand(item(command), answers);
    }
    QVERIFY2(paused, qPrintable(m_cups.error()));

    QCOMPARE(answers.messages, QStringList { silentServerText });
    QCOMPARE(answers.optionsShown, pausedWhileOptionsShow ? 1 : 0);
    const qint64 waited
        = answers.messageTimes.first() - (pausedWhileOptionsShow ? answers.optionsAnsweredAt : 0);
    QVERIFY2(waited >= serviceWaitEarliest && waited <= serviceWaitLatest,
        qPrintable(QStringLiteral("the box came after %1 ms").arg(waited)));
    // While it waited, the window went on: its loop ran, it repainted, and
    // the print items could not start a second print.
    verifyWindowAlive(answers);
    QVERIFY2(answers.itemsDisabledFor >= serviceWaitEarliest,
        qPrintable(QStringLiteral("the print items were disabled for %1 ms of the wait")
                       .arg(answers.itemsDisabledFor)));
    QVERIFY(answers.repaintsWhileDisabled > 0);
    QCOMPARE(statusText(), QString());

    // Once the server answers again, the page given up on does not come out.
    QVERIFY2(m_cups.resume(), qPrintable(m_cups.error()));
    verifyNothingPrinted(lateJobAllowance);
}

void TestPrintingFaults::serviceNotRunningReported_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("socketLeft");
    QTest::newRow("scale, server stopped, no socket") << "Print1" << false;
    QTest::newRow("chords, server killed, socket refusing") << "PrintChords1" << true;
    QTest::newRow("screen, server killed, socket refusing") << "PrintScreen1" << true;
}

void TestPrintingFaults::serviceNotRunningReported()
{
    QFETCH(QString, command);
    QFETCH(bool, socketLeft);

    QVERIFY2(socketLeft ? m_cups.kill() : m_cups.stop(), qPrintable(m_cups.error()));
    QCOMPARE(QFile::exists(qEnvironmentVariable("CUPS_SERVER")), socketLeft);
    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(item(command), answers);

    QCOMPARE(answers.messages.size(), 1);
    const QString text = answers.messages.first();
    QVERIFY2(text.startsWith(noServerStart) && text.contains(notPrinted + QLatin1Char('.')),
        qPrintable(text));
    QCOMPARE(answers.optionsShown, 0);
    verifyWindowAlive(answers);
    QCOMPARE(statusText(), QString());

    QVERIFY2(m_cups.start(), qPrintable(m_cups.error()));
    verifyNothingPrinted(0);
}

void TestPrintingFaults::noPrinterReported_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("cancelledBefore");
    QTest::newRow("scale") << "Print1" << false;
    QTest::newRow("screen") << "PrintScreen1" << false;
    // The printer named in a dialog that was cancelled is not kept for later.
    QTest::newRow("screen, after a cancelled Print Scale") << "PrintScreen1" << true;
}

void TestPrintingFaults::noPrinterReported()
{
    QFETCH(QString, command);
    QFETCH(bool, cancelledBefore);

    if (cancelledBefore) {
        Answers cancelled;
        runCommand(item(QStringLiteral("Print1")), cancelled);
        QCOMPARE(cancelled.optionsShown, 1);
    }
    QVERIFY2(m_cups.deleteQueue(m_cups.queue()), qPrintable(m_cups.error()));
    QVERIFY2(m_cups.deleteQueue(m_cups.otherQueue()), qPrintable(m_cups.error()));
    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(item(command), answers);

    QCOMPARE(answers.messages, QStringList { noPrinterText });
    QCOMPARE(answers.optionsShown, 0);
    verifyWindowAlive(answers);
    QCOMPARE(statusText(), QString());
    verifyNothingPrinted(0);
}

void TestPrintingFaults::chosenPrinterGoneReported_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("goneWhileOptionsShow");
    QTest::newRow("scale, deleted before") << "Print1" << false;
    QTest::newRow("chords, deleted while the options show") << "PrintChords1" << true;
    QTest::newRow("screen, deleted before") << "PrintScreen1" << false;
}

void TestPrintingFaults::chosenPrinterGoneReported()
{
    QFETCH(QString, command);
    QFETCH(bool, goneWhileOptionsShow);
    const QString chosen = m_cups.otherQueue();

    QString problem = QStringLiteral("Print Setup showed no dialog");
    Answers setup;
    setup.onOther = [&](QWidget &dialog) {
        PrintSetupChoice choice;
        choice.printer = chosen;
        problem = chooseInPrintSetup(dialog, choice);
    };
    runCommand(item(QStringLiteral("PrintSetup1")), setup);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    if (!goneWhileOptionsShow)
        QVERIFY2(m_cups.deleteQueue(chosen), qPrintable(m_cups.error()));
    bool deleted = !goneWhileOptionsShow;
    QString named;
    Answers answers;
    answers.onOptions = [&](TfrmPrint &dialog) {
        named = dialog.ui.Edit1->text();
        if (goneWhileOptionsShow)
            deleted = m_cups.deleteQueue(chosen);
        pressPrint(dialog);
    };
    runCommand(item(command), answers);
    QVERIFY2(deleted, qPrintable(m_cups.error()));

    QCOMPARE(answers.messages.size(), 1);
    const QString text = answers.messages.first();
    QVERIFY2(text.contains(quoted(chosen)) && text.contains(notPrinted), qPrintable(text));
    if (goneWhileOptionsShow)
        QCOMPARE(named, chosen);
    verifyWindowAlive(answers);
    QCOMPARE(statusText(), QString());
    // Not on the system's default printer either.
    verifyNothingPrinted(0);

    // The next command prints on the system's default printer.
    named.clear();
    Answers next;
    next.onOptions = [&](TfrmPrint &dialog) {
        named = dialog.ui.Edit1->text();
        pressPrint(dialog);
    };
    runCommand(item(command), next);
    QCOMPARE(next.messages, QStringList());
    QCOMPARE(next.optionsShown, command == QLatin1String("PrintScreen1") ? 0 : 1);
    if (next.optionsShown > 0)
        QCOMPARE(named, m_cups.queue());
    QCOMPARE(m_cups.deliveredPages().size(), 1);
    QCOMPARE(m_cups.newestJob(), m_jobsBefore + 1);
    const QString printer
        = m_cups.jobAttributes(m_jobsBefore + 1).value(QStringLiteral("job-printer-uri"));
    QVERIFY2(printer.endsWith(QStringLiteral("/printers/") + m_cups.queue()), qPrintable(printer));
}

void TestPrintingFaults::refusingQueueReported_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("scale") << "Print1";
    QTest::newRow("screen") << "PrintScreen1";
}

void TestPrintingFaults::refusingQueueReported()
{
    QFETCH(QString, command);
    const QString reason = QStringLiteral("Tray 2 is being refilled");

    QVERIFY2(m_cups.reject(m_cups.queue(), reason), qPrintable(m_cups.error()));
    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(item(command), answers);

    QCOMPARE(answers.messages.size(), 1);
    const QString text = answers.messages.first();
    QVERIFY2(text.contains(quoted(m_cups.queue())) && text.contains(reason), qPrintable(text));
    verifyWindowAlive(answers);
    QCOMPARE(statusText(), QString());
    verifyNothingPrinted(0);
}

void TestPrintingFaults::pausedQueueKeepsThePage_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("chords") << "PrintChords1";
    QTest::newRow("screen") << "PrintScreen1";
}

void TestPrintingFaults::pausedQueueKeepsThePage()
{
    QFETCH(QString, command);
    const QString queue = m_cups.queue();
    const QString reason = QStringLiteral("Toner is being changed");

    QVERIFY2(m_cups.disable(queue, reason), qPrintable(m_cups.error()));
    Answers answers;
    answers.onOptions = pressPrint;
    runCommand(item(command), answers);

    QCOMPARE(answers.messages.size(), 1);
    const QString text = answers.messages.first();
    QVERIFY2(text.contains(quoted(queue)) && text.contains(reason), qPrintable(text));
    verifyWindowAlive(answers);
    QCOMPARE(statusText(),
        QStringLiteral("Printer \"%1\" is paused; the page waits in its queue.").arg(queue));

    // The page waits in the queue and comes out once the queue goes on.
    const QStringList waiting = m_cups.pendingJobs();
    QCOMPARE(waiting.size(), 1);
    QVERIFY2(waiting.first().startsWith(queue + QLatin1Char('-')), qPrintable(waiting.first()));
    QVERIFY2(m_cups.enable(queue), qPrintable(m_cups.error()));
    QCOMPARE(m_cups.deliveredPages().size(), 1);
    QCOMPARE(m_cups.newestJob(), m_jobsBefore + 1);
}

QTEST_MAIN(TestPrintingFaults)
#include "tst_printing_cups_faults.moc"
