// The program started where there is no display to show it on: no display named at all, or one
// named that no X server serves. It ends with one line on standard error saying why, and status 1,
// rather than Qt's abort with advice to reinstall.

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/resource.h>

namespace {

constexpr int finishMs = 30000;

// A display no X server here answers on: neither its socket file nor its abstract socket exists.
QString unservedDisplay()
{
    QFile sockets(QStringLiteral("/proc/net/unix"));
    const QByteArray listening
        = sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    for (int number = 87;; ++number) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        if (!QFile::exists(socket)
            && !listening.contains(QByteArray('@' + socket.toLatin1() + '\n')))
            return QStringLiteral(":%1").arg(number);
    }
}

} // namespace

class TestNoDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsWithOneLineSayingWhy_data();
    void endsWithOneLineSayingWhy();
};

void TestNoDisplay::endsWithOneLineSayingWhy_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("line");

    QTest::newRow("no display named")
        << QString()
        << QStringLiteral("fretlark: cannot start without a graphical display: "
                          "neither DISPLAY nor WAYLAND_DISPLAY is set\n");
    const QString display = unservedDisplay();
    QTest::newRow("display not served")
        << display
        << QStringLiteral("fretlark: cannot start without a graphical display: "
                          "could not open X display \"%1\"\n")
               .arg(display);
}

void TestNoDisplay::endsWithOneLineSayingWhy()
{
    QFETCH(QString, display);
    QFETCH(QString, line);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE" })
        environment.remove(QLatin1String(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);

    QProcess program;
    program.setProcessEnvironment(environment);
    // Should it abort after all, it leaves no core file behind.
    program.setChildProcessModifier([] {
        const rlimit noCore { 0, 0 };
        setrlimit(RLIMIT_CORE, &noCore);
    });
    program.start(QStringLiteral(FRETLARK_PROGRAM), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    if (!program.waitForFinished(finishMs)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program was still running");
    }

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), line);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
