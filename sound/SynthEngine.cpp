#include "SynthEngine.h"

#include "FluidLog.h"
#include "SoundTexts.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr int channel = 0;
// FluidSynth's own 0.2 is faint beside other programs; a six-string strum still peaks near
// -9 dBFS here.
constexpr double gain = 0.8;
// Sound handed to the server in pieces of about 12 ms: a later play is heard some 16 ms after
// it is asked for. The default, 64 frames, lets the server's buffer run dry and crackle as soon
// as the machine is a little busy. 1024 frames would ride out a busier machine, but a play then
// takes 28 ms or more to be heard.
constexpr int periodFrames = 512;
constexpr short velocity = 100;
constexpr int fromAnySource = -1;
constexpr int toAnyDestination = -1;
constexpr int ofAnyType = -1;

} // namespace

std::unique_ptr<SynthEngine> SynthEngine::create(const SynthSetup &setup, std::string &failure)
{
    std::unique_ptr<SynthEngine> engine(new SynthEngine);
    std::string detail;
    if (!engine->m_api.load(setup.library, detail)) {
        failure = missingLibraryText(setup.library, detail);
        return nullptr;
    }
    captureFluidLog(engine->m_api);
    if (!engine->startSynth(setup, failure) || !engine->startAudio(setup, failure))
        return nullptr;
    return engine;
}

bool SynthEngine::startSynth(const SynthSetup &setup, std::string &failure)
{
    std::error_code noThrow;
    if (!std::filesystem::is_regular_file(setup.soundfont, noThrow)) {
        failure = missingSoundfontText(setup.soundfont);
        return false;
    }
    if (!m_api.fluid_is_soundfont(setup.soundfont.c_str())) {
        failure = unreadableSoundfontText(setup.soundfont, "not a soundfont");
        return false;
    }

    takeFluidErrors();
    m_settings = m_api.new_fluid_settings();
    if (m_settings) {
        m_api.fluid_settings_setnum(m_settings, "synth.sample-rate", sampleRate);
        // Pinning the samples in memory needs a privilege most users lack, and gains nothing.
        m_api.fluid_settings_setint(m_settings, "synth.lock-memory", 0);
        m_api.fluid_settings_setnum(m_settings, "synth.gain", gain);
        m_api.fluid_settings_setint(m_settings, "audio.period-size", periodFrames);
        m_synth = m_api.new_fluid_synth(m_settings);
    }
    if (!m_synth) {
        failure = noSynthesizerText(takeFluidErrors());
        return false;
    }
    if (m_api.fluid_synth_sfload(m_synth, setup.soundfont.c_str(), 1) == FLUID_FAILED) {
        failure = unreadableSoundfontText(setup.soundfont, takeFluidErrors());
        return false;
    }
    m_api.fluid_synth_program_change(m_synth, channel, guitarProgram);

    // No system timer: the sequencer runs on the samples the synthesizer renders.
    m_sequencer = m_api.new_fluid_sequencer2(0);
    if (m_sequencer)
        m_synthClient = m_api.fluid_sequencer_register_fluidsynth(m_sequencer, m_synth);
    if (m_synthClient == FLUID_FAILED) {
        failure = noSynthesizerText(takeFluidErrors());
        return false;
    }
    return true;
}

bool SynthEngine::startAudio(const SynthSetup &setup, std::string &failure)
{
    if (setup.audioDrivers.empty())
        return true;
    takeFluidErrors();
    for (const std::string &name : setup.audioDrivers) {
        m_api.fluid_settings_setstr(m_settings, "audio.driver", name.c_str());
        m_driver = m_api.new_fluid_audio_driver(m_settings, m_synth);
        if (m_driver)
            return true;
    }
    failure = noAudioOutputText(takeFluidErrors());
    return false;
}

SynthEngine::~SynthEngine()
{
    // The audio thread first, so that nothing renders while the rest goes.
    if (m_driver)
        m_api.delete_fluid_audio_driver(m_driver);
    if (m_sequencer)
        m_api.delete_fluid_sequencer(m_sequencer);
    if (m_synth)
        m_api.delete_fluid_synth(m_synth);
    if (m_settings)
        m_api.delete_fluid_settings(m_settings);
}

void SynthEngine::play(const std::vector<int> &notes, int spacingMs, int ringMs)
{
    stop();
    fluid_event_t *event = m_api.new_fluid_event();
    if (!event)
        return;
    m_api.fluid_event_set_source(event, fromAnySource);
    m_api.fluid_event_set_dest(event, m_synthClient);
    const unsigned int now = m_api.fluid_sequencer_get_tick(m_sequencer);
    unsigned int at = now;
    for (const int note : notes) {
        m_api.fluid_event_note(
            event, channel, static_cast<short>(note), velocity, static_cast<unsigned int>(ringMs));
        m_api.fluid_sequencer_send_at(m_sequencer, event, at, 1);
        at += static_cast<unsigned int>(spacingMs);
    }
    m_api.delete_fluid_event(event);
}

void SynthEngine::stop()
{
    m_api.fluid_sequencer_remove_events(m_sequencer, fromAnySource, toAnyDestination, ofAnyType);
    m_api.fluid_synth_all_notes_off(m_synth, channel);
}

std::vector<float> SynthEngine::render(int frames)
{
    if (m_driver || frames <= 0)
        return {};
    std::vector<float> left(static_cast<std::size_t>(frames));
    std::vector<float> right(left.size());
    m_api.fluid_synth_write_float(m_synth, frames, left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = (left[i] + right[i]) / 2;
    return left;
}
