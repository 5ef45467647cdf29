// Sound as a listener gets it, through a private PulseAudio server's null sink recorded off its
// monitor. Run by bench/run, which keeps cores busy around some runs:
//   sound_bench latency [BUFFER_MS [REALTIME]]   a fresh player: its first play, then later
//                                                  plays
//       first <ms>                      request to first sound, loading and connecting included
//       later <ms>                      median of the later plays, the stream open
//   sound_bench dropouts [BUFFER_MS [REALTIME]]  Play Scale (C major) and an A major strum,
//                                                  three of each
//       scale <dropouts> <seconds>      silences of 2 ms or more between first and last sound,
//       strum <dropouts> <seconds>      and the seconds of sound they were counted in
//       later <ms>                      as above, under the same load
//   sound_bench rest                   CPU seconds at rest, 30 s before any play and 30 s after
//       before <program> <server>       one (from when its chord has rung out)
//       after <program> <server>
// BUFFER_MS (0: the program's own) replaces the player's buffering, to find where sound starts
// to break up; REALTIME its real-time priority (0: none, as for a user without the right to it).

#include "ChordNotes.h"
#include "PitchCheck.h"
#include "ProcessCpu.h"
#include "PulseFixture.h"
#include "ScaleRun.h"
#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

constexpr int laterPlays = 9;
constexpr int takesOfEach = 3;
constexpr int restMs = 30000;
constexpr int waitMs = PulseFixture::waitMs;
// A4, a single plucked string.
constexpr int note = 69;
constexpr int C = 3, A = 0, major = 0, majorScale = 0;
constexpr int lowE = 40;

int realtimePriority = -1;

SynthSetup setupWith(int bufferMs)
{
    SynthSetup setup;
    if (bufferMs > 0)
        setup.bufferMs = bufferMs;
    if (realtimePriority >= 0)
        setup.realtimePriority = realtimePriority;
    return setup;
}

// Milliseconds from `askedNs` until the recorder heard a sound after sample `from`; -1 if none.
double heardAfterMs(MonitorRecorder &recorder, qsizetype from, qint64 askedNs)
{
    const qsizetype onset = recorder.waitForSound(from, waitMs);
    if (onset < 0)
        return -1;
    return double(recorder.playedAtNs(onset) - askedNs) / 1e6;
}

// One play's time to the ear, once the sink is quiet.
double timedPlay(MonitorRecorder &recorder, SoundPlayer &player)
{
    player.stop();
    if (!recorder.waitForSilence(200, waitMs))
        return -1;
    const qsizetype from = qsizetype(recorder.samples().size());
    const qint64 askedNs = recorder.clock().nsecsElapsed();
    player.playNote(note);
    return heardAfterMs(recorder, from, askedNs);
}

double medianOfLaterPlays(MonitorRecorder &recorder, SoundPlayer &player)
{
    std::vector<double> later;
    for (int i = 0; i < laterPlays; ++i) {
        const double ms = timedPlay(recorder, player);
        if (ms < 0)
            return -1;
        later.push_back(ms);
    }
    std::sort(later.begin(), later.end());
    return later[later.size() / 2];
}

int latency(PulseFixture &pulse, int bufferMs)
{
    MonitorRecorder &recorder = pulse.recorder();
    SoundPlayer player(setupWith(bufferMs));
    const double first = timedPlay(recorder, player);
    const double later = first < 0 ? -1 : medianOfLaterPlays(recorder, player);
    if (later < 0) {
        std::fprintf(stderr, "a play was not heard: %s\n", qPrintable(player.unavailableReason()));
        return 1;
    }
    std::printf("first %.1f\nlater %.1f\n", first, later);
    return 0;
}

struct Count
{
    std::size_t dropouts = 0;
    double seconds = 0;
};

