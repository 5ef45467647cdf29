#pragma once

// Plays notes on a guitar sound for the window, never keeping it waiting. The synthesizer is
// set up on first use by a loader thread of its own, since connecting to the sound server can
// take long or hang; plays asked for meanwhile wait for it, and only the latest one sounds.
// Every call returns at once; the notes then run on the synthesizer's clock and audio thread.
// Use it from the user-interface thread only.

#include "SynthSetup.h"

#include <QObject>
#include <QString>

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
        Loading,
        Ready,
        Unavailable
    };

    // Strummed strings follow each other by this much, scale notes at about four a second.
    static constexpr int strumSpacingMs = 40;
    static constexpr int strumRingMs = 2500;
    static constexpr int scaleSpacingMs = 250;
    static constexpr int scaleRingMs = 300;
    static constexpr int noteRingMs = 1500;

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
    // Why there is no sound, once unavailable() has been sent; empty before.
    QString unavailableReason() const { return m_unavailableReason; }

Q_SIGNALS:
    void ready();
    // Sent once, when setting up the sound failed; the player stays silent from then on.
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

    SynthSetup m_setup;
    Status m_status = Status::NotLoaded;
    bool m_muted = false;
    QString m_unavailableReason;
    std::optional<Play> m_pending;
    std::shared_ptr<SoundLoad> m_load;
    std::unique_ptr<SynthEngine> m_engine;
};
