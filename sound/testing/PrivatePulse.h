#pragma once

// A PulseAudio server of the test's own: one null sink, no sound card, its socket, state and
// logs in a temporary folder; the machine's own sound server and settings are never touched.
// Made for this process (PULSE_SERVER and the client's settings point at it) and for the
// processes it starts. The server can be stopped (SIGSTOP: it takes connections and never
// answers), resumed, killed (its socket file stays and connections are refused) and started
// again on the same socket, as a desktop's sound service does when it restarts. It goes with
// this object, or with the process if that dies first.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PrivatePulse
{
public:
    PrivatePulse();
    ~PrivatePulse();
    PrivatePulse(const PrivatePulse &) = delete;
    PrivatePulse &operator=(const PrivatePulse &) = delete;

    // Starts the server, or starts it again, and waits until it answers. On failure says why.
    bool start(QString &error);
    bool pause();
    bool resume();
    void kill();

    QString sink() const { return QStringLiteral("fretlark_test"); }
    qint64 pid() const { return m_server.processId(); }
    // The playback streams the server has now, one line each (pactl list short sink-inputs);
    // empty with `ok` false when pactl did not answer.
    QStringList playbackStreams(bool &ok);
    // The server's own messages so far, for a failure's report.
    QByteArray log();

private:
    bool answers();

    QTemporaryDir m_folder;
    QProcess m_server;
};
