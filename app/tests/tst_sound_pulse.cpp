// Sound in the window end to end: the real window plays through FluidSynth into a private
// PulseAudio server's null sink, whose monitor is recorded and listened to. Run by
// private_pulse.sh, which starts the server and stops it afterwards.

#include "ChordNotes.h"
#include "FretlarkTesting.h"
#include "MonitorRecorder.h"
#include "Music.h"
#include "PitchCheck.h"
#include "ScaleRun.h"
#include "SoundPlayer.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

constexpr int rate = MonitorRecorder::sampleRate;
constexpr int waitMs = 10000;
constexpr qint64 promptMs = 1000;

constexpr int A = 0, C = 3;
constexpr int major = 0;
constexpr int majorScale = 0;

qsizetype frames(int ms)
{
    return qsizetype(rate) * ms / 1000;
}

std::vector<double> energiesBetween(const std::vector<float> &heard, int fromMs, int toMs)
{
    return noteEnergies(std::span(heard).subspan(frames(fromMs), frames(toMs - fromMs)), rate);
}

void clickDiagram(TfrmGuitar &window, int position)
{
    QWidget *const panels[]
        = { window.controls().Panel2, window.controls().Panel5, window.controls().Panel3 };
    QTest::mouseClick(panels[position], Qt::LeftButton, {}, QPoint(8, 110));
}

} // namespace

class TestSoundPulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clickOnAChordDiagramStrumsIt();
    void withACapoADiagramSoundsTheKeyShown();
    void clickOnTheNeckPlaysThePositionInTheTuningInForce();
    void playScalePlaysTheShownScale();
    void exitWhilePlayingEndsPromptly();

private:
    TfrmGuitar &window() { return m_forms->guitar(); }

    std::unique_ptr<MonitorRecorder> m_recorder;
    std::unique_ptr<Forms> m_forms;
};

void TestSoundPulse::init()
{
    m_recorder = std::make_unique<MonitorRecorder>();
    QString error;
    QVERIFY2(m_recorder->start(waitMs, error), qPrintable(error));
    m_forms = std::make_unique<Forms>();
}

void TestSoundPulse::cleanup()
{
    m_forms.reset();
    m_recorder.reset();
}

void TestSoundPulse::clickOnAChordDiagramStrumsIt()
{
    choose(window().controls().cmbChordKey, QStringLiteral("A"));
    choose(window().controls().cmbChordType, QStringLiteral("major"));
    QTest::mouseClick(window().controls().btnShowChord, Qt::LeftButton);
    // What the diagrams show is played, whatever the lists say now.
    choose(window().controls().cmbChordKey, QStringLiteral("C"));
    const auto shown = chordPositionMidi(A, major, 1);
    QString failure;
    const auto heard
        = m_recorder->cleanTake([&] { clickDiagram(window(), 1); }, 1400, waitMs, failure);
    QVERIFY2(!heard.empty(),
        qPrintable(failure + QLatin1Char(' ') + window().soundPlayer().unavailableReason()));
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
    const auto heard
        = m_recorder->cleanTake([&] { clickDiagram(window(), 0); }, 1400, waitMs, failure);
    QVERIFY2(!heard.empty(),
        qPrintable(failure + QLatin1Char(' ') + window().soundPlayer().unavailableReason()));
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
    const auto heard = m_recorder->cleanTake(
        [&] { QTest::mouseClick(marker, Qt::LeftButton, {}, marker->rect().center()); }, 800,
        waitMs, failure);
    QVERIFY2(!heard.empty(),
        qPrintable(failure + QLatin1Char(' ') + window().soundPlayer().unavailableReason()));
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
    const auto heard = m_recorder->cleanTake([&] { window().controls().PlayScale1->trigger(); },
        step * int(run.size()), waitMs, failure);
    QVERIFY2(!heard.empty(),
        qPrintable(failure + QLatin1Char(' ') + window().soundPlayer().unavailableReason()));
    for (std::size_t i = 0; i < run.size(); ++i) {
        const int start = step * int(i);
        const int note = strongestNote(energiesBetween(heard, start + 10, start + step - 10));
        QVERIFY2(note == run[i],
            qPrintable(
                QStringLiteral("note %1: %2 heard, %3 played").arg(i).arg(note).arg(run[i])));
    }
}

void TestSoundPulse::exitWhilePlayingEndsPromptly()
{
    choose(window().controls().cmbChordKey, QStringLiteral("A"));
    choose(window().controls().cmbChordType, QStringLiteral("major"));
    QTest::mouseClick(window().controls().btnShowChord, Qt::LeftButton);
    QVERIFY(m_recorder->waitForSilence(300, waitMs));
    const qsizetype from = qsizetype(m_recorder->samples().size());
    window().controls().PlayChord1->trigger();
    QVERIFY2(m_recorder->waitForSound(from, waitMs) >= 0,
        qPrintable(window().soundPlayer().unavailableReason()));

    // File, Exit in the program's message loop, then the windows go as at the end of main.
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, &window(), [this] { window().controls().Exit1->trigger(); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    m_forms.reset();
    QVERIFY2(clock.elapsed() < promptMs, qPrintable(QString::number(clock.elapsed())));
    // The chord ends with the program.
    QVERIFY2(m_recorder->waitForSilence(300, SoundPlayer::strumRingMs / 2), "the chord rang on");
}

QTEST_MAIN(TestSoundPulse)
#include "tst_sound_pulse.moc"
