/*
 * Wraps the control script of a private print server used by the tests. Environment variables name
 * the script, two queues and a folder that receives the printed PDF files. Each query runs the
 * script through bash with a command word and reads its standard output. A failed request leaves a
 * message in m_error, and a successful one clears it, so jobState can tell why a query came back
 * empty. deliveredPages waits for pendingJobs to empty and then lists the PDF files in the folder.
 */
#include "PrivateCups.h"

#include <QProcess>
#include <QTest>

namespace {

// Longer than any request of the control script takes: starting the server
// waits up to 10 s for it, each of its tools at most 15 s.
constexpr int requestTimeLimit = 40000;

} // namespace

// An unset variable gives an empty text, which makes isValid false.
PrivateCups::PrivateCups()
    : m_control(qEnvironmentVariable("FRETLARK_TEST_CUPS_CONTROL"))
    , m_queue(qEnvironmentVariable("FRETLARK_TEST_QUEUE"))
    , m_otherQueue(qEnvironmentVariable("FRETLARK_TEST_OTHER_QUEUE"))
    , m_pages(qEnvironmentVariable("FRETLARK_TEST_PDF_DIR"))
{ }

bool PrivateCups::isValid() const
{
    // All four settings must be given, and the folder for pages must exist.
    return !m_control.isEmpty() && !m_queue.isEmpty() && !m_otherQueue.isEmpty()
        && !m_pages.path().isEmpty() && m_pages.exists();
}

void PrivateCups::clearPages()
{
    // Only files are removed; any subfolders stay.
    for (const QString &file : m_pages.entryList(QDir::Files))
        m_pages.remove(file);
}

QStringList PrivateCups::deliveredPages()
{
    // This polls every 100 ms for up to 30 seconds. A failed request makes pendingJobs return the
    // error as its only entry, so the wait goes on. The PDF files are listed whether or not the
    // jobs ended.
    for (int waited = 0; waited < 30000; waited += 100) {
        if (pendingJobs().isEmpty())
            break;
        QTest::qWait(100);
    }
    QStringList pages;
    for (const QString &file : m_pages.entryList({ QStringLiteral("*.pdf") }, QDir::Files))
        pages << m_pages.filePath(file);
    return pages;
}

bool PrivateCups::request(const QStringList &words, QString *output)
{
    QProcess control;
    // The script's path is the first argument to bash, followed by the command words.
    control.start(QStringLiteral("bash"), QStringList { m_control } + words);
    const bool finished = control.waitForFinished(requestTimeLimit);
    // Output is read even on failure, so the caller and the error message both get it.
    const QString said = QString::fromUtf8(control.readAllStandardOutput());
    if (output)
        *output = said;
    if (finished && control.exitStatus() == QProcess::NormalExit && control.exitCode() == 0) {
        m_error.clear();
        return true;
    }
    // A failed "pending-jobs" request gives "pending-jobs: failed", a line break, then the
    // script's standard output and standard error.
    m_error = QStringLiteral("%1: %2%3")
                  .arg(words.join(QLatin1Char(' ')),
                      finished ? QStringLiteral("failed") : QStringLiteral("did not end"),
                      QLatin1Char('\n') + said + QString::fromUtf8(control.readAllStandardError()));
    return false;
}

int PrivateCups::newestJob()
{
    QString said;
    if (!request({ QStringLiteral("newest-job") }, &said))
        return -1;
    bool ok = false;
    // "17\n" gives 17; output that is not a number gives -1.
    const int job = said.trimmed().toInt(&ok);
    return ok ? job : -1;
}

QStringList PrivateCups::pendingJobs()
{
    QString said;
    // The error is returned as the only entry, so a failed query never looks like an empty queue.
    if (!request({ QStringLiteral("pending-jobs") }, &said))
        return { m_error };
    return said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QMap<QString, QString> PrivateCups::jobAttributes(int jobId)
{
    QString said;
    QMap<QString, QString> attributes;
    if (!request({ QStringLiteral("job-attributes"), QString::number(jobId) }, &said))
        return attributes;
    for (const QString &line : said.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines with no '=' or starting with '=' are skipped. The split is at the first '=', so
        // "job-state=completed" gives the key job-state with the value completed.
        if (equals > 0)
            attributes.insert(line.left(equals), line.mid(equals + 1));
    }
    return attributes;
}

QString PrivateCups::jobState(int jobId)
{
    const QMap<QString, QString> attributes = jobAttributes(jobId);
    // An empty map means either that the request failed or that the script printed no attributes.
    // Only a failure whose message holds client-error-not-found is reported as "purged"; any other
    // gives an empty text.
    if (attributes.isEmpty())
        return m_error.contains(QLatin1String("client-error-not-found")) ? QStringLiteral("purged")
                                                                         : QString();
    return attributes.value(QStringLiteral("job-state"));
}
