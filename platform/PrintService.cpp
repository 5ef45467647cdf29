/*
 * Asks the CUPS print service for printer facts or sends it a PDF job, each request on a detached
 * worker thread while the calling thread waits in a local event loop for at most answerLimit, with
 * a busy cursor once the wait lasts. findPrinter and printDocument hand their work to runBounded,
 * which shares an Exchange with the worker. Through that Exchange the worker's CupsSession learns
 * the caller has given up and stops waiting. A job is created held, its document written, then
 * released. Any failure once the job exists cancels it. The session keeps listening up to
 * lateAnswerLimit past abandonment so a late job can still be cancelled.
 */
#include "PrintService.h"

#include "CupsLibrary.h"

#include <QCursor>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace PrintService {
namespace {

using Clock = std::chrono::steady_clock;

// How long a worker still listens, after the caller gave up, for a job the
// service may make late, to take it back.
constexpr std::chrono::minutes lateAnswerLimit { 10 };
// A wait shorter than this shows no busy cursor.
constexpr std::chrono::milliseconds busyCursorDelay { 300 };
// Exit codes of the waiting loop; any other code, such as 0 from quit(), is reported as
// Interrupted.
constexpr int finishedCode = 1;
constexpr int timedOutCode = 2;
// The PDF is written in pieces of this many bytes, and writing stops at the first piece the
// service does not take.
constexpr qsizetype chunkSize = 64 * 1024;

// What the waiting thread and a worker share.
struct Exchange
{
    // Guards waiting, finished and answer between the two threads.
    std::mutex mutex;
    // Points at the caller's stack loop; the caller clears it under the mutex before returning, so
    // the worker only posts to a loop that still exists.
    QEventLoop *waiting = nullptr; // guarded by mutex
    // Set together with answer under the mutex; the caller reads answer only when this is true.
    bool finished = false;         // guarded by mutex
    Answer answer;                 // written by the worker before finished
    // Atomic because the worker reads it without the mutex, in keepWaiting and between requests.
    std::atomic<bool> abandoned { false };
};

using Work = std::function<Answer(const Exchange &)>;

// The busy cursor, shown only once a wait has lasted a moment.
class BusyCursor
{
public:
    // The timer fires only while an event loop runs on this thread, so a wait that ends within
    // busyCursorDelay never changes the cursor.
    BusyCursor()
    {
        m_delay.setSingleShot(true);
        QObject::connect(&m_delay, &QTimer::timeout, [this] {
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
            m_shown = true;
        });
        m_delay.start(busyCursorDelay);
    }
    // Restores only an override this object set, keeping setOverrideCursor and
    // restoreOverrideCursor balanced.
    ~BusyCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    QTimer m_delay;
    bool m_shown = false;
};

Answer failure(Outcome outcome, const QString &detail = {})
{
    Answer answer;
    answer.outcome = outcome;
    answer.detail = detail;
    return answer;
}

Answer runBounded(Work work)
{
    // A non-empty problem means the CUPS library is unusable, so no thread is started.
    const CupsLibrary &cups = CupsLibrary::get();
    if (!cups.problem.isEmpty())
        return failure(Outcome::Unreachable, cups.problem);

    // Shared because the detached worker may outlive this call; whichever side finishes last frees
    // it.
    auto exchange = std::make_shared<Exchange>();
    QEventLoop loop;
    exchange->waiting = &loop;
    try {
        std::thread([exchange, work = std::move(work)] {
            Answer answer = work(*exchange);
            const std::lock_guard lock(exchange->mutex);
            exchange->answer = std::move(answer);
            exchange->finished = true;
            // The exit is queued onto the loop's own thread, and only while the caller still
            // waits.
            if (QEventLoop *waiting = exchange->waiting)
                QMetaObject::invokeMethod(
                    waiting, [waiting] { waiting->exit(finishedCode); }, Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error &error) {
        return failure(Outcome::Unreachable,
            QStringLiteral("no thread could be started (%1)")
                .arg(QString::fromLocal8Bit(error.what())));
    }

    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(timedOutCode); });
    limit.start(answerLimit);
    int code = 0;
    {
        // Scoped to the wait alone, so the cursor is restored before the answer is examined.
        const BusyCursor busy;
        code = loop.exec();
    }

    // Under the lock the worker either has already finished, and its answer is used even if the
    // limit fired at the same moment, or it sees abandoned and waiting cleared.
    const std::lock_guard lock(exchange->mutex);
    exchange->waiting = nullptr;
    if (exchange->finished)
        return exchange->answer;
    exchange->abandoned = true;
    // A loop ended by the timer means the service did not answer in time; any other exit means the
    // wait was interrupted.
    return failure(code == timedOutCode ? Outcome::NoAnswer : Outcome::Interrupted);
}

QString fromCups(const char *text)
{
    // A null C string becomes a null QString.
    return text ? QString::fromUtf8(text) : QString();
}

// The queue a printer name stands for: CUPS names instances after a slash.
QByteArray queueOf(const QString &printer)
{
    // For example "office/duplex" and "office" both give the queue "office".
    return printer.section(QLatin1Char('/'), 0, 0).toUtf8();
}

// One connection to the print service, on the worker's thread. Every wait in
// it ends when the caller gives up, unless a job may be on its way.
class CupsSession
{
public:
    CupsSession(const CupsLibrary &cups, const Exchange &exchange)
        : m_cups(cups)
        , m_exchange(exchange)
    { }
    ~CupsSession()
    {
        if (m_http)
            m_cups.httpClose(m_http);
    }
    CupsSession(const CupsSession &) = delete;
    CupsSession &operator=(const CupsSession &) = delete;

    // Connects with a blocking socket and a connect timeout of answerLimit in milliseconds; on
    // failure fills answer with an Unreachable reason and returns false.
    bool connect(Answer &answer)
    {
        const char *server = m_cups.cupsServer();
        const int port = m_cups.ippPort();
        const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(answerLimit);
        m_http = m_cups.httpConnect2(server, port, nullptr, AF_UNSPEC, m_cups.cupsEncryption(), 1,
            int(limit.count()), nullptr);
        if (m_http) {
            // Every 0.25 s without data CUPS calls keepWaiting, which decides whether to go on
            // waiting.
            m_cups.httpSetTimeout(m_http, 0.25, &CupsSession::keepWaiting, this);
            return true;
        }
        const QString where = fromCups(server);
        // A server name starting with '/' is a local socket path, so the message tells a missing
        // socket file from one nothing listens on.
        if (where.startsWith(QLatin1Char('/')))
            answer = failure(Outcome::Unreachable,
                QFileInfo::exists(where)
                    ? QStringLiteral("nothing accepts connections at %1").arg(where)
                    : QStringLiteral("its socket %1 does not exist").arg(where));
        else
            answer = failure(Outcome::Unreachable,
                QStringLiteral("no connection to %1 port %2 (%3)")
                    .arg(where)
                    .arg(port)
                    .arg(fromCups(m_cups.cupsLastErrorString())));
        return false;
    }

    http_t *http() const { return m_http; }
    const CupsLibrary &cups() const { return m_cups; }
    bool abandoned() const { return m_exchange.abandoned; }

    // From here on a job may exist: past the caller's limit the session still
    // waits for the service, so that the job can be taken back.
    void listenLate() { m_listenLateUntil = Clock::now() + lateAnswerLimit; }

    // The failure a request without an answer stands for.
    Answer failed() const
    {
        // A wait this session cut short is reported as no answer, ahead of whatever error CUPS
        // recorded.
        if (m_gaveUp)
            return failure(Outcome::NoAnswer);
        const QString words = fromCups(m_cups.cupsLastErrorString());
        if (m_cups.cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
            return failure(Outcome::Unreachable, words);
        return failure(Outcome::Refused, words);
    }

    // Sends the request, which it consumes; the response, or null.
    ipp_t *send(ipp_t *request, const char *resource)
    {
        return m_cups.cupsDoRequest(m_http, request, resource);
    }

    ipp_t *printerRequest(ipp_op_t operation, const QByteArray &queue)
    {
        ipp_t *request = m_cups.ippNewRequest(operation);
        char uri[1024];
        m_cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, int(sizeof uri), "ipp", nullptr,
            "localhost", 0, "/printers/%s", queue.constData());
        m_cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        m_cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name",
            nullptr, m_cups.cupsUser());
        return request;
    }

    void takeBack(const QByteArray &queue, int job)
    {
        // The last argument asks the service to purge the cancelled job.
        m_cups.cupsCancelJob2(m_http, queue.constData(), job, 1);
    }

private:
    static int keepWaiting(http_t *, void *data)
    {
        auto *session = static_cast<CupsSession *>(data);
        // Keeps waiting while the caller still waits, or, after listenLate, until its deadline;
        // m_listenLateUntil starts at the clock's epoch, so without listenLate an abandoned wait
        // stops at the next tick.
        if (!session->m_exchange.abandoned || Clock::now() < session->m_listenLateUntil)
            return 1;
        // Recorded so failed() reports NoAnswer instead of the CUPS error the cut-short request
        // leaves.
        session->m_gaveUp = true;
        return 0;
    }

    const CupsLibrary &m_cups;
    const Exchange &m_exchange;
    http_t *m_http = nullptr;
    Clock::time_point m_listenLateUntil {};
    bool m_gaveUp = false;
};

QString attributeText(const CupsLibrary &cups, ipp_t *response, const char *name)
{
    // IPP_TAG_ZERO accepts any value tag; a missing attribute gives an empty string.
    ipp_attribute_t *attribute = cups.ippFindAttribute(response, name, IPP_TAG_ZERO);
    QStringList values;
    for (int i = 0; attribute && i < cups.ippGetCount(attribute); ++i)
        values << fromCups(cups.ippGetString(attribute, i, nullptr));
    return values.join(QStringLiteral(", "));
}

// A missing member reads as 0, which defaultLayout treats as absent.
int memberNumber(const CupsLibrary &cups, ipp_t *collection, const char *name)
{
    ipp_attribute_t *attribute = cups.ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute ? cups.ippGetInteger(attribute, 0) : 0;
}

// The paper a printer prints on by default. Sizes and margins come in
// hundredths of a millimetre.
QPageLayout defaultLayout(const CupsLibrary &cups, ipp_t *response)
{
    // Used when the printer reports no positive paper size: A4 portrait without margins.
    const QPageLayout fallback(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    ipp_attribute_t *media
        = cups.ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
    ipp_t *collection = media ? cups.ippGetCollection(media, 0) : nullptr;
    ipp_attribute_t *sizeAttribute = collection
        ? cups.ippFindAttribute(collection, "media-size", IPP_TAG_BEGIN_COLLECTION)
        : nullptr;
    ipp_t *size = sizeAttribute ? cups.ippGetCollection(sizeAttribute, 0) : nullptr;
    const int width = size ? memberNumber(cups, size, "x-dimension") : 0;
    const int height = size ? memberNumber(cups, size, "y-dimension") : 0;
    if (width <= 0 || height <= 0)
        return fallback;
    // For example a left margin of 635 hundredths becomes 6.35 mm; a missing margin becomes 0.
    const auto millimetres
        = [&](const char *name) { return memberNumber(cups, collection, name) / 100.0; };
    return QPageLayout(QPageSize(QSizeF(width / 100.0, height / 100.0), QPageSize::Millimeter),
        QPageLayout::Portrait,
        QMarginsF(millimetres("media-left-margin"), millimetres("media-top-margin"),
            millimetres("media-right-margin"), millimetres("media-bottom-margin")),
        QPageLayout::Millimeter);
}

// Asks for the facts of one printer; false with the answer's failure filled.
bool askPrinter(CupsSession &session, const QString &name, Answer &answer)
{
    const CupsLibrary &cups = session.cups();
    ipp_t *request = session.printerRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queueOf(name));
    static const char *const wanted[] = { "printer-state", "printer-state-message",
        "printer-state-reasons", "printer-is-accepting-jobs", "media-col-default", "sides-default",
        "print-color-mode-default" };
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
        int(std::size(wanted)), nullptr, wanted);
    ipp_t *response = session.send(request, "/");
    if (!response) {
        answer = session.failed();
        return false;
    }
    // Status codes up to IPP_STATUS_OK_EVENTS_COMPLETE are successes; anything above is an error.
    const ipp_status_t status = cups.cupsLastError();
    if (status == IPP_STATUS_ERROR_NOT_FOUND) {
        cups.ippDelete(response);
        answer = failure(Outcome::PrinterGone);
        answer.printer.name = name;
        return false;
    }
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        cups.ippDelete(response);
        answer = failure(Outcome::Refused, fromCups(cups.cupsLastErrorString()));
        answer.printer.name = name;
        return false;
    }

    PrinterFacts &facts = answer.printer;
    facts.name = name;
    ipp_attribute_t *state = cups.ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    facts.paused = state && cups.ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    facts.stateMessage = attributeText(cups, response, "printer-state-message");
    // With no state message, the state reasons stand in for it.
    if (facts.stateMessage.isEmpty())
        facts.stateMessage = attributeText(cups, response, "printer-state-reasons");
    facts.defaultLayout = defaultLayout(cups, response);
    facts.defaultSides = attributeText(cups, response, "sides-default").toUtf8();
    facts.monochrome
        = attributeText(cups, response, "print-color-mode-default") == QLatin1String("monochrome");
    ipp_attribute_t *accepting
        = cups.ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // A printer that does not report the attribute is taken to accept jobs.
    const bool acceptsJobs = !accepting || cups.ippGetBoolean(accepting, 0);
    cups.ippDelete(response);
    // The facts stay filled even though the request fails, so the caller can show why the printer
    // is not accepting.
    if (!acceptsJobs) {
        answer.outcome = Outcome::NotAccepting;
        answer.detail = facts.stateMessage;
        return false;
    }
    return true;
}

