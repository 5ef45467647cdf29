#include "Startup.h"

#include "WindowFonts.h"

#include "flAbout.h"
#include "flMainForm.h"
#include "flRetune.h"

#include <QApplication>
#include <QByteArrayList>
#include <QIcon>
#include <QSocketNotifier>
#include <QStyleFactory>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Without QT_QPA_PLATFORM, Qt chooses the platform from DISPLAY, WAYLAND_DISPLAY and
// XDG_SESSION_TYPE.
bool platformChosenByQt()
{
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool waylandSession()
{
    return qgetenv("XDG_SESSION_TYPE") == "wayland";
}

void sayNoDisplay(const QByteArray &why)
{
    const QByteArray line = "fretlark: cannot start without a graphical display: " + why + '\n';
    std::fputs(line.constData(), stderr);
}

// The displays Qt tries, as the environment names them.
QByteArray displaysTried()
{
    QByteArrayList displays;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        displays << "X display \"" + qgetenv("DISPLAY") + '"';
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        displays << "Wayland display \"" + qgetenv("WAYLAND_DISPLAY") + '"';
    else if (waylandSession())
        displays << "the default Wayland display";
    return displays.join(" or ");
}

// Qt's messages while the application object is made, kept until it is known whether a display
// opened. If none did, the platform plugins' account of it (a few lines, then a fatal message
// advising to reinstall) gives way to one line; every other message is passed on as it came.
class DisplayFailureReport
{
public:
    DisplayFailureReport() { s_previous = qInstallMessageHandler(&receive); }
    ~DisplayFailureReport() { passOnHeld(false); }
    DisplayFailureReport(const DisplayFailureReport &) = delete;
    DisplayFailureReport &operator=(const DisplayFailureReport &) = delete;

private:
    struct Message
    {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    static const char *orNull(const QByteArray &text)
    {
        return text.isNull() ? nullptr : text.constData();
    }

    static void receive(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
            passOnHeld(true);
            sayNoDisplay("could not open " + displaysTried());
            // As after any fatal message, nothing of the half-made application is cleaned up.
            std::_Exit(EXIT_FAILURE);
        }
        if (type == QtFatalMsg) {
            passOnHeld(false);
            s_previous(type, context, text);
            return;
        }
        const std::lock_guard lock(s_mutex);
        s_held.push_back({ type, QByteArray(context.file), context.line,
            QByteArray(context.function), QByteArray(context.category), text });
    }

    // Gives the messages back to the handler before, leaving out the platform's when it failed.
    static void passOnHeld(bool platformFailed)
    {
        qInstallMessageHandler(s_previous);
        std::vector<Message> held;
        {
            const std::lock_guard lock(s_mutex);
            held.swap(s_held);
        }
        for (const Message &message : held) {
            if (platformFailed && message.category.startsWith("qt.qpa"))
                continue;
            const QMessageLogContext context(orNull(message.file), message.line,
                orNull(message.function), orNull(message.category));
            s_previous(message.type, context, message.text);
        }
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline std::vector<Message> s_held;
};

// The signal handler may only write to a pipe; the message loop reads it.
int terminationPipe[2] = { -1, -1 };

void noteTermination(int)
{
    const char signalled = 1;
    [[maybe_unused]] const auto written = write(terminationPipe[1], &signalled, 1);
}

} // namespace

void quitOnTerminationSignal()
{
    if (pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char signalled[16];
        while (read(terminationPipe[0], signalled, sizeof signalled) > 0) { }
        // Every loop ends, a dialog's included.
        QCoreApplication::quit();
    });
    struct sigaction action
    {
    };
    action.sa_handler = &noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

bool checkDisplayNamed()
{
    if (!platformChosenByQt() || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || waylandSession())
        return true;
    sayNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return false;
}

QApplication openApplication(int &argumentCount, char **argv)
{
    // A warning made fatal ends the program as soon as it is given, so it cannot be held.
    const bool warningsFatal = qEnvironmentVariableIsSet("QT_FATAL_WARNINGS")
        || qEnvironmentVariableIsSet("QT_FATAL_CRITICALS");
    if (!platformChosenByQt() || warningsFatal)
        return QApplication(argumentCount, argv);
    const DisplayFailureReport report;
    return QApplication(argumentCount, argv);
}

void ApplicationInitialize()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mainicon.png")));
    QApplication::setFont(windowFont());
}

TApplicationForms::TApplicationForms()
{
    m_guitar = std::make_unique<TfrmGuitar>();
    frmGuitar = m_guitar.get();
    m_about = std::make_unique<TAboutForm>();
    AboutForm = m_about.get();
    m_retune = std::make_unique<TfrmRetune>(*m_guitar);
    frmRetune = m_retune.get();
}

TApplicationForms::~TApplicationForms()
{
    m_retune.reset();
    frmRetune = nullptr;
    m_about.reset();
    AboutForm = nullptr;
    m_guitar.reset();
    frmGuitar = nullptr;
}
