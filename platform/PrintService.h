#pragma once

// Conversations with the system's print service (CUPS). Each runs on a thread
// of its own while the caller waits for it at most answerLimit with its event
// loop running, so that the window repaints and takes input meanwhile.

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <chrono>
#include <utility>
#include <vector>

namespace PrintService {

inline constexpr std::chrono::seconds answerLimit { 10 };

enum class Outcome
{
    Done,
    Interrupted, // the program is quitting: nothing to tell
    NoAnswer,    // the service said nothing within answerLimit
    Unreachable, // there is no service to talk to
    NoPrinter,   // no printer is installed, or none is the default
    PrinterGone, // the printer named is not there
    NotAccepting,
    Refused, // the job was not taken
};

// What the service says of one printer.
struct PrinterFacts
{
    QString name;
    bool paused = false;
    QString stateMessage;      // the printer's state in the service's words
    QPageLayout defaultLayout; // its paper unless another is chosen
    QByteArray defaultSides;   // "one-sided", "two-sided-long-edge", ...
    bool monochrome = false;
};

struct Answer
{
    Outcome outcome = Outcome::Done;
    QString detail; // the service's or the system's own words for a failure
    QStringList printers;
    PrinterFacts printer;
};

// Name and value pairs, as CUPS takes job options.
using JobOptions = std::vector<std::pair<QByteArray, QByteArray>>;

// The installed printers and the facts of the one named, or of the system's
// default printer when the name is empty.
Answer findPrinter(const QString &name);

// Hands a PDF document to the printer as one job. Should the wait end before
// the service has answered, a job it makes later is taken back: the job is
// held until its document is complete, and released only then.
Answer printDocument(const QString &printer, const QByteArray &pdf, const JobOptions &options);

} // namespace PrintService
