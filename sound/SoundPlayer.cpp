#include "SoundPlayer.h"

#include "SynthEngine.h"

#include <mutex>
#include <thread>

// What the loader thread and the player share. The loader never waits for the player: when the
// player has gone (abandoned), whatever it built goes with the last owner of this record.
struct SoundLoad
{
    std::mutex mutex;
    bool abandoned = false;
    std::unique_ptr<SynthEngine> engine;
    std::string failure;
};

SoundPlayer::SoundPlayer(QObject *parent)
    : SoundPlayer(SynthSetup(), parent)
{ }

SoundPlayer::SoundPlayer(SynthSetup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{ }

SoundPlayer::~SoundPlayer()
{
    // A loader still at work finishes on its own and cleans up after itself; exit never waits
    // on a sound server that does not answer.
    if (m_load) {
        const std::lock_guard lock(m_load->mutex);
        m_load->abandoned = true;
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
    if (m_muted || notes.empty())
        return;
    switch (m_status) {
    case Status::Ready:
        m_engine->play(notes, spacingMs, ringMs);
        break;
    case Status::NotLoaded:
        m_pending = Play { notes, spacingMs, ringMs };
        startLoading();
        break;
    case Status::Loading:
        m_pending = Play { notes, spacingMs, ringMs };
        break;
    case Status::Unavailable:
        break;
    }
}

void SoundPlayer::stop()
{
    m_pending.reset();
    if (m_engine)
        m_engine->stop();
}

void SoundPlayer::setMuted(bool muted)
{
    m_muted = muted;
    if (muted)
        stop();
}

void SoundPlayer::startLoading()
{
    m_status = Status::Loading;
    m_load = std::make_shared<SoundLoad>();
    std::thread([load = m_load, setup = m_setup, player = this] {
        std::string failure;
        auto engine = SynthEngine::create(setup, failure);
        const std::lock_guard lock(load->mutex);
        load->engine = std::move(engine);
        load->failure = std::move(failure);
        // Under the lock the player cannot be half gone; once gone, its queued call is dropped.
        if (!load->abandoned)
            QMetaObject::invokeMethod(player, &SoundPlayer::finishLoading, Qt::QueuedConnection);
    }).detach();
}

void SoundPlayer::finishLoading()
{
    std::string failure;
    {
        const std::lock_guard lock(m_load->mutex);
        m_engine = std::move(m_load->engine);
        failure = std::move(m_load->failure);
    }
    m_load.reset();

    if (!m_engine) {
        m_status = Status::Unavailable;
        m_pending.reset();
        m_unavailableReason = QString::fromStdString(failure);
        Q_EMIT unavailable(m_unavailableReason);
        return;
    }
    m_status = Status::Ready;
    Q_EMIT ready();
    if (m_pending && !m_muted)
        m_engine->play(m_pending->notes, m_pending->spacingMs, m_pending->ringMs);
    m_pending.reset();
}
