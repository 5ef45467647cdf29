#include "SynthEngine.h"

#include "FluidLog.h"
#include "PulseOutput.h"
#include "SoundTexts.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

constexpr int channel = 0;
// FluidSynth's own 0.2 is faint beside other programs; a six-string strum still peaks near
// -9 dBFS here.
constexpr double gain = 0.8;
// FluidSynth's own drivers cannot drop what they hold when a new play starts: they hold less.
constexpr int driverBufferMs = 200;
constexpr short velocity = 100;
constexpr int fromAnySource = -1;
constexpr int toAnyDestination = -1;
constexpr int ofAnyType = -1;
// Closing an output or the synthesizer is let take this long before it is left to finish
// on its own.
constexpr auto closeLimit = std::chrono::milliseconds(300);

// Runs `work` on a thread of its own and waits for it at most `limit`; false if it ran over.
// (A mutex and a condition rather than std::future, whose std::call_once would make the
// program link the dynamic loader by name.)
bool finishWithin(std::chrono::milliseconds limit, std::function<void()> work)
{
    struct Done
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool done = false;
    };
    auto done = std::make_shared<Done>();
    std::thread([work = std::move(work), done] {
        work();
        const std::lock_guard lock(done->mutex);
        done->done = true;
        done->changed.notify_all();
    }).detach();
    std::unique_lock lock(done->mutex);
    return done->changed.wait_for(lock, limit, [&done] { return done->done; });
}

const PulseApi *pulseApi(const std::string &library, std::string &error)
{
    static std::string loadError;
    static const PulseApi *const loaded = [&library]() -> const PulseApi * {
        static PulseApi api;
        return api.load(library, loadError) ? &api : nullptr;
    }();
    error = loadError;
    return loaded;
}

// One of FluidSynth's own audio drivers, rendering on a thread of its own.
class FluidDriverOutput final : public SoundOutput
{
public:
    FluidDriverOutput(const FluidSynthApi &api, fluid_audio_driver_t *driver)
        : m_api(api)
        , m_driver(driver)
    { }
    ~FluidDriverOutput() override { m_api.delete_fluid_audio_driver(m_driver); }
    bool isLost() const override { return false; }

private:
    const FluidSynthApi &m_api;
    fluid_audio_driver_t *m_driver;
};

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
    if (!engine->startSynth(setup, failure))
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
        // For FluidSynth's own drivers: pieces of the requested size, as many as make up their
        // buffer.
        const int periodFrames = sampleRate * setup.requestMs / 1000;
        m_api.fluid_settings_setint(m_settings, "audio.period-size", periodFrames);
        m_api.fluid_settings_setint(
            m_settings, "audio.periods", std::max(2, driverBufferMs / setup.requestMs));
        m_api.fluid_settings_setint(m_settings, "audio.realtime-prio", setup.realtimePriority);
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

std::unique_ptr<SoundOutput> SynthEngine::openOutput(
    const SynthSetup &setup, const std::function<bool()> &cancelled, std::string &failure) const
{
    std::vector<std::string> errors;
    for (const std::string &name : setup.audioDrivers) {
        if (cancelled())
            return nullptr;
        if (name == "pulseaudio") {
            std::string error;
            const PulseApi *api = pulseApi(setup.pulseLibrary, error);
            if (!api) {
                errors.push_back(error);
                continue;
            }
            const FluidSynthApi &fluid = m_api;
            fluid_synth_t *synth = m_synth;
            auto render = [&fluid, synth](float *samples, int frames) {
                fluid.fluid_synth_write_float(synth, frames, samples, 0, 2, samples, 1, 2);
            };
            const PulseOutput::Settings settings { sampleRate, setup.bufferMs, setup.requestMs,
                setup.realtimePriority };
            PulseOutput::Failure why = PulseOutput::Failure::None;
            auto output
                = PulseOutput::open(*api, render, settings, answerLimit, cancelled, why, error);
            if (output)
                return output;
            // A server that took the connection is the one to play to: no other output is
            // tried behind its back (ALSA's default device may well lead to it again).
            if (why == PulseOutput::Failure::NoAnswer) {
                failure = noAnswerText(int(answerLimit.count()));
                return nullptr;
            }
            if (why == PulseOutput::Failure::Cancelled)
                return nullptr;
            errors.push_back(error);
            continue;
        }
        takeFluidErrors();
        m_api.fluid_settings_setstr(m_settings, "audio.driver", name.c_str());
        if (fluid_audio_driver_t *driver = m_api.new_fluid_audio_driver(m_settings, m_synth))
            return std::make_unique<FluidDriverOutput>(m_api, driver);
        errors.push_back(takeFluidErrors());
    }
    std::string detail;
    for (const std::string &error : errors) {
        if (error.empty())
            continue;
        detail += (detail.empty() ? "" : "; ") + error;
    }
    failure = noAudioOutputText(detail);
    return nullptr;
}

