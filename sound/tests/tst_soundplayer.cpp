// The player when there can be no sound: no sound server or device, a sound server that never
// answers, no soundfont, no synthesizer library. It says why once, stays silent, and never keeps
// its caller waiting.

#include "ChordNotes.h"
#include "NoSoundDevices.h"
#include "SoundPlayer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// No blocking call takes this long; a call that waited on the sound server would take the
// sound library's own time-out, 30 seconds.
constexpr qint64 promptMs = 1000;
constexpr int loadTimeoutMs = 15000;
// A sound server that takes the connection and never answers is given up on after 10 s; a
// second more for a busy machine.
constexpr qint64 noAnswerMs = 11000;

const std::vector<int> aMajor = chordPositionMidi(0, 0, 0);

bool synthesizerLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libfluidsynth");
}

// A unix socket that takes connections and never answers, as a hung sound server does.
class SilentServer
{
public:
    explicit SilentServer(const QString &path)
        : m_path(path.toLocal8Bit())
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (std::size_t(m_path.size()) >= sizeof address.sun_path)
            return;
        std::copy(m_path.begin(), m_path.end(), address.sun_path);
        m_socket = socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_socket >= 0
            && (bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
                || listen(m_socket, 8) != 0)) {
            close(m_socket);
            m_socket = -1;
        }
    }
    ~SilentServer()
    {
        if (m_socket >= 0) {
            close(m_socket);
            unlink(m_path.constData());
        }
    }
    bool isListening() const { return m_socket >= 0; }

private:
    QByteArray m_path;
    int m_socket = -1;
};

} // namespace

class TestSoundPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nothingOfTheSynthesizerIsLoadedBeforeTheFirstPlay();
    void noSoundDeviceIsReportedOnceThenSilence();
    void missingSoundfontIsNamed();
    void unreadableSoundfontIsNamed();
    void damagedSoundfontIsNamedInPrintableText();
    void missingLibraryNamesItsPackage();
    void mutedPlayerLoadsNothing();
    void silentSoundServerKeepsNobodyWaiting();
    void silentSoundServerIsGivenUpOnWithinItsLimit();

private:
    QString unavailableReason(SoundPlayer &player);

    QTemporaryDir m_folder;
    QString m_serverSocket;
};

void TestSoundPlayer::initTestCase()
{
    m_serverSocket = pointSoundNowhere(m_folder);
    QVERIFY(!m_serverSocket.isEmpty());
}

void TestSoundPlayer::nothingOfTheSynthesizerIsLoadedBeforeTheFirstPlay()
{
    QVERIFY(!synthesizerLoaded());
    SoundPlayer player;
    player.setMuted(true);
    player.strum(aMajor);
    player.setMuted(false);
    player.stop();
    QTest::qWait(100);
    QVERIFY(!synthesizerLoaded());
    QCOMPARE(player.status(), SoundPlayer::Status::NotLoaded);

    QSignalSpy unavailable(&player, &SoundPlayer::unavailable);
    player.playNote(57);
    QVERIFY(unavailable.wait(loadTimeoutMs));
    QVERIFY(synthesizerLoaded());
}

// Asks for a chord and waits for the player to give up.
QString TestSoundPlayer::unavailableReason(SoundPlayer &player)
{
    QSignalSpy unavailable(&player, &SoundPlayer::unavailable);
    QSignalSpy ready(&player, &SoundPlayer::ready);
    player.strum(aMajor);
    if (!unavailable.wait(loadTimeoutMs) || unavailable.count() != 1 || ready.count() != 0)
        return QStringLiteral("(no unavailable signal)");
    const QString reason = unavailable.first().first().toString();
    if (reason != player.unavailableReason())
        return QStringLiteral("(signal and unavailableReason() differ)");
    return reason;
}

void TestSoundPlayer::noSoundDeviceIsReportedOnceThenSilence()
{
    SoundPlayer player;
    QSignalSpy unavailable(&player, &SoundPlayer::unavailable);
    QSignalSpy ready(&player, &SoundPlayer::ready);

    player.strum(aMajor);
    QCOMPARE(player.status(), SoundPlayer::Status::Loading);
    QVERIFY(unavailable.wait(loadTimeoutMs));
    QCOMPARE(player.status(), SoundPlayer::Status::Unavailable);
    const QString reason = unavailable.first().first().toString();
    QVERIFY2(reason.startsWith(QStringLiteral(
                 "Cannot connect to a sound server or sound device (PulseAudio or ALSA): ")),
        qPrintable(reason));
    // The real causes, as FluidSynth's drivers give them: the refused connection to the
    // server, then no ALSA device.
    QVERIFY2(reason.contains(QStringLiteral("Connection refused")), qPrintable(reason));
    QVERIFY2(reason.contains(QStringLiteral("audio device")), qPrintable(reason));

    // Later plays stay silent and say nothing more.
    player.playNote(57);
    player.strum(aMajor);
    player.playScaleRun({ 48, 50, 52 });
    QTest::qWait(300);
    QCOMPARE(unavailable.count(), 1);
    QCOMPARE(ready.count(), 0);
    QCOMPARE(player.status(), SoundPlayer::Status::Unavailable);
    QCOMPARE(player.unavailableReason(), reason);
}

