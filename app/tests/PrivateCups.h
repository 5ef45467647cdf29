#pragma once

// The private CUPS server that private_cups.sh starts around a printing test,
// driven through its control script: the server paused, stopped and started
// again, the queues deleted, added, refusing or paused, and the jobs read
// back. Every request ends within a bounded time; a failed one leaves its
// reason in error().

#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>

class PrivateCups
{
public:
    // From the environment private_cups.sh sets; isValid() is false outside it.
    PrivateCups();
    bool isValid() const;

    // The default queue and the other one.
    QString queue() const { return m_queue; }
    QString otherQueue() const { return m_otherQueue; }

    // The server: paused (it accepts connections and never answers), resumed,
    // stopped (its socket file gone), killed (the socket file left, refusing
    // connections), started again with its queues.
    bool pause() { return request({ QStringLiteral("pause") }); }
    bool resume() { return request({ QStringLiteral("resume") }); }
    bool stop() { return request({ QStringLiteral("stop") }); }
    bool kill() { return request({ QStringLiteral("kill") }); }
    bool start() { return request({ QStringLiteral("start") }); }

    bool deleteQueue(const QString &name)
    {
        return request({ QStringLiteral("delete-queue"), name });
    }
    // Not accepting jobs (cupsreject) with the reason given.
    bool reject(const QString &name, const QString &reason)
    {
        return request({ QStringLiteral("reject"), name, reason });
    }
    // Accepting jobs but not printing them (cupsdisable) with the reason given.
    bool disable(const QString &name, const QString &reason)
    {
        return request({ QStringLiteral("disable"), name, reason });
    }
    bool enable(const QString &name) { return request({ QStringLiteral("enable"), name }); }

    // Running, both queues there, accepting and enabled, the first the
    // default, no job waiting.
    bool restore() { return request({ QStringLiteral("restore") }); }

    // Removes the pages printed so far.
    void clearPages();
    // The PDF files of the jobs printed so far, once no job is left pending
    // (waited for with the event loop running, at most 30 s).
    QStringList deliveredPages();

    // The highest job id given so far, 0 when none; -1 if it cannot be read.
    int newestJob();
    // The jobs not finished yet, one line each as lpstat -o lists them (or
    // the reason they cannot be listed).
    QStringList pendingJobs();
    // A job's attributes as the server keeps them (media, copies, Collate,
    // sides, landscape, job-printer-uri, ...); empty if it cannot be read.
    QMap<QString, QString> jobAttributes(int jobId);

    // A job's state ("pending", "held", "processing", "canceled", "aborted",
    // "completed"), "purged" when the server no longer knows it, or empty if
    // it cannot be read.
    QString jobState(int jobId);

    // What went wrong in the last request.
    QString error() const { return m_error; }

private:
    bool request(const QStringList &words, QString *output = nullptr);

    QString m_control;
    QString m_queue;
    QString m_otherQueue;
    QDir m_pages;
    QString m_error;
};