void SynthEngine::setOutput(std::unique_ptr<SoundOutput> output)
{
    if (m_output) {
        // The old output may render until it is gone: it goes first, within a limit.
        auto closing = std::shared_ptr<SoundOutput>(std::move(m_output));
        if (!finishWithin(closeLimit, [closing]() mutable { closing.reset(); }))
            m_outputStuck = true;
        // What was sounding there ends with it, at once: otherwise the next output would take
        // the notes up where the lost one left them, and cut them off again at the next play.
        m_api.fluid_sequencer_remove_events(
            m_sequencer, fromAnySource, toAnyDestination, ofAnyType);
        m_api.fluid_synth_all_sounds_off(m_synth, channel);
    }
    m_output = std::move(output);
}

SynthEngine::~SynthEngine()
{
    setOutput(nullptr);
    if (m_outputStuck)
        return;
    if (m_sequencer)
        m_api.delete_fluid_sequencer(m_sequencer);
    if (m_synth)
        m_api.delete_fluid_synth(m_synth);
    if (m_settings)
        m_api.delete_fluid_settings(m_settings);
}

void SynthEngine::play(const std::vector<int> &notes, int spacingMs, int ringMs)
{
    startAfresh([&] {
        endNotes();
        scheduleNotes(notes, spacingMs, ringMs);
    });
}

void SynthEngine::stop()
{
    startAfresh([this] { endNotes(); });
}

void SynthEngine::startAfresh(const std::function<void()> &change)
{
    if (m_output)
        m_output->startAfresh(change);
    else
        change();
}

void SynthEngine::endNotes()
{
    m_api.fluid_sequencer_remove_events(m_sequencer, fromAnySource, toAnyDestination, ofAnyType);
    m_api.fluid_synth_all_notes_off(m_synth, channel);
}

void SynthEngine::scheduleNotes(const std::vector<int> &notes, int spacingMs, int ringMs)
{
    fluid_event_t *event = m_api.new_fluid_event();
    if (!event)
        return;
    m_api.fluid_event_set_source(event, fromAnySource);
    m_api.fluid_event_set_dest(event, m_synthClient);
    // The sequencer's clock is the samples rendered: the first note is the next one rendered.
    unsigned int at = m_api.fluid_sequencer_get_tick(m_sequencer);
    for (const int note : notes) {
        m_api.fluid_event_note(
            event, channel, static_cast<short>(note), velocity, static_cast<unsigned int>(ringMs));
        m_api.fluid_sequencer_send_at(m_sequencer, event, at, 1);
        at += static_cast<unsigned int>(spacingMs);
    }
    m_api.delete_fluid_event(event);
}

std::vector<float> SynthEngine::render(int frames)
{
    if (m_output || frames <= 0)
        return {};
    std::vector<float> left(static_cast<std::size_t>(frames));
    std::vector<float> right(left.size());
    m_api.fluid_synth_write_float(m_synth, frames, left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = (left[i] + right[i]) / 2;
    return left;
}
