#pragma once

// Plays notes on a guitar sound for the window, never keeping it waiting. The synthesizer is
// set up on first use, and the sound output opened, by a loader thread of its own, since the
// sound server can be slow to answer or never answer; plays asked for meanwhile wait for it,
// and only the latest one sounds. Once nothing has sounded for a while the output is let go,
// and opened again by the next play; a sound server that went away is tried again at each
// play, and sound comes back with it. Every call returns at once; the notes then run on the
// synthesizer's clock and audio thread. Use it from the user-interface thread only.

#include "SynthSetup.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class SynthEngine;
struct SoundLoad;

class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    enum class Status
    {
        NotLoaded,
        // Setting up, or opening the output again: the play asked for waits.
        Loading,
        Ready,
        // No sound now. Where the cause can pass (a sound server gone or not answering), each
        // play tries again in the background, and the status stays Unavailable until it works.
        Unavailable
    };

    // Strummed strings follow each other by this much, scale notes at about four a second.
    static constexpr int strumSpacingMs = 40;
    static constexpr int strumRingMs = 2500;
    static constexpr int scaleSpacingMs = 250;
    static constexpr int scaleRingMs = 300;
    static constexpr int noteRingMs = 1500;
    // After a play has rung out (its last note's ring time and its release), this much silence
    // lets the output go.
    static constexpr int releaseMs = 1000;
    static constexpr int idleMs = 5000;

    explicit SoundPlayer(QObject *parent = nullptr);
    explicit SoundPlayer(SynthSetup setup, QObject *parent = nullptr);
    ~SoundPlayer() override;

    void playNote(int midi);
    // From the first note to the last, as a chord is strummed from the low E string.
    void strum(const std::vector<int> &notes);
    void playScaleRun(const std::vector<int> &notes);
    // A new play ends the notes of the one before. Nothing to play, or muted: nothing happens.
    void playNotes(const std::vector<int> &notes, int spacingMs, int ringMs);
    void stop();

    // While muted nothing sounds; muting ends what sounds.
    void setMuted(bool muted);
    bool isMuted() const { return m_muted; }

    Status status() const { return m_status; }
    // Whether a sound output is open now: it is let go after idleMs of silence, and lost when
    // the sound server goes away.
    bool isOutputOpen() const;
    // Why there is no sound, once unavailable() has been sent; empty before.
    QString unavailableReason() const { return m_unavailableReason; }

Q_SIGNALS:
    // Sent each time sound becomes available: first set up, or back after being unavailable.
    void ready();
    // Sent when sound becomes unavailable: setting it up failed, or the sound server went
    // away and could not be reached again.
    void unavailable(const QString &reason);

private:
    struct Play
    {
        std::vector<int> notes;
        int spacingMs;
        int ringMs;
    };

    void startLoading();
    void finishLoading();
    void playNow(const Play &play);
    void letOutputGo();

    SynthSetup m_setup;
    Status m_status = Status::NotLoaded;
    bool m_muted = false;
    // Setting up failed for good: no library, soundfont or synthesizer.
    bool m_failedForGood = false;
    QString m_unavailableReason;
    std::optional<Play> m_pending;
    std::shared_ptr<SoundLoad> m_load;
    std::shared_ptr<SynthEngine> m_engine;
    QTimer m_idle;
};
