#pragma once

// What a test that listens needs, shared by every such test: a private PulseAudio server for
// the whole test binary (started in initTestCase), a recorder of its null sink for each test
// function, and takes of what a play sounds. A take with a dropout fails: a torn sound is the
// program's fault, not the machine's.

#include "MonitorRecorder.h"
#include "PrivatePulse.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class PulseFixture
{
public:
    static constexpr int rate = MonitorRecorder::sampleRate;
    // Long enough for any step on a busy machine.
    static constexpr int waitMs = 10000;

    // The server, started (again, if it was killed) and resumed (if it was stopped).
    bool startServer(QString &error);
    // A new recorder, handed pieces of about `pieceMs`; the one before goes.
    bool startRecording(QString &error, int pieceMs = 100);
    void stopRecording() { m_recorder.reset(); }

    PrivatePulse &server() { return m_server; }
    MonitorRecorder &recorder() { return *m_recorder; }

    // Waits until quiet, runs `play`, and returns `ms` of what was heard from its first sound
    // on. Empty, with why in `failure`, when nothing was heard or the sound had a dropout.
    std::vector<float> take(const std::function<void()> &play, int ms, QString &failure);
    // Waits until quiet and returns where the next sound will be looked for; -1 if it did not
    // fall quiet.
    qsizetype quietNow();

private:
    PrivatePulse m_server;
    std::unique_ptr<MonitorRecorder> m_recorder;
};

qsizetype framesIn(int ms);
// The energy of every note over `heard` from `fromMs` to `toMs`.
std::vector<double> energiesBetween(std::span<const float> heard, int fromMs, int toMs);
// The dropouts of `heard` as a text for a failure's report, empty when there are none.
QString dropoutReport(std::span<const float> heard);
