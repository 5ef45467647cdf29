/*
 * Plays stereo float audio through a PulseAudio server, pulling samples from a render callback
 * whenever the server asks for them. open starts a threaded main loop and an asynchronous
 * connection. It then waits on a condition variable until the context and stream callbacks report
 * ready or failed, or until the caller cancels, or until the deadline passes. Those callbacks run
 * on the main loop's thread. setPhase is the only bridge between that thread and the waiting
 * caller: it records the phase and error under m_mutex and wakes the waiter. The destructor
 * unhooks every callback under the main loop's lock before it frees anything.
 */
#include "PulseOutput.h"

#include <algorithm>

#include <pthread.h>
#include <sched.h>

namespace {

constexpr int channels = 2;
// One interleaved frame is one float per channel, 2 × 4 = 8 bytes.
constexpr std::size_t frameBytes = channels * sizeof(float);
constexpr const char *clientName = "Fretlark";
// How often a connecting caller looks at `cancelled`.
constexpr auto cancelPoll = std::chrono::milliseconds(5);

uint32_t bytesFor(int ms, int sampleRate)
{
    // The division by 1000 comes before the multiplication by frameBytes, so the result is always
    // whole frames. For example, 48000 Hz and 20 ms give 960 frames, which is 7680 bytes.
    return static_cast<uint32_t>(std::int64_t(sampleRate) * ms / 1000 * frameBytes);
}

} // namespace

PulseOutput::PulseOutput(const PulseApi &api, Render render, const Settings &settings)
    : m_api(api)
    , m_render(std::move(render))
    , m_settings(settings)
{ }

std::unique_ptr<PulseOutput> PulseOutput::open(const PulseApi &api, Render render,
    const Settings &settings, std::chrono::milliseconds limit,
    const std::function<bool()> &cancelled, Failure &failure, std::string &error)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The object is built before connecting, so the callbacks get a stable `this`. On each early
    // return, the unique_ptr's destructor tears down whatever startConnecting set up.
    std::unique_ptr<PulseOutput> output(new PulseOutput(api, std::move(render), settings));
    if (!output->startConnecting(error)) {
        failure = Failure::NoServer;
        return nullptr;
    }
    std::unique_lock lock(output->m_mutex);
    for (;;) {
        if (output->m_phase == Phase::Ready) {
            failure = Failure::None;
            return output;
        }
        if (output->m_phase == Phase::Failed) {
            failure = Failure::NoServer;
            error = output->m_error;
            return nullptr;
        }
        // This is checked after the phase, so an answer that has already arrived wins over
        // cancelling.
        if (cancelled()) {
            failure = Failure::Cancelled;
            return nullptr;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            failure = Failure::NoAnswer;
            return nullptr;
        }
        // The wait wakes at least every cancelPoll, so cancelling and the deadline are noticed
        // even when no callback fires. A notify from setPhase wakes it sooner.
        output->m_changed.wait_for(lock, cancelPoll);
    }
}

bool PulseOutput::startConnecting(std::string &error)
{
    m_mainloop = m_api.pa_threaded_mainloop_new();
    if (m_mainloop)
        m_context
            = m_api.pa_context_new(m_api.pa_threaded_mainloop_get_api(m_mainloop), clientName);
    // When the main loop could not be made, m_context stays null, so this one check covers both
    // failures.
    if (!m_context) {
        error = "cannot set up a PulseAudio client";
        return false;
    }
    // The callback is registered before connecting, so no state change is missed.
    m_api.pa_context_set_state_callback(m_context, &PulseOutput::contextChanged, this);
    // Connecting only starts here; the answers come on the main loop's thread.
    if (m_api.pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        error = m_api.pa_strerror(m_api.pa_context_errno(m_context));
        return false;
    }
    if (m_api.pa_threaded_mainloop_start(m_mainloop) < 0) {
        error = "cannot start the PulseAudio client's thread";
        return false;
    }
    // This tells the destructor that the loop's thread exists and must be locked and stopped.
    m_running = true;
    return true;
}

PulseOutput::~PulseOutput()
{
    if (!m_mainloop)
        return;
    // Nothing here waits on the server: the connection is dropped, not closed politely, and the
    // main loop's thread never blocks on it.
    if (m_running)
        m_api.pa_threaded_mainloop_lock(m_mainloop);
    // The callbacks are cleared under the loop's lock, so none can be running or reach this object
    // while it is taken apart.
    if (m_stream) {
        m_api.pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        m_api.pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        m_api.pa_stream_disconnect(m_stream);
        m_api.pa_stream_unref(m_stream);
    }
    if (m_context) {
        m_api.pa_context_set_state_callback(m_context, nullptr, nullptr);
        m_api.pa_context_disconnect(m_context);
        m_api.pa_context_unref(m_context);
    }
    // The lock is released before stopping, because stopping waits for the loop's thread, and that
    // thread would be waiting for this lock.
    if (m_running) {
        m_api.pa_threaded_mainloop_unlock(m_mainloop);
        m_api.pa_threaded_mainloop_stop(m_mainloop);
    }
    m_api.pa_threaded_mainloop_free(m_mainloop);
}

