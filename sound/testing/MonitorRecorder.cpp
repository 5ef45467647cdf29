/*
 * Runs parec on a sink's monitor and turns its raw 16-bit output into float samples as Qt delivers
 * it, stamping each batch with the nanoseconds of the recorder's own clock at its arrival. The
 * waits poll with QTest::qWait, which runs the event loop, so samples grow only while a wait or
 * other event processing runs; takeSamples is reached through readyReadStandardOutput and once
 * more in stop. playedAtNs places a sample in time by counting back from the end of the batch that
 * held it.
 */
#include "MonitorRecorder.h"

#include "PitchCheck.h"

#include <QDeadlineTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// How long stop waits for parec to end after terminate, and again after kill.
constexpr int stopTimeoutMs = 2000;

} // namespace

MonitorRecorder::MonitorRecorder(int pieceMs, QObject *parent)
    : QObject(parent)
    , m_pieceMs(pieceMs)
{
    // The clock starts with the object, so every arrival stamp and playedAtNs counts from
    // construction.
    m_clock.start();
    connect(&m_parec, &QProcess::readyReadStandardOutput, this, &MonitorRecorder::takeSamples);
}

MonitorRecorder::~MonitorRecorder()
{
    stop();
}

bool MonitorRecorder::start(const QString &sink, int timeoutMs, QString &error)
{
    // Mono raw s16le at sampleRate, so fromS16 reads each two bytes as one sample; latency-msec
    // asks for pieces of about m_pieceMs.
    m_parec.start(QStringLiteral("parec"),
        { QStringLiteral("--device=%1.monitor").arg(sink), QStringLiteral("--raw"),
            QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(sampleRate),
            QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=%1").arg(m_pieceMs) });
    if (!m_parec.waitForStarted(timeoutMs)) {
        error = QStringLiteral("parec did not start: %1").arg(m_parec.errorString());
        return false;
    }
    // One sample proves the monitor delivers, not only that the process started; if none comes,
    // parec's stderr goes into the error.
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
    // Reads what is still buffered before terminating, so everything recorded up to now stays in
    // m_samples.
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
    // An odd byte count leaves the last byte in m_partial for the next read: 7 bytes give 3
    // samples and keep 1.
    const qsizetype whole = m_partial.size() / 2 * 2;
    if (whole == 0)
        return;
    const auto piece = fromS16(m_partial.first(whole));
    m_partial.remove(0, whole);
    m_samples.insert(m_samples.end(), piece.begin(), piece.end());
    // endSample is the sample count after this batch, an exclusive end, which playedAtNs relies
    // on.
    m_arrivals.push_back({ qsizetype(m_samples.size()), now });
}

qsizetype MonitorRecorder::firstSoundingFrom(qsizetype from) const
{
    if (from >= qsizetype(m_samples.size()))
        return -1;
    const qsizetype found = firstSoundingSample(std::span(m_samples).subspan(from));
    // found is counted from the start of the subspan; adding `from` maps it back into m_samples.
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
    // 300 ms gives 13230 samples; while fewer than that are recorded, the sound never counts as
    // silent.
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
    // upper_bound finds the first batch whose endSample is past `index`, the batch that held it;
    // an index at or past the last endSample gives -1.
    const auto piece = std::upper_bound(m_arrivals.begin(), m_arrivals.end(), index,
        [](qsizetype i, const Arrival &arrival) { return i < arrival.endSample; });
    if (piece == m_arrivals.end())
        return -1;
    // With endSample 4410 and index 4000, 410 samples came after it, about 9.3 ms, taken off the
    // batch's arrival.
    const qint64 afterNs = (piece->endSample - index) * 1'000'000'000LL / sampleRate;
    return piece->atNs - afterNs;
}
