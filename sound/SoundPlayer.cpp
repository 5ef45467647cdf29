#include "SoundPlayer.h"

#include "SynthEngine.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// At exit, a loader still at work is given this long to give up and clean up after itself.
constexpr auto abandonLimit = std::chrono::milliseconds(200);

} // namespace

// What the loader thread and the player share. The loader never waits for the player: when the
// player has gone (abandoned), whatever it built goes with the last owner of this record.
struct SoundLoad
{
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<bool> abandoned = false;
    bool done = false;
    // Given for a new output only; made by the loader on first use.
    std::shared_ptr<SynthEngine> engine;
    std::unique_ptr<SoundOutput> output;
    std::string failure;
};

SoundPlayer::SoundPlayer(QObject *parent)
    : SoundPlayer(SynthSetup(), parent)
{ }

SoundPlayer::SoundPlayer(SynthSetup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &SoundPlayer::letOutputGo);
}

SoundPlayer::~SoundPlayer()
{
    // A loader still at work gives up and cleans up after itself; exit waits for it only a
    // moment, and never on a sound server that does not answer.
    if (m_load) {
        std::unique_lock lock(m_load->mutex);
        m_load->abandoned = true;
        m_load->finished.wait_for(lock, abandonLimit, [this] { return m_load->done; });
    }
}

void SoundPlayer::playNote(int midi)
{
    playNotes({ midi }, 0, noteRingMs);
}

void SoundPlayer::strum(const std::vector<int> &notes)
{
    playNotes(notes, strumSpacingMs, strumRingMs);
}

void SoundPlayer::playScaleRun(const std::vector<int> &notes)
{
    playNotes(notes, scaleSpacingMs, scaleRingMs);
}

void SoundPlayer::playNotes(const std::vector<int> &notes, int spacingMs, int ringMs)
{
    if (m_muted || notes.empty() || m_failedForGood)
        return;
    const Play play { notes, spacingMs, ringMs };
    if (m_status == Status::Ready && isOutputOpen()) {
        playNow(play);
        return;
    }
    m_pending = play;
    if (!m_load)
        startLoading();
}

void SoundPlayer::playNow(const Play &play)
{
    m_engine->play(play.notes, play.spacingMs, play.ringMs);
    const int soundsMs = play.spacingMs * int(play.notes.size() - 1) + play.ringMs + releaseMs;
    m_idle.start(soundsMs + idleMs);
}

void SoundPlayer::stop()
{
    m_pending.reset();
    if (m_engine)
        m_engine->stop();
    if (m_idle.isActive())
        m_idle.start(releaseMs + idleMs);
}

void SoundPlayer::setMuted(bool muted)
{
    m_muted = muted;
    if (muted)
        stop();
}

bool SoundPlayer::isOutputOpen() const
{
    return m_engine && m_engine->hasAudioOutput() && !m_engine->outputLost();
}

void SoundPlayer::letOutputGo()
{
    if (m_engine && !m_load)
        m_engine->setOutput(nullptr);
}

void SoundPlayer::startLoading()
{
    // A sound server that went away: its output goes, and a new one is opened.
    if (m_engine)
        m_engine->setOutput(nullptr);
    m_idle.stop();
    // While unavailable, the tries go on unseen until one works.
    if (m_status != Status::Unavailable)
        m_status = Status::Loading;
    m_load = std::make_shared<SoundLoad>();
    m_load->engine = m_engine;
    std::thread([load = m_load, setup = m_setup, player = this] {
        std::string failure;
        std::shared_ptr<SynthEngine> engine = load->engine;
        if (!engine)
            engine = SynthEngine::create(setup, failure);
        std::unique_ptr<SoundOutput> output;
        if (engine)
            output = engine->openOutput(
                setup, [&load] { return bool(load->abandoned); }, failure);
        std::unique_lock lock(load->mutex);
        load->done = true;
        if (load->abandoned) {
            // Closed here, before the engine they play from; the player no longer waits.
            lock.unlock();
            load->finished.notify_all();
            output.reset();
            return;
        }
        load->engine = std::move(engine);
        load->output = std::move(output);
        load->failure = std::move(failure);
        // Under the lock the player cannot be half gone; once gone, its queued call is dropped.
        QMetaObject::invokeMethod(player, &SoundPlayer::finishLoading, Qt::QueuedConnection);
    }).detach();
}

void SoundPlayer::finishLoading()
{
    std::unique_ptr<SoundOutput> output;
    std::string failure;
    {
        const std::lock_guard lock(m_load->mutex);
        m_engine = std::move(m_load->engine);
        output = std::move(m_load->output);
        failure = std::move(m_load->failure);
    }
    m_load.reset();

    if (!output) {
        m_pending.reset();
        m_failedForGood = !m_engine;
        const bool wasUnavailable = m_status == Status::Unavailable;
        m_status = Status::Unavailable;
        m_unavailableReason = QString::fromStdString(failure);
        if (!wasUnavailable)
            Q_EMIT unavailable(m_unavailableReason);
        return;
    }
    m_engine->setOutput(std::move(output));
    m_status = Status::Ready;
    Q_EMIT ready();
    if (m_pending && !m_muted)
        playNow(*m_pending);
    else
        m_idle.start(idleMs);
    m_pending.reset();
}
