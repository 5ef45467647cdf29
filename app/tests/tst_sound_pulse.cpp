// Sound in the window end to end: the real window plays into a private PulseAudio server's null
// sink, whose monitor is recorded and listened to, whole (a dropout fails the test); and what
// the window does when that server stops answering, goes away and comes back, or never answers,
// and when nothing has sounded for a while.

#include "ChordNameWindow.h"
#include "ChordNotes.h"
#include "FretlarkTesting.h"
#include "Music.h"
#include "PitchCheck.h"
#include "ProcessCpu.h"
#include "PulseFixture.h"
#include "ScaleRun.h"
#include "SoundPlayer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#include <utility>

#include <unistd.h>

namespace {

constexpr int waitMs = PulseFixture::waitMs;
constexpr qint64 promptMs = 1000;
// The README's limit for a sound server that takes the connection and never answers, and a
// second for the box to come up on a busy machine.
constexpr qint64 noAnswerBoxMs = 11000;
// CPU time at rest, in a few seconds, well below what rendering silence takes (tenths of a
// second in that time).
constexpr int restMs = 3000;
constexpr double restCpuSeconds = 0.03;

constexpr int A = 0, C = 3;
constexpr int major = 0;
constexpr int majorScale = 0;

void clickDiagram(TfrmGuitar &window, int position)
{
    QWidget *const panels[]
        = { window.controls().Panel2, window.controls().Panel5, window.controls().Panel3 };
    QTest::mouseClick(panels[position], Qt::LeftButton, {}, QPoint(8, 110));
}

void showChords(TfrmGuitar &window, const QString &key, const QString &type)
{
    choose(window.controls().cmbChordKey, key);
    choose(window.controls().cmbChordType, type);
    QTest::mouseClick(window.controls().btnShowChord, Qt::LeftButton);
}

// Accepts every message box as it comes up, keeping its text and when it came.
class BoxWatch : public QObject
{
public:
    BoxWatch()
    {
        m_clock.start();
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &BoxWatch::look);
        m_poll.start();
    }

    bool waitForBoxes(qsizetype count, int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (texts.size() < count && !deadline.hasExpired())
            QTest::qWait(10);
        return texts.size() >= count;
    }

    QStringList texts;
    QList<qint64> cameAtMs;

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        cameAtMs << m_clock.elapsed();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    QElapsedTimer m_clock;
    QTimer m_poll;
};

// The program's message loop, as main runs it; ended with 1 when nothing quits it within
// `limitMs`.
int execAtMost(int limitMs)
{
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(limitMs);
    return QApplication::exec();
}

} // namespace

class TestSoundPulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void clickOnAChordDiagramStrumsIt();
    void withACapoADiagramSoundsTheKeyShown();
    void clickOnTheNeckPlaysThePositionInTheTuningInForce();
    void playScalePlaysTheShownScale();
    void nameAChordPlaysTheMarkedShapeInTheTuningInForce();
    void exitWhilePlayingEndsPromptly();
    void quittingNeverWaitsOnTheSoundServer_data();
    void quittingNeverWaitsOnTheSoundServer();
    void soundComesBackWhenTheServerRestarts();
    void serverThatNeverAnswersIsNamedWithinItsLimit();
    void silenceLetsTheStreamGoAndCostsNothing();

private:
    TfrmGuitar &window() { return m_forms->guitar(); }
    QString soundFailure(const QString &failure)
    {
        return failure + QLatin1Char(' ') + window().soundPlayer().unavailableReason();
    }
    // Plays chord position 1 from the menu and listens to it.
    void hearChord(int position, int key, int type);

    PulseFixture m_pulse;
    std::unique_ptr<Forms> m_forms;
};

void TestSoundPulse::initTestCase()
{
    // As the program does at start-up.
    quitOnTerminationSignal();
}

void TestSoundPulse::init()
{
    QString error;
    QVERIFY2(m_pulse.startServer(error), qPrintable(error));
    QVERIFY2(m_pulse.startRecording(error), qPrintable(error));
    m_forms = std::make_unique<Forms>();
}

void TestSoundPulse::cleanup()
{
    m_forms.reset();
    m_pulse.stopRecording();
}

