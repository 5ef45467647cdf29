/*
 * The constructor prepares the folder, an empty client configuration, a server environment that
 * keeps its files in the folder, and arguments loading one null sink and a unix socket; it also
 * points this process's PULSE_ variables at that socket before any server runs. start launches the
 * server and polls pactl info until it answers. pause and resume send SIGSTOP and SIGCONT to its
 * pid, and the destructor resumes it before terminating, since a stopped process does not act on
 * SIGTERM until continued. answers and playbackStreams run pactl, which finds the server through
 * those variables.
 */
#include "PrivatePulse.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>

namespace {

// Used both for the process to start and, after that, for it to answer.
constexpr int startMs = 10000;
// The wait for each pactl run and for the server to end.
constexpr int toolMs = 2000;

} // namespace

PrivatePulse::PrivatePulse()
    : m_folder(QDir::tempPath() + QStringLiteral("/fretlark-pulse-XXXXXX"))
{
    const QString folder = m_folder.path();
    for (const char *sub : { "runtime", "home" })
        QDir(folder).mkdir(QLatin1String(sub));
    // Set before the server starts, which uses this folder as XDG_RUNTIME_DIR and
    // PULSE_RUNTIME_PATH.
    QFile(folder + QStringLiteral("/runtime"))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Left empty, so PULSE_CLIENTCONFIG below gives this process's clients no settings from the
    // machine.
    QFile clientConfig(folder + QStringLiteral("/client.conf"));
    if (clientConfig.open(QIODevice::WriteOnly))
        clientConfig.close();

    // Everything the server keeps goes into the folder, not into the home folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = folder + QStringLiteral("/home");
    const QString runtime = folder + QStringLiteral("/runtime");
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime);
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), home);
    // Any of these the test process started with are dropped from the server's environment.
    for (const char *name : { "PULSE_SERVER", "PULSE_SINK", "PULSE_SOURCE" })
        environment.remove(QLatin1String(name));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // With merged channels, stdout and the stderr log target both land in pulseaudio.log, which
    // log() reads.
    m_server.setStandardOutputFile(folder + QStringLiteral("/pulseaudio.log"));
    // A test that dies takes its server with it.
    m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    const QString socket = folder + QStringLiteral("/pulse.sock");
    // -n: none of the system's start-up script, so no sound card and no other module.
    m_server.setProgram(QStringLiteral("pulseaudio"));
    // auth-anonymous=1 lets clients connect without a cookie, and --exit-idle-time=-1 keeps the
    // server running with no client.
    m_server.setArguments({ QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
        QStringLiteral("--log-target=stderr"),
        QStringLiteral("--load=module-null-sink sink_name=") + sink(),
        QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1")
            .arg(socket) });

    // This process and the tools it starts play and record there, with settings of their own.
    qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
    // The cookie path lies in the folder's home, like everything else the clients keep.
    qputenv("PULSE_CLIENTCONFIG", clientConfig.fileName().toLocal8Bit());
    qputenv("PULSE_COOKIE", (home + QStringLiteral("/cookie")).toLocal8Bit());
    qunsetenv("PULSE_SINK");
    qunsetenv("PULSE_SOURCE");
}

PrivatePulse::~PrivatePulse()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    resume();
    m_server.terminate();
    if (!m_server.waitForFinished(toolMs))
        kill();
}

bool PrivatePulse::start(QString &error)
{
    if (!m_folder.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    // A paused server is not NotRunning either, so start refuses it; resume it or kill it first.
    if (m_server.state() != QProcess::NotRunning) {
        error = QStringLiteral("the server is running already");
        return false;
    }
    m_server.start();
    if (!m_server.waitForStarted(startMs)) {
        error = QStringLiteral("pulseaudio did not start: %1").arg(m_server.errorString());
        return false;
    }
    // This deadline begins after the process started, so a whole start may take up to twice
    // startMs, 20 s.
    const QDeadlineTimer deadline(startMs);
    while (!answers()) {
        // A server that exits during the wait fails at once instead of waiting out the deadline,
        // with its log tail in the error.
        if (m_server.state() == QProcess::NotRunning || deadline.hasExpired()) {
            error = QStringLiteral("the private PulseAudio server did not answer: %1")
                        .arg(QString::fromLocal8Bit(log()));
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

bool PrivatePulse::pause()
{
    // False when no server runs or the signal could not be sent; the pid is read only after the
    // state check.
    return m_server.state() != QProcess::NotRunning && ::kill(pid_t(pid()), SIGSTOP) == 0;
}

bool PrivatePulse::resume()
{
    return m_server.state() != QProcess::NotRunning && ::kill(pid_t(pid()), SIGCONT) == 0;
}

void PrivatePulse::kill()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    resume();
    m_server.kill();
    m_server.waitForFinished(toolMs);
}

// pactl info exits 0 only when it reached the server; a pactl that hangs, such as one waiting on a
// paused server, is killed after toolMs and counts as no answer.
bool PrivatePulse::answers()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), { QStringLiteral("info") });
    if (!pactl.waitForFinished(toolMs)) {
        pactl.kill();
        pactl.waitForFinished();
        return false;
    }
    return pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

QStringList PrivatePulse::playbackStreams(bool &ok)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
        { QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs") });
    ok = pactl.waitForFinished(toolMs) && pactl.exitCode() == 0;
    if (!ok) {
        pactl.kill();
        pactl.waitForFinished();
        return {};
    }
    // Each non-empty line of pactl's output is one stream.
    return QString::fromLocal8Bit(pactl.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray PrivatePulse::log()
{
    QFile file(m_folder.path() + QStringLiteral("/pulseaudio.log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the last 4000 bytes, enough for a failure's report without the whole log.
    return file.readAll().right(4000);
}
