// The program started with arguments and no display: a picture of the scale
// area or the chord area written as the window draws it, status 0; any fault one
// line on standard error, status 2, and nothing written.

#include "ExportTesting.h"
#include "FretlarkTesting.h"
#include "Music.h"

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// The outcome of one run of the program; a run that timed out or did not exit normally comes back
// as the defaults, so its status of -1 fails every check against 0 or 2 and its texts are empty.
struct Finished
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with no display at all.
Finished runProgram(const QStringList &arguments)
{
    // Each variable that could lead the program to a window system is removed, QT_QPA_PLATFORM
    // included, so the program must manage with no display on its own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE" })
        environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    // The program's path comes from the FRETLARK_PROGRAM macro; the arguments go to it exactly as
    // given, with no shell between.
    program.start(QStringLiteral(FRETLARK_PROGRAM), arguments);
    // A minute at most; after that the process is killed and waited for again, so it has ended
    // before the QProcess goes out of scope.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    // A crash counts as no result rather than as an exit code.
    if (program.exitStatus() != QProcess::NormalExit)
        return {};
    return { program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
        QString::fromLocal8Bit(program.readAllStandardError()) };
}

// Both sides of a comparison go through this, so a picture read from a file and one written by the
// window compare by colour alone, whatever format or alpha channel each was loaded with.
QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The key list's item for a name of it or either half ("A#/Bb", "Bb"): its pitch.
int pitchOf(const QComboBox *keys, const QString &name)
{
    // The item's index is taken as the pitch, and a name must equal a whole half. For example,
    // "Bb" matches "A#/Bb", while "A" matches the "A" item and not "A#/Bb". A name that no item
    // has gives -1.
    for (int i = 0; i < keys->count(); ++i)
        if (keys->itemText(i).split(QLatin1Char('/')).contains(name))
            return i;
    return -1;
}

// The Note Labels item that --labels names.
QAction *labelsItem(TfrmGuitar &window, const QString &labels)
{
    // Any value other than "names" picks the degrees item; the rows pass only names or degrees.
    return labels == QLatin1String("names") ? window.controls().NoteLabelsNames1
                                            : window.controls().NoteLabelsDegrees1;
}

} // namespace

// Runs the built program as a separate process and checks its exit status, its output and the file
// it writes against what the window in this process produces.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesWhatTheWindowWould_data();
    void writesWhatTheWindowWould();
    void faultIsOneLineAndNoFile_data();
    void faultIsOneLineAndNoFile();
    void helpAndVersion();
};

void TestCommandLine::writesWhatTheWindowWould_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("suffix");
    // Each of these strings must be among the texts of the SVG drawing; the rows for PNG and PDF
    // leave the list empty.
    QTest::addColumn<QStringList>("texts"); // among an SVG drawing's texts

    QTest::newRow("C major as PNG")
        << QStringList { "--scale", "Major (Ionian mode)", "--key", "C" } << "png" << QStringList();
    QTest::newRow("Bb blues, Drop D, left-handed, as PNG") << QStringList { "--scale",
        "Blues Scale", "--key", "Bb", "--tuning", "D A D G B E", "--left-handed" }
                                                           << "png" << QStringList();
    QTest::newRow("A#/Bb minor chords as PNG")
        << QStringList { "--chord", "A#/Bb", "minor" } << "png" << QStringList();
    QTest::newRow("A major chords as SVG")
        << QStringList { "--chord", "A", "major" } << "svg" << QStringList { "A major" };
    QTest::newRow("D major chords, capo 2, as PNG")
        << QStringList { "--chord", "D", "major", "--capo", "2" } << "png" << QStringList();
    QTest::newRow("C major as PDF")
        << QStringList { "--scale", "Major (Ionian mode)", "--key", "C" } << "pdf" << QStringList();
    QTest::newRow("F major, note names, as PNG")
        << QStringList { "--scale", "Major (Ionian mode)", "--key", "F", "--labels", "names" }
        << "png" << QStringList();
    QTest::newRow("A# major, note names, left-handed, as SVG") << QStringList {
        "--scale", "Major (Ionian mode)", "--key", "A#", "--labels", "names", "--left-handed"
    } << "svg" << QStringList { "B♭", "C", "D", "E♭", "F", "G", "A" };
    QTest::newRow("G# harmonic minor, degrees, capo 3, as PNG") << QStringList { "--scale",
        "Harmonic Minor", "--key", "G#", "--labels", "degrees", "--capo", "3" }
                                                                << "png" << QStringList();
    QTest::newRow("E blues, degrees, as SVG") << QStringList { "--scale", "Blues Scale", "--key",
        "E", "--labels", "degrees" } << "svg" << QStringList { "1", "♭3", "4", "♭5", "5", "♭7" };
}