void TestSoundPulse::hearChord(int position, int key, int type)
{
    const QAction *commands[] = { window().controls().PlayChord1, window().controls().PlayChord2,
        window().controls().PlayChord3 };
    QString failure;
    const auto heard = m_pulse.take(
        [&] { const_cast<QAction *>(commands[position])->trigger(); }, 1400, failure);
    QVERIFY2(!heard.empty(), qPrintable(soundFailure(failure)));
    const QString mismatch
        = chordMismatch(energiesBetween(heard, 300, 1300), chordPositionMidi(key, type, position));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestSoundPulse::clickOnAChordDiagramStrumsIt()
{
    showChords(window(), QStringLiteral("A"), QStringLiteral("major"));
    // What the diagrams show is played, whatever the lists say now.
    choose(window().controls().cmbChordKey, QStringLiteral("C"));
    const auto shown = chordPositionMidi(A, major, 1);
    QString failure;
    const auto heard = m_pulse.take([&] { clickDiagram(window(), 1); }, 1400, failure);
    QVERIFY2(!heard.empty(), qPrintable(soundFailure(failure)));
    const auto energies = energiesBetween(heard, 300, 1300);
    const QString mismatch = chordMismatch(energies, shown);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(!chordMismatch(energies, chordPositionMidi(C, major, 1)).isEmpty());
}

// With the capo on fret 2, D major draws the C shapes; played at the capo they sound D major.
void TestSoundPulse::withACapoADiagramSoundsTheKeyShown()
{
    QVERIFY(window().setCapo(2));
    choose(window().controls().cmbChordKey, QStringLiteral("D"));
    choose(window().controls().cmbChordType, QStringLiteral("major"));
    QTest::mouseClick(window().controls().btnShowChord, Qt::LeftButton);
    QString failure;
    const auto heard = m_pulse.take([&] { clickDiagram(window(), 0); }, 1400, failure);
    QVERIFY2(!heard.empty(), qPrintable(soundFailure(failure)));
    const auto energies = energiesBetween(heard, 300, 1300);
    // D3 F#3 A3 D4 F#4: the C shape x 3 2 0 1 0 two frets up.
    const QString mismatch = chordMismatch(energies, { 50, 54, 57, 62, 66 });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(!chordMismatch(energies, chordPositionMidi(C, major, 0)).isEmpty());
}

void TestSoundPulse::clickOnTheNeckPlaysThePositionInTheTuningInForce()
{
    // Drop D: the low string sounds D2, its fifth fret G2.
    window().tuneAltE(-2);
    TMusic *marker = window().neck().marker(0, 5);
    QString failure;
    const auto heard = m_pulse.take(
        [&] { QTest::mouseClick(marker, Qt::LeftButton, {}, marker->rect().center()); }, 800,
        failure);
    QVERIFY2(!heard.empty(), qPrintable(soundFailure(failure)));
    const auto energies = energiesBetween(heard, 100, 700);
    const QString mismatch = chordMismatch(energies, { 43 });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(!chordMismatch(energies, { 45 }).isEmpty());
}

void TestSoundPulse::playScalePlaysTheShownScale()
{
    choose(window().controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    doubleClick(window().findChild<TMusic *>(QStringLiteral("noteC")));
    const auto run = scaleRunMidi(majorScale, C, 40);
    const int step = SoundPlayer::scaleSpacingMs;
    QString failure;
    const auto heard = m_pulse.take(
        [&] { window().controls().PlayScale1->trigger(); }, step * int(run.size()), failure);
    QVERIFY2(!heard.empty(), qPrintable(soundFailure(failure)));
    for (std::size_t i = 0; i < run.size(); ++i) {
        const int start = step * int(i);
        const int note = strongestNote(energiesBetween(heard, start + 10, start + step - 10));
        QVERIFY2(note == run[i],
            qPrintable(
                QStringLiteral("note %1: %2 heard, %3 played").arg(i).arg(note).arg(run[i])));
    }
}

// Tools → Name a Chord, the shape typed into the fields and played with Play: every marked
// string sounds, at its pitch in the tuning in force, and no string left as "x".
void TestSoundPulse::nameAChordPlaysTheMarkedShapeInTheTuningInForce()
{
    // Drop D: the low string open sounds D2.
    window().tuneAltE(-2);
    window().controls().NameAChord1->trigger();
    ChordNameWindow &namer = *window().chordNamer();
    const auto &fields = namer.controls();
    // 0 3 2 0 1 0, low E first: the C shape over the open low string.
    const std::pair<QLineEdit *, const char *> shape[]
        = { { fields.fldLowE, "0" }, { fields.fldA, "3" }, { fields.fldD, "2" },
              { fields.fldG, "0" }, { fields.fldB, "1" }, { fields.fldHighE, "0" } };
    for (const auto &[field, fret] : shape) {
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(fret));
    }
    QString failure;
    const auto heard
        = m_pulse.take([&] { QTest::mouseClick(fields.btnPlay, Qt::LeftButton); }, 1400, failure);
    QVERIFY2(!heard.empty(), qPrintable(soundFailure(failure)));
    const auto energies = energiesBetween(heard, 300, 1300);
    // D2 C3 E3 G3 C4 E4.
    const QString mismatch = chordMismatch(energies, { 38, 48, 52, 55, 60, 64 });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // Not the shape in standard tuning (E2 below), nor without its low string.
    QVERIFY(!chordMismatch(energies, { 40, 48, 52, 55, 60, 64 }).isEmpty());
    QVERIFY(!chordMismatch(energies, { 48, 52, 55, 60, 64 }).isEmpty());
}

void TestSoundPulse::exitWhilePlayingEndsPromptly()
{
    showChords(window(), QStringLiteral("A"), QStringLiteral("major"));
    const qsizetype from = m_pulse.quietNow();
    QVERIFY(from >= 0);
    window().controls().PlayChord1->trigger();
    QVERIFY2(m_pulse.recorder().waitForSound(from, waitMs) >= 0,
        qPrintable(window().soundPlayer().unavailableReason()));

    // File, Exit in the program's message loop, then the windows go as at the end of main.
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, &window(), [this] { window().controls().Exit1->trigger(); });
    QCOMPARE(execAtMost(5000), 0);
    m_forms.reset();
    QVERIFY2(clock.elapsed() < promptMs, qPrintable(QString::number(clock.elapsed())));
    // The chord ends with the program.
    QVERIFY2(
        m_pulse.recorder().waitForSilence(300, SoundPlayer::strumRingMs / 2), "the chord rang on");
}