Answer findOnService(const Exchange &exchange, const QString &name)
{
    const CupsLibrary &cups = CupsLibrary::get();
    CupsSession session(cups, exchange);
    Answer answer;
    if (!session.connect(answer))
        return answer;

    // Lists only the names of all printers the service knows.
    ipp_t *request = cups.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
        "printer-name");
    ipp_t *response = session.send(request, "/");
    if (!response)
        return session.failed();
    // With no printer at all the service answers "not found".
    const ipp_status_t status = cups.cupsLastError();
    // An empty service answers not found, which is taken as an empty list, not a refusal.
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE && status != IPP_STATUS_ERROR_NOT_FOUND) {
        cups.ippDelete(response);
        return failure(Outcome::Refused, fromCups(cups.cupsLastErrorString()));
    }
    QStringList printers;
    if (ipp_attribute_t *names = cups.ippFindAttribute(response, "printer-name", IPP_TAG_NAME)) {
        // Each printer is a group of its own with one printer-name.
        for (; names; names = cups.ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
            printers << fromCups(cups.ippGetString(names, 0, nullptr));
    }
    cups.ippDelete(response);

    QString target = name;
    if (target.isEmpty()) {
        // The user's own default first (LPDEST, PRINTER, lpoptions), then the service's.
        target = fromCups(cups.cupsGetDefault2(session.http()));
        if (target.isEmpty()) {
            // An empty default can come from a request this session cut short, which is then
            // reported as no answer.
            if (session.abandoned())
                return failure(Outcome::NoAnswer);
            Answer none = failure(Outcome::NoPrinter);
            none.printers = printers;
            return none;
        }
    }
    // Compared by queue, so an instance such as "office/duplex" is found when "office" is listed.
    if (!printers.contains(target.section(QLatin1Char('/'), 0, 0))) {
        Answer gone = failure(Outcome::PrinterGone);
        gone.printer.name = target;
        gone.printers = printers;
        return gone;
    }
    answer.printers = printers;
    askPrinter(session, target, answer);
    // Set again because askPrinter replaces answer on its failure paths, which would drop the
    // list.
    answer.printers = printers;
    return answer;
}

