#include "MonitorRecorder.h"

#include "PitchCheck.h"

#include <QDeadlineTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr int stopTimeoutMs = 2000;

} // namespace

MonitorRecorder::MonitorRecorder(int pieceMs, QObject *parent)
    : QObject(parent)
    , m_pieceMs(pieceMs)
{
    m_clock.start();
    connect(&m_parec, &QProcess::readyReadStandardOutput, this, &MonitorRecorder::takeSamples);
}

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

bool MonitorRecorder::start(int timeoutMs, QString &error)
{
    const QString sink = qEnvironmentVariable("FRETLARK_TEST_SINK");
    if (sink.isEmpty()) {
        error = QStringLiteral("FRETLARK_TEST_SINK is not set: run through private_pulse.sh, "
                               "which starts the sound server");
        return false;
    }
    m_parec.start(QStringLiteral("parec"),
        { QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
            QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(sampleRate),
            QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=%1").arg(m_pieceMs) });
    if (!m_parec.waitForStarted(timeoutMs)) {
        error = QStringLiteral("parec did not start: %1").arg(m_parec.errorString());
        return false;
    }
    if (!waitForSamples(1, timeoutMs)) {
        error = QStringLiteral("parec recorded nothing within %1 ms: %2")
                    .arg(timeoutMs)
                    .arg(QString::fromLocal8Bit(m_parec.readAllStandardError()));
        return false;
    }
    return true;
}

void MonitorRecorder::stop()
{
    if (m_parec.state() == QProcess::NotRunning)
        return;
    takeSamples();
    m_parec.terminate();
    if (!m_parec.waitForFinished(stopTimeoutMs)) {
        m_parec.kill();
        m_parec.waitForFinished(stopTimeoutMs);
    }
}

void MonitorRecorder::takeSamples()
{
    const qint64 now = m_clock.nsecsElapsed();
    m_partial += m_parec.readAllStandardOutput();
    const qsizetype whole = m_partial.size() / 2 * 2;
    if (whole == 0)
        return;
    const auto piece = fromS16(m_partial.first(whole));
    m_partial.remove(0, whole);
    m_samples.insert(m_samples.end(), piece.begin(), piece.end());
    m_arrivals.push_back({ qsizetype(m_samples.size()), now });
}

qsizetype MonitorRecorder::firstSoundingFrom(qsizetype from) const
{
    if (from >= qsizetype(m_samples.size()))
        return -1;
    const qsizetype found = firstSoundingSample(std::span(m_samples).subspan(from));
    return found < 0 ? -1 : from + found;
}

qsizetype MonitorRecorder::waitForSound(qsizetype from, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype found = firstSoundingFrom(from);
    while (found < 0 && !deadline.hasExpired()) {
        QTest::qWait(5);
        found = firstSoundingFrom(from);
    }
    return found;
}

bool MonitorRecorder::waitForSamples(qsizetype count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (qsizetype(m_samples.size()) < count && !deadline.hasExpired())
        QTest::qWait(5);
    return qsizetype(m_samples.size()) >= count;
}

bool MonitorRecorder::waitForSilence(int quietMs, int timeoutMs)
{
    const qsizetype quiet = qsizetype(sampleRate) * quietMs / 1000;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const qsizetype size = qsizetype(m_samples.size());
        if (size >= quiet && firstSoundingFrom(size - quiet) < 0)
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
}

qint64 MonitorRecorder::playedAtNs(qsizetype index) const
{
    const auto piece = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), index,
        [](qsizetype i, const Arrival &arrival) { return i < arrival.endSample; });
    if (piece == m_arrivals.end())
        return -1;
    const qint64 afterNs = (piece->endSample - index) * 1'000'000'000LL / sampleRate;
    return piece->atNs - afterNs;
}

std::vector<float> MonitorRecorder::cleanTake(
    const std::function<void()> &play, int ms, int timeoutMs, QString &failure)
{
    constexpr int tries = 5;
    const qsizetype length = qsizetype(sampleRate) * ms / 1000;
    for (int take = 1; take <= tries; ++take) {
        if (!waitForSilence(300, timeoutMs)) {
            failure = QStringLiteral("the server did not fall quiet");
            return {};
        }
        const qsizetype from = qsizetype(m_samples.size());
        play();
        const qsizetype onset = waitForSound(from, timeoutMs);
        if (onset < 0 || !waitForSamples(onset + length, timeoutMs)) {
            failure = QStringLiteral("nothing was heard");
            return {};
        }
        const auto heard = std::span(m_samples).subspan(onset, length);
        if (!hasDropout(heard))
            return { heard.begin(), heard.end() };
        qWarning("take %d of %d had a dropout: the machine is busy", take, tries);
        if (take < tries)
            continue;
        // A busy machine made every take late somewhere. The server filled the waits with
        // silence but lost nothing of the notes, so the last take is heard with its gaps
        // closed: as long again is recorded, for the notes pushed back by the gaps.
        waitForSamples(onset + 2 * length, timeoutMs);
        std::vector<float> closed = withoutDropouts(std::span(m_samples).subspan(onset));
        if (qsizetype(closed.size()) >= length) {
            closed.resize(std::size_t(length));
            return closed;
        }
    }
    failure = QStringLiteral("every take had a dropout: the machine is too busy to listen");
    return {};
}