void TestSoundPulse::quittingNeverWaitsOnTheSoundServer_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("quit");
    // Stopped after a few plays, gone after a few plays, or stopped before the first play,
    // which then waits for an answer that never comes.
    for (const char *server : { "stopped", "gone", "stopped before the first play" }) {
        for (const char *quit : { "File, Exit", "close box", "SIGTERM" })
            QTest::addRow("%s, %s", server, quit)
                << QString::fromLatin1(server) << QString::fromLatin1(quit);
    }
}

void TestSoundPulse::quittingNeverWaitsOnTheSoundServer()
{
    QFETCH(QString, server);
    QFETCH(QString, quit);
    showChords(window(), QStringLiteral("A"), QStringLiteral("major"));
    const auto &ui = window().controls();
    if (server == QLatin1String("stopped before the first play")) {
        QVERIFY(m_pulse.server().pause());
        ui.PlayChord1->trigger();
        QCOMPARE(window().soundPlayer().status(), SoundPlayer::Status::Loading);
    } else {
        const qsizetype from = m_pulse.quietNow();
        ui.PlayChord1->trigger();
        QVERIFY2(m_pulse.recorder().waitForSound(from, waitMs) >= 0,
            qPrintable(window().soundPlayer().unavailableReason()));
        ui.PlayChord2->trigger();
        m_pulse.stopRecording();
        if (server == QLatin1String("gone"))
            m_pulse.server().kill();
        else
            QVERIFY(m_pulse.server().pause());
        // Clicks, which try the server again and say nothing whatever they find.
        clickDiagram(window(), 0);
        clickDiagram(window(), 2);
    }

    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, &window(), [this, quit] {
        if (quit == QLatin1String("File, Exit"))
            window().controls().Exit1->trigger();
        else if (quit == QLatin1String("close box"))
            window().close();
        else
            ::kill(getpid(), SIGTERM);
    });
    QCOMPARE(execAtMost(5000), 0);
    m_forms.reset();
    QVERIFY2(clock.elapsed() < promptMs, qPrintable(QString::number(clock.elapsed())));
    // The program ends here; this test goes on, without the quit that closing the windows left
    // for a loop that has ended.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
}