// The file is first written by the program on its own. The same options are then applied to a
// window here, in the order tuning, hand, labels, area and capo, and that window's export is
// compared with the program's file.
void TestCommandLine::writesWhatTheWindowWould()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, suffix);
    QFETCH(QStringList, texts);

    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("out.") + suffix);
    const Finished run
        = runProgram(QStringList { QStringLiteral("--export"), fileName } + arguments);
    // A success is silent: nothing on either stream, status 0 and the file in place.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QString());
    QCOMPARE(run.status, 0);
    QVERIFY(QFile::exists(fileName));

    // The same choices made in the window, and exported from it.
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // The word after an option, or an empty string when the option is absent.
    const auto valueOf = [&](const char *option) {
        const auto at = arguments.indexOf(QLatin1String(option));
        return at >= 0 ? arguments.value(at + 1) : QString();
    };
    if (arguments.contains(QStringLiteral("--tuning"))) {
        // The frets are cleared before the new tuning is applied, and the notes then fill the
        // entries in the order they were typed.
        window.btnClearFretsClick(nullptr);
        TfrmRetune::Entries entries;
        const QStringList notes = valueOf("--tuning").split(QLatin1Char(' '));
        std::copy(notes.begin(), notes.end(), entries.begin());
        frmRetune->applyTuning(entries);
    }
    if (arguments.contains(QStringLiteral("--left-handed")))
        window.controls().LeftHanded1->trigger();
    const bool labelled = arguments.contains(QStringLiteral("--labels"));
    if (labelled) {
        QAction *labels = labelsItem(window, valueOf("--labels"));
        labels->trigger();
        QVERIFY(labels->isChecked());
    }
    // Without --scale the chord area is the one exported.
    TfrmGuitar::Area area = TfrmGuitar::Area::Chords;
    if (arguments.contains(QStringLiteral("--scale"))) {
        area = TfrmGuitar::Area::Scale;
        choose(window.controls().cmbScales, valueOf("--scale"));
        const int key = pitchOf(window.controls().cmbChordKey, valueOf("--key"));
        QVERIFY(key >= 0);
        // The key is set by a double click on the first marker in the second string's list whose
        // note is the key's pitch; if no marker has that note, the check stops the test.
        TMusic *onKey = nullptr;
        for (TMusic *marker : window.neck().markers()[1])
            if (!onKey && marker->Note() == key)
                onKey = marker;
        QVERIFY(onKey);
        doubleClick(onKey);
    } else {
        // The chord type is the second word after --chord, as in "--chord A major".
        showChord(window, valueOf("--chord"),
            arguments.at(arguments.indexOf(QStringLiteral("--chord")) + 2));
    }
    if (arguments.contains(QStringLiteral("--capo")))
        QVERIFY(window.setCapo(valueOf("--capo").toInt()));
    const QString fromWindow = folder.filePath(QStringLiteral("window.") + suffix);
    // An empty string from exportArea means the picture was written; the picture type is taken
    // from the file's suffix.
    QCOMPARE(window.exportArea(area, fromWindow, *pictureTypeOf(fromWindow)), QString());

    const QRect rect = window.areaRect(area);
    if (suffix == QLatin1String("png")) {
        const QImage image(fileName);
        // The program writes PNG at twice the area's size, so an area of 400 by 200 gives a
        // picture of 800 by 400.
        QCOMPARE(image.size(), rect.size() * 2);
        QCOMPARE(rgb(image), rgb(QImage(fromWindow)));
        QImage dots = image;
        if (labelled) {
            // The labels are in the picture: without them it is another. A label covers its
            // dot's centre, so the dots are looked for in that other picture.
            window.controls().NoteLabelsNone1->trigger();
            const QString unlabelled = folder.filePath(QStringLiteral("unlabelled.png"));
            QCOMPARE(window.exportArea(area, unlabelled, PictureType::Png), QString());
            dots = QImage(unlabelled);
            QVERIFY(rgb(image) != rgb(dots));
        }
        // Found at a scale of 2, every lit dot must sit on a marker's place, and at least one dot
        // must be lit.
        const MarkersFound found = markersInPicture(window, rect, dots, 2);
        QVERIFY(found.lit > 0);
        QCOMPARE(found.inPlace, found.lit);
    } else if (suffix == QLatin1String("svg")) {
        const QStringList shown = svgTexts(fileName);
        QCOMPARE(shown, svgTexts(fromWindow));
        for (const QString &text : texts)
            QVERIFY2(shown.contains(text), qPrintable(text + " in " + shown.join('|')));
    } else {
        // Both the text and the rendered page of the PDF must agree.
        QCOMPARE(pdfText(fileName), pdfText(fromWindow));
        QCOMPARE(rgb(pdfPage(fileName)), rgb(pdfPage(fromWindow)));
    }
}

