/*
 * Brings the private server up from whatever state it was left in, records its sink, and cuts
 * takes: wait for 300 ms of silence, run the play, look for its first sound from where the quiet
 * ended, wait for the requested length, and fail the take on any dropout. The free functions
 * convert milliseconds to frames at the recorder's rate and report energies and dropouts over a
 * take.
 */
#include "PulseFixture.h"

#include "PitchCheck.h"

#include <QStringList>

bool PulseFixture::startServer(QString &error)
{
    // playbackStreams serves only as a probe: its `ok` says whether pactl got an answer.
    bool running = false;
    m_server.playbackStreams(running);
    if (running)
        return true;
    // Stopped, it is woken; killed or never started, it is started.
    if (m_server.resume()) {
        m_server.playbackStreams(running);
        if (running)
            return true;
        m_server.kill();
    }
    return m_server.start(error);
}

bool PulseFixture::startRecording(QString &error, int pieceMs)
{
    m_recorder = std::make_unique<MonitorRecorder>(pieceMs);
    return m_recorder->start(m_server.sink(), waitMs, error);
}

qsizetype PulseFixture::quietNow()
{
    // Needs startRecording first, since m_recorder is dereferenced.
    if (!m_recorder->waitForSilence(300, waitMs))
        return -1;
    return qsizetype(m_recorder->samples().size());
}

std::vector<float> PulseFixture::take(const std::function<void()> &play, int ms, QString &failure)
{
    const qsizetype from = quietNow();
    if (from < 0) {
        failure = QStringLiteral("the server did not fall quiet");
        return {};
    }
    play();
    // The search starts where the quiet ended, so sound recorded before that point is never taken
    // as the onset.
    const qsizetype onset = m_recorder->waitForSound(from, waitMs);
    const qsizetype length = framesIn(ms);
    // With ms 1000, 44100 frames from the onset must be recorded within waitMs.
    if (onset < 0 || !m_recorder->waitForSamples(onset + length, waitMs)) {
        failure = QStringLiteral("nothing was heard");
        return {};
    }
    const auto heard = std::span(m_recorder->samples()).subspan(onset, length);
    failure = dropoutReport(heard);
    if (!failure.isEmpty())
        return {};
    return { heard.begin(), heard.end() };
}

qsizetype framesIn(int ms)
{
    return qsizetype(PulseFixture::rate) * ms / 1000;
}

std::vector<double> energiesBetween(std::span<const float> heard, int fromMs, int toMs)
{
    return noteEnergies(
        heard.subspan(framesIn(fromMs), framesIn(toMs - fromMs)), PulseFixture::rate);
}

QString dropoutReport(std::span<const float> heard)
{
    QStringList gaps;
    for (const Dropout &gap : dropouts(heard, PulseFixture::rate)) {
        gaps << QStringLiteral("%1 ms at %2 ms")
                    .arg(double(gap.length) * 1000 / PulseFixture::rate, 0, 'f', 1)
                    .arg(gap.at * 1000 / PulseFixture::rate);
    }
    if (gaps.isEmpty())
        return {};
    return QStringLiteral("the sound broke up: %1 silence(s) (%2)")
        .arg(gaps.size())
        .arg(gaps.join(QStringLiteral(", ")));
}