void TestSoundPulse::soundComesBackWhenTheServerRestarts()
{
    showChords(window(), QStringLiteral("A"), QStringLiteral("major"));
    const SoundPlayer &player = window().soundPlayer();
    const auto &ui = window().controls();
    BoxWatch boxes;
    hearChord(0, A, major);
    if (QTest::currentTestFailed())
        return;

    // The server goes away.
    m_pulse.stopRecording();
    m_pulse.server().kill();
    QTRY_VERIFY_WITH_TIMEOUT(!player.isOutputOpen(), waitMs);
    // A click tries it again, fails and says nothing.
    QSignalSpy unavailable(&player, &SoundPlayer::unavailable);
    clickDiagram(window(), 1);
    QVERIFY(unavailable.wait(waitMs));
    QTest::qWait(100);
    QCOMPARE(boxes.texts, QStringList());
    // The first menu command says so, once.
    ui.PlayChord2->trigger();
    QVERIFY(boxes.waitForBoxes(1, waitMs));
    QCOMPARE(boxes.texts, QStringList({ player.unavailableReason() }));
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("Connection refused")),
        qPrintable(boxes.texts.first()));
    ui.PlayChord3->trigger();
    clickDiagram(window(), 2);
    ui.PlayChord1->trigger();
    QTest::qWait(300);
    QCOMPARE(boxes.texts.size(), 1);

    // Back on the same socket: the next play is heard, with nothing more to say.
    QString error;
    QVERIFY2(m_pulse.startServer(error), qPrintable(error));
    QVERIFY2(m_pulse.startRecording(error), qPrintable(error));
    hearChord(1, A, major);
    QCOMPARE(player.status(), SoundPlayer::Status::Ready);
    QCOMPARE(boxes.texts.size(), 1);

    // Gone again: a new loss, told again.
    m_pulse.stopRecording();
    m_pulse.server().kill();
    QTRY_VERIFY_WITH_TIMEOUT(!player.isOutputOpen(), waitMs);
    ui.PlayChord1->trigger();
    QVERIFY(boxes.waitForBoxes(2, waitMs));
}

void TestSoundPulse::serverThatNeverAnswersIsNamedWithinItsLimit()
{
    showChords(window(), QStringLiteral("A"), QStringLiteral("major"));
    const auto &ui = window().controls();
    QVERIFY(m_pulse.server().pause());
    BoxWatch boxes;
    ui.PlayChord1->trigger();
    // Later commands meanwhile wait with the first, and bring no box of their own.
    QTest::qWait(500);
    ui.PlayChord2->trigger();
    clickDiagram(window(), 2);
    QVERIFY(boxes.waitForBoxes(1, 2 * waitMs));
    QVERIFY2(boxes.cameAtMs.first() < noAnswerBoxMs,
        qPrintable(QString::number(boxes.cameAtMs.first())));
    QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("The sound server does not answer")),
        qPrintable(boxes.texts.first()));
    QTest::qWait(300);
    QCOMPARE(boxes.texts.size(), 1);

    // Answering again, it brings the sound back.
    QVERIFY(m_pulse.server().resume());
    hearChord(2, A, major);
    QCOMPARE(boxes.texts.size(), 1);
}

void TestSoundPulse::silenceLetsTheStreamGoAndCostsNothing()
{
    showChords(window(), QStringLiteral("A"), QStringLiteral("major"));
    const SoundPlayer &player = window().soundPlayer();
    PrivatePulse &server = m_pulse.server();
    hearChord(0, A, major);
    if (QTest::currentTestFailed())
        return;
    bool answered = false;
    QCOMPARE(server.playbackStreams(answered).size(), 1);
    QVERIFY(answered);
    // Nothing heard is kept going at rest: no recorder either.
    m_pulse.stopRecording();

    // Kept while the chord rings and a few seconds after...
    QTest::qWait(SoundPlayer::strumRingMs + SoundPlayer::releaseMs + 1000);
    QVERIFY(player.isOutputOpen());
    // ...and let go once nothing has sounded for a while, at the server too.
    QTRY_VERIFY_WITH_TIMEOUT(!player.isOutputOpen(), SoundPlayer::idleMs + waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(server.playbackStreams(answered).size(), 0, waitMs);

    // At rest, the program and the server do next to nothing.
    const double programBefore = cpuSeconds(getpid());
    const double serverBefore = cpuSeconds(server.pid());
    // Resting as the program does, in its event loop: nothing to do until the time is up.
    QEventLoop rest;
    QTimer::singleShot(restMs, &rest, &QEventLoop::quit);
    rest.exec();
    const double programUsed = cpuSeconds(getpid()) - programBefore;
    const double serverUsed = cpuSeconds(server.pid()) - serverBefore;
    QVERIFY2(programUsed < restCpuSeconds, qPrintable(QString::number(programUsed)));
    QVERIFY2(serverUsed < restCpuSeconds, qPrintable(QString::number(serverUsed)));

    // The next play opens it again.
    QString error;
    QVERIFY2(m_pulse.startRecording(error), qPrintable(error));
    hearChord(1, A, major);
    QVERIFY(player.isOutputOpen());
}

QTEST_MAIN(TestSoundPulse)
#include "tst_sound_pulse.moc"