// OUT stands for each run's temporary folder and is replaced in both the arguments and the
// expected line before the run.
void TestCommandLine::faultIsOneLineAndNoFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    const QStringList cMajor { "--scale", "Major (Ionian mode)", "--key", "C" };
    QTest::newRow("unknown key") << QStringList { "--export", "OUT/c.png", "--scale",
        "Major (Ionian mode)", "--key", "H" }
                                 << "fretlark: unknown key \"H\"";
    QTest::newRow("unknown scale") << QStringList { "--export", "OUT/c.png", "--scale", "Major",
        "--key", "C" } << "fretlark: unknown scale \"Major\"";
    QTest::newRow("unknown chord type") << QStringList { "--export", "OUT/c.png", "--chord", "A",
        "Major" } << "fretlark: unknown chord type \"Major\"";
    QTest::newRow("scale without key") << QStringList { "--export", "OUT/c.png", "--scale",
        "Blues Scale" } << "fretlark: --scale needs --key NOTE";
    QTest::newRow("chord without type") << QStringList { "--export", "OUT/c.png", "--chord", "A" }
                                        << "fretlark: --chord needs KEY and TYPE";
    QTest::newRow("no export") << cMajor << "fretlark: --export FILE is missing";
    QTest::newRow("unknown option") << QStringList { "--export", "OUT/c.png", "--frets", "2" }
            + cMajor << "fretlark: Unknown option 'frets'.";
    QTest::newRow("capo past the last fret")
        << QStringList { "--export", "OUT/c.png", "--capo", "9" } + cMajor
        << "fretlark: --capo takes a fret from 0 to 8, not \"9\"";
    QTest::newRow("capo not a number") << QStringList { "--export", "OUT/c.png", "--capo", "two" }
            + cMajor << "fretlark: --capo takes a fret from 0 to 8, not \"two\"";
    // Only the sharp names in the list are taken for a tuning, so "Eb" is refused here even though
    // the key list accepts a flat such as "Bb".
    QTest::newRow("bad tuning") << QStringList {
        "--export", "OUT/c.png", "--tuning", "D A D G B Eb"
    } + cMajor << "fretlark: unknown note \"Eb\" in --tuning: use A A# B C C# D D# E F F# G G#";
    QTest::newRow("unknown labels") << QStringList { "--export", "OUT/c.png", "--labels", "Names" }
            + cMajor << "fretlark: --labels takes names or degrees, not \"Names\"";
    QTest::newRow("labels without a value") << QStringList { "--export", "OUT/c.png" } + cMajor
            + QStringList { "--labels" } << "fretlark: Missing value after '--labels'.";
    QTest::newRow("unknown type of file") << QStringList { "--export", "OUT/c.jpg" } + cMajor
                                          << "fretlark: cannot tell the picture type of "
                                             "\"OUT/c.jpg\": name it .png, .svg or .pdf";
    // "plain" is a file, so a path through it cannot be written. The expected line stops after the
    // colon, and because only its start is checked, the system's reason that follows is not fixed.
    QTest::newRow("a file in place of a folder") << QStringList { "--export", "OUT/plain/c.svg" }
            + cMajor << "fretlark: The picture could not be written to \"OUT/plain/c.svg\": ";
    // Root writes into any folder of its file system: it gets one that takes no files at all.
    const QString locked = geteuid() == 0 ? QStringLiteral("/sys") : QStringLiteral("OUT/locked");
    QTest::newRow("unwritable folder") << QStringList { "--export", locked + "/c.pdf" } + cMajor
                                       << "fretlark: The picture could not be written to \""
            + locked + "/c.pdf\": Permission denied.";
}

// Each run gets a plain file and a folder that its owner may only read and enter. The checks that
// follow require exactly one line on standard error ending in a newline, status 2, nothing on
// standard output, and no new file anywhere in the folder.
void TestCommandLine::faultIsOneLineAndNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);

    QTemporaryDir folder;
    QFile plain(folder.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString locked = folder.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    // With no write permission the locked folder takes no files, unless the test runs as root,
    // which is why the data row then uses /sys instead.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    arguments.replaceInStrings(QStringLiteral("OUT"), folder.path());
    line.replace(QStringLiteral("OUT"), folder.path());

    const Finished run = runProgram(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QString());
    // Only the start of the line is fixed; whatever follows must still end in the single newline.
    QVERIFY2(run.err.startsWith(line), qPrintable(run.err));
    QVERIFY2(run.err.endsWith(QLatin1Char('\n')) && run.err.count(QLatin1Char('\n')) == 1,
        qPrintable(run.err));
    // Only the two entries made here remain, and the locked folder stays empty.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList({ "locked", "plain" }));
    QCOMPARE(QDir(locked).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// Help and version both end with status 0. Help starts with the usage line and names every option,
// and version is one exact line.
void TestCommandLine::helpAndVersion()
{
    const Finished help = runProgram({ QStringLiteral("--help") });
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.startsWith(QStringLiteral("Usage: fretlark [options] [TYPE]\n")),
        qPrintable(help.out));
    for (const char *option :
        { "--export <FILE>", "--scale <NAME>", "--key <NOTE>", "--chord <KEY>", "--tuning <NOTES>",
            "--capo <N>", "--left-handed", "--labels <names|degrees>" })
        QVERIFY2(help.out.contains(QLatin1String(option)), option);
    QCOMPARE(help.err, QString());

    const Finished version = runProgram({ QStringLiteral("--version") });
    QCOMPARE(version.status, 0);
    // FRETLARK_VERSION is a string literal joined at compile time between the program's name and
    // the newline.
    QCOMPARE(version.out, QStringLiteral("fretlark " FRETLARK_VERSION "\n"));
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
