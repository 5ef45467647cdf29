/*
 * Turns the program's arguments into one exported picture. runCommandLine parses them with
 * QCommandLineParser, requestOf checks them into a Request, and showAndExport plays that request
 * through the main window's own controls before writing the scale or chord area. Every fault, in
 * the arguments or in writing, is thrown as a Fault and caught in one place, which prints it as a
 * single line and returns commandLineFailure. The request is fully checked before the QApplication
 * is made, so a bad argument never starts Qt's platform. While the window runs, Qt's own messages
 * below critical are dropped through a replaced message handler.
 */
#include "CommandLine.h"

#include "Music.h"
#include "Neck.h"
#include "NeckSpelling.h"
#include "Startup.h"
#include "flMainForm.h"
#include "flRetune.h"

#include "flCapo.h"
#include "flChordInf.h"
#include "flScaleInf.h"
#include "flUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QFileInfo>
#include <optional>

#include <cstdio>
#include <cstdlib>

namespace {

// The name tables hold Latin-1 text; the length is passed, so the view need not end in a null.
QString qstr(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A fault in what was asked: the one line on standard error.
struct Fault
{
    // Written after "fretlark: " with a newline added, so the text carries neither.
    QString text;
};

void say(FILE *stream, const QString &text)
{
    // Converted to the local 8-bit encoding for the terminal; fputs adds no newline, so the text
    // must bring its own.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Everything asked for, checked.
struct Request
{
    QString fileName;
    PictureType type = PictureType::Png;
    std::optional<int> scale; // with key
    int key = 0;
    std::optional<int> chordType; // with key
    std::optional<TfrmRetune::Entries> tuning;
    // setCapo is called with this in every run, so it defaults to noCapo rather than being
    // optional.
    int capo = noCapo;
    bool leftHanded = false;
    NoteLabels labels = NoteLabels::None;
};

// The list item with exactly that text.
template <typename Names> std::optional<int> itemOf(const Names &names, const QString &text)
{
    // A linear search with exact, case-sensitive comparison, so "Major" and "major" are different
    // names; the first match wins.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (qstr(names[i]) == text)
            return int(i);
    return std::nullopt;
}

// A key list name ("A#/Bb") or either of its halves ("A#", "Bb").
std::optional<int> keyOf(const QString &text)
{
    for (std::size_t i = 0; i < keyNames.size(); ++i) {
        const QString name = qstr(keyNames[i]);
        // Splitting at "/" gives just the entry itself when it has no slash, so such keys match
        // only by their full name.
        if (name == text || name.split(QLatin1Char('/')).contains(text))
            return int(i);
    }
    return std::nullopt;
}

TfrmRetune::Entries tuningOf(const QString &text)
{
    // SkipEmptyParts lets several spaces separate the notes without making empty items.
    const QStringList notes = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    TfrmRetune::Entries entries;
    // The count must equal the Entries array's size exactly; too few and too many notes both fail
    // before any note is checked.
    if (notes.size() != qsizetype(entries.size()))
        throw Fault { QStringLiteral("--tuning needs %1 notes from the low string up, as in "
                                     "\"D A D G B E\", not \"%2\"")
                          .arg(entries.size())
                          .arg(text) };
    for (std::size_t string = 0; string < entries.size(); ++string) {
        const QString &note = notes.at(qsizetype(string));
        // Only the first note that fails isSharpName is reported.
        if (!isSharpName(note.toStdString()))
            throw Fault { QStringLiteral("unknown note \"%1\" in --tuning: use A A# B C C# D D# "
                                         "E F F# G G#")
                              .arg(note) };
        entries[string] = note;
    }
    return entries;
}

Request requestOf(const QCommandLineParser &parser)
{
    Request request;
    if (!parser.isSet(QStringLiteral("export")))
        throw Fault { QStringLiteral("--export FILE is missing") };
    request.fileName = parser.value(QStringLiteral("export"));
    // The suffix alone decides the type here; unlike the Export dialog, there is no chosen filter
    // to fall back on.
    const auto type = pictureTypeOf(request.fileName);
    if (!type)
        throw Fault { QStringLiteral("cannot tell the picture type of \"%1\": "
                                     "name it .png, .svg or .pdf")
                          .arg(request.fileName) };
    request.type = *type;

    const bool scale = parser.isSet(QStringLiteral("scale"));
    const bool chord = parser.isSet(QStringLiteral("chord"));
    // Both options given and neither given fail alike.
    if (scale == chord)
        throw Fault { QStringLiteral("give either --scale NAME --key NOTE or --chord KEY TYPE") };
    const QStringList extra = parser.positionalArguments();
    if (scale) {
        // A scale takes no positional TYPE, so any leftover argument is reported.
        if (!extra.isEmpty())
            throw Fault { QStringLiteral("unexpected argument \"%1\"").arg(extra.constFirst()) };
        const QString name = parser.value(QStringLiteral("scale"));
        request.scale = itemOf(scaleNames, name);
        if (!request.scale)
            throw Fault { QStringLiteral("unknown scale \"%1\"").arg(name) };
        if (!parser.isSet(QStringLiteral("key")))
            throw Fault { QStringLiteral("--scale needs --key NOTE") };
        const QString key = parser.value(QStringLiteral("key"));
        const auto pitch = keyOf(key);
        if (!pitch)
            throw Fault { QStringLiteral("unknown key \"%1\"").arg(key) };
        request.key = *pitch;
    } else {
        if (parser.isSet(QStringLiteral("key")))
            throw Fault { QStringLiteral("--key goes with --scale; --chord takes KEY TYPE") };
        // Exactly one positional argument, the TYPE, is allowed. With more, the second is named:
        // "--chord A major 7th" unquoted gives ["major", "7th"] and reports "7th".
        if (extra.size() != 1)
            throw Fault { extra.isEmpty()
                    ? QStringLiteral("--chord needs KEY and TYPE")
                    : QStringLiteral("unexpected argument \"%1\"").arg(extra.at(1)) };
        // The value of --chord is the key; the type comes from the first positional argument.
        const QString key = parser.value(QStringLiteral("chord"));
        const auto pitch = keyOf(key);
        if (!pitch)
            throw Fault { QStringLiteral("unknown key \"%1\"").arg(key) };
        request.key = *pitch;
        request.chordType = itemOf(chordTypeNames, extra.constFirst());
        if (!request.chordType)
            throw Fault { QStringLiteral("unknown chord type \"%1\"").arg(extra.constFirst()) };
    }
    if (parser.isSet(QStringLiteral("tuning")))
        request.tuning = tuningOf(parser.value(QStringLiteral("tuning")));
    if (parser.isSet(QStringLiteral("capo"))) {
        const QString fret = parser.value(QStringLiteral("capo"));
        bool number = false;
        // number stays false for text such as "two" or an empty value; the range check then
        // rejects "-1" and frets past highestCapoFret.
        request.capo = fret.toInt(&number);
        if (!number || request.capo < noCapo || request.capo > highestCapoFret)
            throw Fault { QStringLiteral("--capo takes a fret from %1 to %2, not \"%3\"")
                              .arg(noCapo)
                              .arg(highestCapoFret)
                              .arg(fret) };
    }
    request.leftHanded = parser.isSet(QStringLiteral("left-handed"));
    if (parser.isSet(QStringLiteral("labels"))) {
        const QString labels = parser.value(QStringLiteral("labels"));
        // The comparison is exact and case-sensitive; "Names" is a fault.
        if (labels == QLatin1String("names"))
            request.labels = NoteLabels::Names;
        else if (labels == QLatin1String("degrees"))
            request.labels = NoteLabels::Degrees;
        else
            throw Fault {
                QStringLiteral("--labels takes names or degrees, not \"%1\"").arg(labels)
            };
    }
    return request;
}

// Shows the request in the window as its controls would, and writes the area.
QString showAndExport(TfrmGuitar &window, const Request &request)
{
    const Ui::TfrmGuitar &ui = window.controls();
    // Frets are cleared before the retune, as tuningPresetClick does before applyTuning.
    if (request.tuning) {
        window.btnClearFretsClick(nullptr);
        frmRetune->applyTuning(*request.tuning);
    }
    // trigger() runs the action's connected slots as a menu pick would, instead of setting the
    // view's state directly.
    if (request.leftHanded)
        ui.LeftHanded1->trigger();
    if (request.labels == NoteLabels::Names)
        ui.NoteLabelsNames1->trigger();
    else if (request.labels == NoteLabels::Degrees)
        ui.NoteLabelsDegrees1->trigger();
    if (request.scale) {
        ui.cmbScales->setCurrentIndex(*request.scale);
        // A double-click on a position of the key, in the tuning in force.
        for (const auto &string : window.neck().markers())
            for (TMusic *marker : string)
                if (marker->Note() == request.key) {
                    window.noteDblClick(marker);
                    // What is on show is shown again for the capo.
                    window.setCapo(request.capo);
                    return window.exportArea(
                        TfrmGuitar::Area::Scale, request.fileName, request.type);
                }
    }
    // For a chord, the combo boxes are set as a user would set them, and the Show button's handler
    // draws the diagrams and records the shown chord that exportArea's title uses.
    ui.cmbChordKey->setCurrentIndex(request.key);
    ui.cmbChordType->setCurrentIndex(*request.chordType);
    window.btnShowChordClick(ui.btnShowChord);
    // Set after drawing, so that setCapo redraws the shown chord with the capo's shapes.
    window.setCapo(request.capo);
    return window.exportArea(TfrmGuitar::Area::Chords, request.fileName, request.type);
}

// Qt's notes and warnings on the way (the offscreen platform's among them) are not
// the command's to tell: it says one line when it fails and nothing when it works.
QtMessageHandler qtMessageHandler = nullptr;

void keepQuietButCritical(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Only critical and fatal messages reach the handler that was in force before; everything else
    // is dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtMessageHandler(type, context, text);
}

} // namespace

int runCommandLine(int argumentCount, char **argv)
{
    // Set first, so that --help and --version can print the name and version before any
    // application object exists.
    QCoreApplication::setApplicationName(QStringLiteral("fretlark"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FRETLARK_VERSION));
    QStringList arguments;
    // The program name is kept as the first item, because parse() takes that item as the program
    // and does not read it as an option.
    for (int i = 0; i < argumentCount; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a picture of a scale or of a chord's diagrams, as Fretlark's "
                       "window shows them, without a display."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({
        { QStringLiteral("export"),
            QStringLiteral("Write the picture to FILE: .png (twice the size on screen), .svg "
                           "or .pdf."),
            QStringLiteral("FILE") },
        { QStringLiteral("scale"),
            QStringLiteral("Show the scale or mode NAME, as the list has it."),
            QStringLiteral("NAME") },
        { QStringLiteral("key"),
            QStringLiteral("The scale's key: a key list name (\"A#/Bb\") or either name alone."),
            QStringLiteral("NOTE") },
        { QStringLiteral("chord"),
            QStringLiteral("Show the chords of KEY, followed by TYPE as the chord type list has "
                           "it (\"major 7th\")."),
            QStringLiteral("KEY") },
        { QStringLiteral("tuning"),
            QStringLiteral(
                "Tune the strings, from the low one up, in sharp names: \"D A D G B E\"."),
            QStringLiteral("NOTES") },
        { QStringLiteral("capo"),
            QStringLiteral("Put a capo on fret N (0, no capo, to %1).").arg(highestCapoFret),
            QStringLiteral("N") },
        { QStringLiteral("left-handed"), QStringLiteral("Show the left-handed view.") },
        { QStringLiteral("labels"),
            QStringLiteral("Write on each lit position its note's name (names) or its degree "
                           "in the scale (degrees)."),
            QStringLiteral("names|degrees") },
    });
    parser.addPositionalArgument(QStringLiteral("TYPE"),
        QStringLiteral("The chord type, after --chord KEY."), QStringLiteral("[TYPE]"));

    try {
        // parse() is used rather than process(), so a parse error becomes a Fault here instead of
        // Qt printing it and exiting.
        if (!parser.parse(arguments))
            throw Fault { parser.errorText() };
        if (parser.isSet(help)) {
            // Without an application object yet, Qt does not know the program's name.
            say(stdout,
                parser.helpText().replace(
                    QStringLiteral("<executable_name>"), QCoreApplication::applicationName()));
            return EXIT_SUCCESS;
        }
        if (parser.isSet(version)) {
            say(stdout,
                QStringLiteral("fretlark %1\n").arg(QCoreApplication::applicationVersion()));
            return EXIT_SUCCESS;
        }
        const Request request = requestOf(parser);

        // Drawn offscreen, whatever display there is.
        qtMessageHandler = qInstallMessageHandler(&keepQuietButCritical);
        // This must be set before QApplication is built, because the platform plugin is chosen in
        // its constructor.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt sees only the program name, so the command's own options are not read as Qt's. The
        // count is taken by reference and must stay valid while the application lives.
        int qtArguments = 1;
        QApplication application(qtArguments, argv);
        ApplicationInitialize();
        TApplicationForms forms;
        frmGuitar->show();
        // An empty string means the picture was written; any other text is raised as a Fault so
        // that it shares the one error path.
        const QString failure = showAndExport(*frmGuitar, request);
        if (!failure.isEmpty())
            throw Fault { failure };
        return EXIT_SUCCESS;
    } catch (const Fault &fault) {
        say(stderr, QStringLiteral("fretlark: ") + fault.text + QLatin1Char('\n'));
        return commandLineFailure;
    }
}
