#pragma once

// A playback stream on the sound server PulseAudio's client settings name, fed from a render
// function on the stream's own thread whenever the server asks for more. All talk with the
// server is asynchronous: nothing the server does (stop, vanish, never answer) makes a caller
// wait longer than it chose, and closing the stream ends its thread at once.

#include "PulseApi.h"
#include "SoundOutput.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class PulseOutput final : public SoundOutput
{
public:
    // Fills `frames` frames of interleaved stereo samples.
    using Render = std::function<void(float *samples, int frames)>;

    struct Settings
    {
        int sampleRate;
        // Sound the server keeps in hand for the stream, and the pieces it asks for, of which
        // it holds one between the stream and the ear.
        int bufferMs;
        int requestMs;
        // Real-time scheduling for the stream's thread, where the system allows it; 0: none.
        int realtimePriority;
    };

    enum class Failure
    {
        None,
        // No server, or it refused: another output may be tried.
        NoServer,
        // The server took the connection but did not answer in time.
        NoAnswer,
        Cancelled
    };

    // Connects and opens the stream, waiting at most `limit`, and less if `cancelled` turns
    // true. Null on failure, with the server's words in `error`.
    static std::unique_ptr<PulseOutput> open(const PulseApi &api, Render render,
        const Settings &settings, std::chrono::milliseconds limit,
        const std::function<bool()> &cancelled, Failure &failure, std::string &error);
    ~PulseOutput() override;

    PulseOutput(const PulseOutput &) = delete;
    PulseOutput &operator=(const PulseOutput &) = delete;

    bool isLost() const override { return m_lost; }
    void startAfresh(const std::function<void()> &change) override;

private:
    enum class Phase
    {
        Connecting,
        Ready,
        Failed
    };

    PulseOutput(const PulseApi &api, Render render, const Settings &settings);
    bool startConnecting(std::string &error);
    void openStream(pa_context *context);
    void setPhase(Phase phase, const std::string &error = {});
    static void contextChanged(pa_context *context, void *self);
    static void streamChanged(pa_stream *stream, void *self);
    static void writeRequested(pa_stream *stream, std::size_t bytes, void *self);
    void write(std::size_t bytes);
    void closeStream();

    const PulseApi &m_api;
    Render m_render;
    Settings m_settings;
    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    bool m_running = false;
    bool m_priorityTried = false;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Phase m_phase = Phase::Connecting;
    std::string m_error;
    std::atomic<bool> m_lost = false;
};
