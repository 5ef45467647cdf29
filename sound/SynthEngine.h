#pragma once

// A FluidSynth synthesizer with a General MIDI soundfont, playing the steel-string guitar, and
// its sequencer: notes are scheduled on the synthesizer's own clock, so once a play is handed
// over no code of the program runs until the next one.

#include "FluidSynthApi.h"
#include "SynthSetup.h"

#include <memory>
#include <string>
#include <vector>

class SynthEngine
{
public:
    static constexpr int sampleRate = 44100;
    // General MIDI program 26 counted from 1: acoustic guitar (steel).
    static constexpr int guitarProgram = 25;

    // Loads the library and the soundfont and connects to the sound output. Slow, and it waits
    // on the sound server: never call it on the user-interface thread. Null on failure, with
    // `failure` saying what is missing and how to get it.
    static std::unique_ptr<SynthEngine> create(const SynthSetup &setup, std::string &failure);
    ~SynthEngine();

    SynthEngine(const SynthEngine &) = delete;
    SynthEngine &operator=(const SynthEngine &) = delete;

    // Ends the notes of the play before, then starts `notes` one after another, `spacingMs`
    // apart, each sounding for `ringMs`.
    void play(const std::vector<int> &notes, int spacingMs, int ringMs);
    // Drops the notes still to come and releases those sounding.
    void stop();

    // Offline engines only (no audio driver): the next `frames` frames, both channels mixed.
    std::vector<float> render(int frames);

    bool hasAudioOutput() const { return m_driver != nullptr; }

private:
    SynthEngine() = default;
    bool startSynth(const SynthSetup &setup, std::string &failure);
    bool startAudio(const SynthSetup &setup, std::string &failure);

    FluidSynthApi m_api;
    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    fluid_sequencer_t *m_sequencer = nullptr;
    fluid_seq_id_t m_synthClient = -1;
    fluid_audio_driver_t *m_driver = nullptr;
};
