// The player end to end: through its PulseAudio stream into a private server's null sink, whose
// monitor is recorded and listened to, whole: a dropout fails the test.

#include "ChordNotes.h"
#include "PitchCheck.h"
#include "PulseFixture.h"
#include "ScaleRun.h"
#include "SoundPlayer.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// How long the fixture's waits for the server, the recording and the player last before a test
// fails.
constexpr int waitMs = PulseFixture::waitMs;
// Destroying a playing player must return within a second.
constexpr qint64 promptMs = 1000;

constexpr int A = 0, C = 3, E = 7;
constexpr int major = 0, minor = 1;
constexpr int majorScale = 0;

} // namespace

class TestSoundPlayerPulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void onlyTheLatestPlayAskedWhileLoadingIsHeard();
    void scaleRunIsHeardNoteByNote();
    void muteSilencesThePlayer();
    void playerGoneWhilePlayingStopsPromptly();

private:
    // Leaves m_player loaded and silent, so a test starts with its own play and hears nothing
    // else.
    void startPlayerReady();

    PulseFixture m_pulse;
    std::unique_ptr<SoundPlayer> m_player;
};

void TestSoundPlayerPulse::initTestCase()
{
    QString error;
    QVERIFY2(m_pulse.startServer(error), qPrintable(error));
}

void TestSoundPlayerPulse::init()
{
    QString error;
    QVERIFY2(m_pulse.startRecording(error), qPrintable(error));
    m_player = std::make_unique<SoundPlayer>();
}

void TestSoundPlayerPulse::cleanup()
{
    // The player goes first, so its stream is closed before the recording it plays into is
    // stopped.
    m_player.reset();
    m_pulse.stopRecording();
}

void TestSoundPlayerPulse::startPlayerReady()
{
    QSignalSpy ready(m_player.get(), &SoundPlayer::ready);
    QSignalSpy unavailable(m_player.get(), &SoundPlayer::unavailable);
    // The first play starts the loading; ready is awaited, and the failure message gives the
    // player's reason if it never comes.
    m_player->playNote(40);
    QVERIFY2(ready.wait(waitMs), qPrintable(m_player->unavailableReason()));
    // Stopping the trigger note keeps it out of the recording that follows.
    m_player->stop();
    QCOMPARE(unavailable.count(), 0);
}

void TestSoundPlayerPulse::onlyTheLatestPlayAskedWhileLoadingIsHeard()
{
    const auto aMajor = chordPositionMidi(A, major, 0);
    const auto eMinor = chordPositionMidi(E, minor, 0);
    QString failure;
    const auto heard = m_pulse.take(
        [&] {
            // Each take with a player of its own, still to be loaded.
            m_player = std::make_unique<SoundPlayer>();
            m_player->strum(aMajor);
            m_player->strum(eMinor);
            // Still Loading here proves both strums came before ready, so only E minor, the later
            // one, may be heard.
            QCOMPARE(m_player->status(), SoundPlayer::Status::Loading);
        },
        1400, failure);
    QVERIFY2(
        !heard.empty(), qPrintable(failure + QLatin1Char(' ') + m_player->unavailableReason()));
    QCOMPARE(m_player->status(), SoundPlayer::Status::Ready);
    // From 300 ms, after the last string has come in, to 1300 ms, while all still ring.
    const auto energies = energiesBetween(heard, 300, 1300);
    const QString mismatch = chordMismatch(energies, eMinor);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The recording must also fail the A major check, or the E minor match above would prove
    // nothing.
    QVERIFY(!chordMismatch(energies, aMajor).isEmpty());
}

void TestSoundPlayerPulse::scaleRunIsHeardNoteByNote()
{
    startPlayerReady();
    const auto run = scaleRunMidi(majorScale, C, 40);
    const int step = SoundPlayer::scaleSpacingMs;
    QString failure;
    const auto heard
        = m_pulse.take([&] { m_player->playScaleRun(run); }, step * int(run.size()), failure);
    QVERIFY2(!heard.empty(), qPrintable(failure));
    for (std::size_t i = 0; i < run.size(); ++i) {
        const int start = step * int(i);
        // Each note's window skips 10 ms at either end, so the note before and the one after do
        // not count.
        const int note = strongestNote(energiesBetween(heard, start + 10, start + step - 10));
        QVERIFY2(note == run[i],
            qPrintable(
                QStringLiteral("note %1: %2 heard, %3 played").arg(i).arg(note).arg(run[i])));
    }
}

void TestSoundPlayerPulse::muteSilencesThePlayer()
{
    startPlayerReady();
    qsizetype from = m_pulse.quietNow();
    // A negative index means no quiet point was found, and the test fails.
    QVERIFY(from >= 0);
    m_player->strum(chordPositionMidi(A, major, 1));
    QVERIFY2(m_pulse.recorder().waitForSound(from, waitMs) >= 0, "nothing was heard");

    // Muting ends the chord long before its ring time, and later plays stay silent.
    m_player->setMuted(true);
    // Silence must come within half the strum's ring time, which the chord would otherwise fill.
    QVERIFY2(
        m_pulse.recorder().waitForSilence(300, SoundPlayer::strumRingMs / 2), "the chord rang on");
    // Only samples recorded after this point count toward the muted plays.
    from = qsizetype(m_pulse.recorder().samples().size());
    m_player->strum(chordPositionMidi(A, major, 1));
    m_player->playNote(57);
    // A further second of recording must arrive, and none of it may sound: firstSoundingFrom
    // returns -1.
    QVERIFY(m_pulse.recorder().waitForSamples(from + framesIn(1000), waitMs));
    QCOMPARE(m_pulse.recorder().firstSoundingFrom(from), -1);

    m_player->setMuted(false);
    from = qsizetype(m_pulse.recorder().samples().size());
    m_player->playNote(57);
    QVERIFY2(m_pulse.recorder().waitForSound(from, waitMs) >= 0, "unmuted, nothing was heard");
}

void TestSoundPlayerPulse::playerGoneWhilePlayingStopsPromptly()
{
    startPlayerReady();
    const qsizetype from = m_pulse.quietNow();
    QVERIFY(from >= 0);
    m_player->strum(chordPositionMidi(E, minor, 0));
    QVERIFY2(m_pulse.recorder().waitForSound(from, waitMs) >= 0, "nothing was heard");

    QElapsedTimer clock;
    clock.start();
    // Destroying the player while the chord rings must return within promptMs; the check below
    // then requires the notes to stop with it.
    m_player.reset();
    QVERIFY2(clock.elapsed() < promptMs, qPrintable(QString::number(clock.elapsed())));
    // The notes end with the player.
    QVERIFY2(
        m_pulse.recorder().waitForSilence(300, SoundPlayer::strumRingMs / 2), "the chord rang on");
}

QTEST_GUILESS_MAIN(TestSoundPlayerPulse)
#include "tst_soundplayer_pulse.moc"