void TestSoundPlayer::missingSoundfontIsNamed()
{
    SynthSetup setup;
    setup.soundfont = m_folder.filePath(QStringLiteral("absent.sf2")).toStdString();
    SoundPlayer player(setup);
    QCOMPARE(unavailableReason(player),
        QStringLiteral("No soundfont at %1. Install the package timgm6mb-soundfont "
                       "(sudo apt install timgm6mb-soundfont).")
            .arg(QString::fromStdString(setup.soundfont)));
}

void TestSoundPlayer::unreadableSoundfontIsNamed()
{
    const QString path = m_folder.filePath(QStringLiteral("notes.sf2"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("These are not the samples of a guitar.\n");
    file.close();
    SynthSetup setup;
    setup.soundfont = path.toStdString();
    SoundPlayer player(setup);
    QCOMPARE(unavailableReason(player),
        QStringLiteral("Cannot load the soundfont %1 (not a soundfont). Install the package "
                       "timgm6mb-soundfont (sudo apt install timgm6mb-soundfont).")
            .arg(path));
}

void TestSoundPlayer::damagedSoundfontIsNamedInPrintableText()
{
    // A soundfont cut short, as a broken download leaves it: its header is whole, the rest not.
    QFile whole(QString::fromStdString(SynthSetup().soundfont));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QString path = m_folder.filePath(QStringLiteral("cut.sf2"));
    QFile cut(path);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(4096));
    cut.close();
    SynthSetup setup;
    setup.soundfont = path.toStdString();
    SoundPlayer player(setup);
    const QString reason = unavailableReason(player);
    QVERIFY2(reason.startsWith(QStringLiteral("Cannot load the soundfont %1 (").arg(path)),
        qPrintable(reason));
    for (const QChar c : reason)
        QVERIFY2(c.isPrint(),
            qPrintable(QStringLiteral("U+%1 in: %2")
                           .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                           .arg(reason)));
}

void TestSoundPlayer::missingLibraryNamesItsPackage()
{
    SynthSetup setup;
    setup.library = "libfluidsynth-absent.so.3";
    SoundPlayer player(setup);
    const QString reason = unavailableReason(player);
    QVERIFY2(reason.startsWith(
                 QStringLiteral("Cannot load the synthesizer library libfluidsynth-absent.so.3 (")),
        qPrintable(reason));
    QVERIFY2(reason.endsWith(QStringLiteral(
                 "). Install the package libfluidsynth3 (sudo apt install libfluidsynth3).")),
        qPrintable(reason));
}

void TestSoundPlayer::mutedPlayerLoadsNothing()
{
    SoundPlayer player;
    QSignalSpy unavailable(&player, &SoundPlayer::unavailable);
    player.setMuted(true);
    QVERIFY(player.isMuted());
    player.strum(aMajor);
    player.playNote(40);
    QTest::qWait(300);
    QCOMPARE(player.status(), SoundPlayer::Status::NotLoaded);
    QCOMPARE(unavailable.count(), 0);

    player.setMuted(false);
    player.playNote(40);
    QCOMPARE(player.status(), SoundPlayer::Status::Loading);
    QVERIFY(unavailable.wait(loadTimeoutMs));
}

void TestSoundPlayer::silentSoundServerKeepsNobodyWaiting()
{
    auto server = std::make_unique<SilentServer>(m_serverSocket);
    QVERIFY(server->isListening());

    auto player = std::make_unique<SoundPlayer>();
    QSignalSpy unavailable(player.get(), &SoundPlayer::unavailable);
    QSignalSpy ready(player.get(), &SoundPlayer::ready);
    QElapsedTimer clock;
    clock.start();
    player->strum(aMajor);
    player->playNote(57);
    QVERIFY2(clock.elapsed() < promptMs, qPrintable(QString::number(clock.elapsed())));

    // The window goes on meanwhile: its events are handled, and the player is still waiting.
    QTest::qWait(500);
    QCOMPARE(player->status(), SoundPlayer::Status::Loading);
    QCOMPARE(unavailable.count(), 0);
    QCOMPARE(ready.count(), 0);

    // Exit does not wait for the server either.
    clock.restart();
    player.reset();
    QVERIFY2(clock.elapsed() < promptMs, qPrintable(QString::number(clock.elapsed())));

    // Closing the server ends the loader's wait; it cleans up after itself unseen.
    server.reset();
    QTest::qWait(200);
}

void TestSoundPlayer::silentSoundServerIsGivenUpOnWithinItsLimit()
{
    SilentServer server(m_serverSocket);
    QVERIFY(server.isListening());
    SoundPlayer player;
    QSignalSpy unavailable(&player, &SoundPlayer::unavailable);
    QElapsedTimer clock;
    clock.start();
    player.strum(aMajor);
    QVERIFY(unavailable.wait(2 * noAnswerMs));
    QVERIFY2(clock.elapsed() < noAnswerMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(player.status(), SoundPlayer::Status::Unavailable);
    QVERIFY2(player.unavailableReason().startsWith(
                 QStringLiteral("The sound server does not answer (PulseAudio: no answer within 10 "
                                "seconds).")),
        qPrintable(player.unavailableReason()));

    // Later plays try again, unseen, and say nothing more.
    player.playNote(57);
    QTest::qWait(300);
    QCOMPARE(unavailable.count(), 1);
    QCOMPARE(player.status(), SoundPlayer::Status::Unavailable);
}

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