void PulseOutput::setPhase(Phase phase, const std::string &error)
{
    {
        const std::lock_guard lock(m_mutex);
        // A loss after success sets m_lost, so a dropped connection stays distinct from one that
        // never came up.
        if (m_phase == Phase::Ready && phase == Phase::Failed)
            m_lost = true;
        m_phase = phase;
        // An empty error keeps the cause already recorded.
        if (!error.empty())
            m_error = error;
    }
    // The notify comes after the lock is released, so the woken waiter does not block on it at
    // once.
    m_changed.notify_all();
}

void PulseOutput::contextChanged(pa_context *context, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    const PulseApi &api = output->m_api;
    switch (api.pa_context_get_state(context)) {
    // A stream can be made only once the context is ready.
    case PA_CONTEXT_READY:
        output->openStream(context);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        output->setPhase(Phase::Failed, api.pa_strerror(api.pa_context_errno(context)));
        break;
    default:
        break;
    }
}

void PulseOutput::openStream(pa_context *context)
{
    // Float32 little-endian stereo matches the interleaved floats that m_render writes.
    const pa_sample_spec sampleFormat { PA_SAMPLE_FLOAT32LE, uint32_t(m_settings.sampleRate),
        channels };
    m_stream = m_api.pa_stream_new(context, clientName, &sampleFormat, nullptr);
    if (!m_stream) {
        setPhase(Phase::Failed, m_api.pa_strerror(m_api.pa_context_errno(context)));
        return;
    }
    m_api.pa_stream_set_state_callback(m_stream, &PulseOutput::streamChanged, this);
    m_api.pa_stream_set_write_callback(m_stream, &PulseOutput::writeRequested, this);
    // The latency asked for is the whole way to the ear, sink included; the server asks for
    // more in small pieces, so the buffer stays nearly full.
    pa_buffer_attr buffer {};
    // (uint32_t)-1 leaves maxlength, prebuf and fragsize to the server. Only tlength and minreq
    // are chosen.
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = bytesFor(m_settings.latencyMs, m_settings.sampleRate);
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = bytesFor(m_settings.requestMs, m_settings.sampleRate);
    buffer.fragsize = uint32_t(-1);
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY);
    if (m_api.pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        setPhase(Phase::Failed, m_api.pa_strerror(m_api.pa_context_errno(context)));
}

void PulseOutput::streamChanged(pa_stream *stream, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    const PulseApi &api = output->m_api;
    switch (api.pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        output->setPhase(Phase::Ready);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        // PulseAudio keeps the last error on the context, so the stream's cause is read there.
        output->setPhase(Phase::Failed, api.pa_strerror(api.pa_context_errno(output->m_context)));
        break;
    default:
        break;
    }
}

void PulseOutput::writeRequested(pa_stream *stream, std::size_t bytes, void *self)
{
    auto *output = static_cast<PulseOutput *>(self);
    const PulseApi &api = output->m_api;
    // This is tried once, on the first request, because the thread to raise is the one running
    // this callback. A refusal is ignored.
    if (!output->m_priorityTried) {
        output->m_priorityTried = true;
        // Where the system grants it, the stream's thread is served before ordinary work, and a
        // busy machine cannot starve it; where it does not, nothing changes.
        if (output->m_settings.realtimePriority > 0) {
            sched_param priority {};
            priority.sched_priority = output->m_settings.realtimePriority;
            // SCHED_RESET_ON_FORK keeps a child process from inheriting the realtime policy.
            pthread_setschedparam(pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &priority);
        }
    }
    // The loop is needed because begin_write may lend less than was asked for. It ends when less
    // than one frame remains.
    while (bytes >= frameBytes) {
        void *data = nullptr;
        std::size_t size = bytes;
        if (api.pa_stream_begin_write(stream, &data, &size) < 0 || !data)
            return;
        // The size is capped at the request and rounded down to whole frames. For example, 7690
        // bytes become 7680 bytes, which is 960 frames.
        size = std::min(size, bytes) / frameBytes * frameBytes;
        if (size == 0) {
            // The borrowed buffer must be handed back unused.
            api.pa_stream_cancel_write(stream);
            return;
        }
        output->m_render(static_cast<float *>(data), int(size / frameBytes));
        // The write appends right after the previous one. No free callback is given, because the
        // memory is the server's own, lent by begin_write.
        api.pa_stream_write(stream, data, size, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= size;
    }
}
