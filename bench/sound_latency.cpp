// How long a play takes to be heard: from the request to the first sound that reaches the sound
// server's sink, recorded off its monitor. The first play of a run loads the synthesizer (the
// library, the soundfont, the connection to the server); later ones find it ready.
// Run by bench/run through private_pulse.sh, one run per process; prints
//   first <ms>
//   later <ms>        (median of this run's later plays)

#include "MonitorRecorder.h"
#include "SoundPlayer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int laterPlays = 9;
constexpr int waitMs = 10000;
// A4, a single plucked string.
constexpr int note = 69;

// Milliseconds from `askedNs` until the recorder heard a sound after sample `from`; -1 if none.
double heardAfterMs(MonitorRecorder &recorder, qsizetype from, qint64 askedNs)
{
    const qsizetype onset = recorder.waitForSound(from, waitMs);
    if (onset < 0)
        return -1;
    return double(recorder.playedAtNs(onset) - askedNs) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Small pieces, so that each one's arrival tells closely when it was played.
    MonitorRecorder recorder(10);
    QString error;
    if (!recorder.start(waitMs, error) || !recorder.waitForSilence(300, waitMs)) {
        std::fprintf(stderr, "no recording: %s\n", qPrintable(error));
        return 1;
    }

    SoundPlayer player;
    qsizetype from = qsizetype(recorder.samples().size());
    qint64 askedNs = recorder.clock().nsecsElapsed();
    player.playNote(note);
    const double first = heardAfterMs(recorder, from, askedNs);
    if (first < 0) {
        std::fprintf(
            stderr, "the first play was not heard: %s\n", qPrintable(player.unavailableReason()));
        return 1;
    }

    std::vector<double> later;
    for (int i = 0; i < laterPlays; ++i) {
        player.stop();
        if (!recorder.waitForSilence(200, waitMs)) {
            std::fprintf(stderr, "the sound did not stop\n");
            return 1;
        }
        from = qsizetype(recorder.samples().size());
        askedNs = recorder.clock().nsecsElapsed();
        player.playNote(note);
        const double ms = heardAfterMs(recorder, from, askedNs);
        if (ms < 0) {
            std::fprintf(stderr, "play %d was not heard\n", i + 2);
            return 1;
        }
        later.push_back(ms);
    }
    std::sort(later.begin(), later.end());
    std::printf("first %.1f\nlater %.1f\n", first, later[later.size() / 2]);
    return 0;
}
