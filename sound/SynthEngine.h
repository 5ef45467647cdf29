#pragma once

// A FluidSynth synthesizer with a General MIDI soundfont, playing the steel-string guitar, and
// its sequencer: notes are scheduled on the synthesizer's own clock, so once a play is handed
// over no code of the program runs until the next one. The sound output is opened and closed
// apart from the synthesizer: it is let go while nothing sounds, and opened anew when the
// sound server has gone away.

#include "FluidSynthApi.h"
#include "SoundOutput.h"
#include "SynthSetup.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SynthEngine
{
public:
    static constexpr int sampleRate = 44100;
    // General MIDI program 26 counted from 1: acoustic guitar (steel).
    static constexpr int guitarProgram = 25;
    // A sound server that takes the connection and says nothing for this long is given up on.
    static constexpr std::chrono::seconds answerLimit { 10 };

    // Loads the library and the soundfont. Slow: never call it on the user-interface thread.
    // Null on failure, with `failure` saying what is missing and how to get it.
    static std::unique_ptr<SynthEngine> create(const SynthSetup &setup, std::string &failure);
    ~SynthEngine();

    SynthEngine(const SynthEngine &) = delete;
    SynthEngine &operator=(const SynthEngine &) = delete;

    // Opens the first output of `setup.audioDrivers` that works, waiting at most answerLimit
    // on a sound server and less if `cancelled` turns true. Waits on the sound server: never
    // call it on the user-interface thread. Null on failure, with `failure` saying why.
    std::unique_ptr<SoundOutput> openOutput(const SynthSetup &setup,
        const std::function<bool()> &cancelled, std::string &failure) const;
    // The output the synthesizer plays to from now on; null closes the one it had.
    void setOutput(std::unique_ptr<SoundOutput> output);
    bool hasAudioOutput() const { return m_output != nullptr; }
    bool outputLost() const { return m_output && m_output->isLost(); }

    // Ends the notes of the play before, then starts `notes` one after another, `spacingMs`
    // apart, each sounding for `ringMs`. Heard at once: the sound the output holds in hand
    // (SynthSetup::bufferMs) is dropped.
    void play(const std::vector<int> &notes, int spacingMs, int ringMs);
    // Drops the notes still to come and releases those sounding.
    void stop();

    // Offline engines only (no output): the next `frames` frames, both channels mixed.
    std::vector<float> render(int frames);

private:
    SynthEngine() = default;
    bool startSynth(const SynthSetup &setup, std::string &failure);
    // Runs `change` so that it is heard at once, not after the sound the output holds.
    void startAfresh(const std::function<void()> &change);
    void endNotes();
    void scheduleNotes(const std::vector<int> &notes, int spacingMs, int ringMs);

    FluidSynthApi m_api;
    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    fluid_sequencer_t *m_sequencer = nullptr;
    fluid_seq_id_t m_synthClient = -1;
    std::unique_ptr<SoundOutput> m_output;
    // An output that did not close in time may still render: the synthesizer then stays.
    bool m_outputStuck = false;
};