// Plays and records until the sound has died away; adds its dropouts and length to `count`.
bool countTake(MonitorRecorder &recorder, const std::function<void()> &play, Count &count)
{
    if (!recorder.waitForSilence(300, waitMs))
        return false;
    const qsizetype from = qsizetype(recorder.samples().size());
    play();
    if (recorder.waitForSound(from, waitMs) < 0 || !recorder.waitForSilence(300, 3 * waitMs))
        return false;
    const auto heard = std::span(recorder.samples()).subspan(from);
    const qsizetype first = firstSoundingSample(heard);
    qsizetype last = qsizetype(heard.size()) - framesIn(300);
    count.dropouts += dropouts(heard, PulseFixture::rate).size();
    count.seconds += double(last - first) / PulseFixture::rate;
    return true;
}

int dropoutCounts(PulseFixture &pulse, int bufferMs)
{
    MonitorRecorder &recorder = pulse.recorder();
    SoundPlayer player(setupWith(bufferMs));
    // The first play sets the player up; only plays with the stream open are counted.
    if (timedPlay(recorder, player) < 0) {
        std::fprintf(stderr, "nothing was heard: %s\n", qPrintable(player.unavailableReason()));
        return 1;
    }
    const auto scale = scaleRunMidi(majorScale, C, lowE);
    const auto chord = chordPositionMidi(A, major, 0);
    Count scaleCount, strumCount;
    for (int i = 0; i < takesOfEach; ++i) {
        if (!countTake(
                recorder, [&] { player.playScaleRun(scale); }, scaleCount)
            || !countTake(
                recorder, [&] { player.strum(chord); }, strumCount)) {
            std::fprintf(stderr, "a take was not heard whole\n");
            return 1;
        }
    }
    const double later = medianOfLaterPlays(recorder, player);
    std::printf("scale %zu %.2f\nstrum %zu %.2f\nlater %.1f\n", scaleCount.dropouts,
        scaleCount.seconds, strumCount.dropouts, strumCount.seconds, later);
    return 0;
}

// CPU seconds of this program and of the server over `ms`, the event loop running.
std::pair<double, double> cpuOver(qint64 serverPid, int ms)
{
    const double program = cpuSeconds(getpid());
    const double server = cpuSeconds(serverPid);
    // Resting as the program does, in its event loop: nothing to do until the time is up.
    QEventLoop rest;
    QTimer::singleShot(ms, &rest, &QEventLoop::quit);
    rest.exec();
    return { cpuSeconds(getpid()) - program, cpuSeconds(serverPid) - server };
}

int rest(PulseFixture &pulse)
{
    MonitorRecorder &recorder = pulse.recorder();
    SoundPlayer player;
    if (!recorder.waitForSilence(300, waitMs))
        return 1;
    // Nothing records while resting: a recorder keeps the server's sink busy.
    pulse.stopRecording();
    const auto before = cpuOver(pulse.server().pid(), restMs);
    player.strum(chordPositionMidi(A, major, 0));
    // At rest from when the chord has rung out.
    QTest::qWait(SoundPlayer::strumRingMs + SoundPlayer::releaseMs);
    const auto after = cpuOver(pulse.server().pid(), restMs);
    if (player.status() != SoundPlayer::Status::Ready || player.isOutputOpen()) {
        std::fprintf(stderr, "the play was not made, or the stream was kept\n");
        return 1;
    }
    std::printf("before %.2f %.2f\nafter %.2f %.2f\n", before.first, before.second, after.first,
        after.second);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    const int bufferMs = arguments.value(2).toInt();
    // -1: the program's own.
    realtimePriority = arguments.value(3, QStringLiteral("-1")).toInt();
    PulseFixture pulse;
    QString error;
    // Small pieces, so that each one's arrival tells closely when it was played.
    if (!pulse.startServer(error) || !pulse.startRecording(error, 10)) {
        std::fprintf(stderr, "no recording: %s\n", qPrintable(error));
        return 1;
    }
    if (mode == QLatin1String("latency"))
        return latency(pulse, bufferMs);
    if (mode == QLatin1String("dropouts"))
        return dropoutCounts(pulse, bufferMs);
    if (mode == QLatin1String("rest"))
        return rest(pulse);
    std::fprintf(stderr, "usage: sound_bench latency|dropouts [BUFFER_MS [REALTIME]] | rest\n");
    return 2;
}