Answer sendToService(const Exchange &exchange, const QString &printer, const QByteArray &pdf,
    const JobOptions &options)
{
    const CupsLibrary &cups = CupsLibrary::get();
    CupsSession session(cups, exchange);
    Answer answer;
    if (!session.connect(answer) || !askPrinter(session, printer, answer))
        return answer;
    // Copied now because answer is overwritten on later failures and rebuilt on success.
    const PrinterFacts facts = answer.printer;
    const QByteArray queue = queueOf(printer);

    int count = 0;
    cups_option_t *cupsOptions = nullptr;
    bool heldByUser = false;
    for (const auto &[name, value] : options) {
        count = cups.cupsAddOption(name.constData(), value.constData(), count, &cupsOptions);
        // Any job-hold-until other than no-hold counts as the user's own hold.
        heldByUser |= name == "job-hold-until" && value != "no-hold";
    }
    // Held until its document is whole: a job the service makes after the
    // caller has given up then never prints on its own. A hold the user
    // chose is theirs to release.
    if (!heldByUser)
        count = cups.cupsAddOption("job-hold-until", "indefinite", count, &cupsOptions);

    // Set before the job is created: from this request on, a job may exist even if its answer
    // comes late.
    session.listenLate();
    const int job = cups.cupsCreateJob(session.http(), queue.constData(), "", count, cupsOptions);
    cups.cupsFreeOptions(count, cupsOptions);
    // A missing job is reported by the session's failure, narrowed to NotAccepting or PrinterGone
    // when the service said so.
    if (job <= 0) {
        const ipp_status_t status = cups.cupsLastError();
        answer = session.failed();
        if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
            answer.outcome = Outcome::NotAccepting;
        else if (status == IPP_STATUS_ERROR_NOT_FOUND)
            answer.outcome = Outcome::PrinterGone;
        answer.printer.name = printer;
        return answer;
    }
    // Cancels the job and tags the answer with the printer name; every failure after job creation
    // goes through here.
    const auto takeBack = [&](Answer given) {
        session.takeBack(queue, job);
        given.printer.name = printer;
        return given;
    };
    // The caller gave up while the job was being created, so it is cancelled before anything is
    // written.
    if (session.abandoned())
        return takeBack(failure(Outcome::NoAnswer));

    // The final 1 marks this document as the job's last.
    bool written
        = cups.cupsStartDocument(session.http(), queue.constData(), job, "", CUPS_FORMAT_PDF, 1)
        == HTTP_STATUS_CONTINUE;
    // An empty PDF writes no pieces; the loop stops at the first failed write.
    for (qsizetype at = 0; written && at < pdf.size(); at += chunkSize)
        written = cups.cupsWriteRequestData(session.http(), pdf.constData() + at,
                      size_t(std::min(chunkSize, pdf.size() - at)))
            == HTTP_STATUS_CONTINUE;
    // Called even after a failed write, so the document request is ended before the job is
    // cancelled.
    const ipp_status_t finished = cups.cupsFinishDocument(session.http(), queue.constData());
    if (session.abandoned())
        return takeBack(failure(Outcome::NoAnswer));
    if (!written || finished > IPP_STATUS_OK_EVENTS_COMPLETE)
        return takeBack(session.failed());

    // The user's hold is left in place; the job stays held and the call succeeds.
    if (heldByUser) {
        answer = Answer();
        answer.printer = facts;
        return answer;
    }
    // Releases the hold this function added, letting the completed job print.
    ipp_t *release = session.printerRequest(IPP_OP_RELEASE_JOB, queue);
    cups.ippAddInteger(release, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ipp_t *released = session.send(release, "/jobs/");
    // Read right after the request, before later calls can change the last error.
    const ipp_status_t status = cups.cupsLastError();
    if (released)
        cups.ippDelete(released);
    if (session.abandoned())
        return takeBack(failure(Outcome::NoAnswer));
    // Without a confirmed release the job would stay held forever, so it is cancelled.
    if (!released || status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return takeBack(session.failed());

    // Success: a fresh Answer carrying only the printer's facts.
    answer = Answer();
    answer.printer = facts;
    return answer;
}

} // namespace

Answer findPrinter(const QString &name)
{
    // An empty name asks for the user's or the service's default printer.
    return runBounded([name](const Exchange &exchange) { return findOnService(exchange, name); });
}

Answer printDocument(const QString &printer, const QByteArray &pdf, const JobOptions &options)
{
    // Captured by value because the detached worker may still run after this call returns.
    return runBounded([printer, pdf, options](const Exchange &exchange) {
        return sendToService(exchange, printer, pdf, options);
    });
}

} // namespace PrintService
