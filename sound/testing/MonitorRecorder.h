#pragma once

// Records what a PulseAudio sink plays, through parec on its monitor source, into mono samples
// at 44.1 kHz, noting when each piece arrived. For tests and benchmarks with a PrivatePulse.

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>

#include <vector>

class MonitorRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr int sampleRate = 44100;

    // The recorder is handed pieces of about `pieceMs`: small ones tell more closely when a
    // sound came, large ones are safer on a busy machine.
    explicit MonitorRecorder(int pieceMs = 100, QObject *parent = nullptr);
    ~MonitorRecorder() override;

    // Starts recording the monitor of `sink` and waits, at most `timeoutMs`, until samples
    // come. On failure says why in `error`.
    bool start(const QString &sink, int timeoutMs, QString &error);
    // Stops the recorder; what it recorded stays.
    void stop();

    const std::vector<float> &samples() const { return m_samples; }
    // Index of the first sample louder than about -50 dBFS from `from` on; -1 if none yet.
    qsizetype firstSoundingFrom(qsizetype from) const;
    // Waits, at most `timeoutMs`, until a sound at or after sample `from` has been recorded;
    // its index, or -1.
    qsizetype waitForSound(qsizetype from, int timeoutMs);
    // Waits, at most `timeoutMs`, until `count` samples are there.
    bool waitForSamples(qsizetype count, int timeoutMs);
    // Waits, at most `timeoutMs`, until the last `quietMs` recorded were silent.
    bool waitForSilence(int quietMs, int timeoutMs);

    // When sample `index` was played, on the clock() below: its piece's arrival, less the
    // samples that came after it in that piece.
    qint64 playedAtNs(qsizetype index) const;
    const QElapsedTimer &clock() const { return m_clock; }

private:
    void takeSamples();

    struct Arrival
    {
        qsizetype endSample;
        qint64 atNs;
    };

    int m_pieceMs;
    QProcess m_parec;
    QElapsedTimer m_clock;
    QByteArray m_partial;
    std::vector<float> m_samples;
    std::vector<Arrival> m_arrivals;
};
