// File, Export... and the Edit menu's copies, through the real window: each
// format with what it shows, the names and folders offered, the failures with
// no file left behind, and the clipboard's picture and text.

#include "ExportTesting.h"
#include "FretlarkTesting.h"
#include "NeckFocus.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

using Area = TfrmGuitar::Area;

// Answers the export dialog with the area's choice.
std::function<void(QWidget *)> chooseArea(const QString &radio)
{
    // Clicks the radio button with the given object name, then OK. If the button is missing,
    // QVERIFY2 fails and returns from the lambda before OK is clicked, so the dialog is left
    // unanswered.
    return [radio](QWidget *dialog) {
        auto *choice = dialog->findChild<QRadioButton *>(radio);
        QVERIFY2(choice, qPrintable(radio));
        choice->click();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    };
}

// Answers the save dialog with a file, typed as the user types it, noting the name it offered.
std::function<void(QWidget *)> saveAs(const QString &fileName, QString *offered = nullptr)
{
    // Works only on Qt's own file dialog, where the name field and button box can be found by
    // object name. Any other dialog is closed instead, which cancels the save.
    return [fileName, offered](QWidget *dialog) {
        auto *save = qobject_cast<QFileDialog *>(dialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (!save || !name || !buttons) {
            dialog->close();
            return;
        }
        // Records the suggested path before the name is overwritten: the dialog's current folder
        // joined with whatever name it put in the field.
        if (offered)
            *offered = QDir(save->directory()).filePath(name->text());
        name->setText(fileName);
        buttons->button(QDialogButtonBox::Save)->click();
    };
}

// Answers a message box, noting its text.
std::function<void(QWidget *)> noteMessage(QString *text)
{
    // Closes any dialog it is given, but keeps the text only from a QMessageBox, so the string
    // stays as it was for other dialogs.
    return [text](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            *text = box->text();
        dialog->close();
    };
}

// Maps an area to the object name of its radio button in the export dialog. Every area other than
// Scale and Chords falls through to the whole-window choice.
QString radioOf(Area area)
{
    return area == Area::Scale ? QStringLiteral("rbScaleArea")
        : area == Area::Chords ? QStringLiteral("rbChordArea")
                               : QStringLiteral("rbWholeWindow");
}

} // namespace

// Drives File, Export... and the Edit menu copies through a real Forms window. Each slot builds
// its own Forms, so no window state carries from one test to the next. initTestCase must run
// first, because the name tests compare against a folder under the HOME it sets.
class TestExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void menusOfferExportAndCopy();
    void writesWhatTheAreaShows_data();
    void writesWhatTheAreaShows();
    void offersNamesAndFolders_data();
    void offersNamesAndFolders();
    void failureLeavesNoFile_data();
    void failureLeavesNoFile();
    void copiesPictureAndText_data();
    void copiesPictureAndText();
    void fieldKeepsCtrlC();

private:
    // The home folder for the whole run; it is deleted when the test object is destroyed.
    QTemporaryDir m_home;
};

void TestExport::initTestCase()
{
    // The pictures folder the first export offers is the user's; here one of the test's own.
    QVERIFY(m_home.isValid());
    // Sets HOME before any window is built, so the first export offers a folder inside this
    // temporary directory.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // With XDG_CONFIG_HOME unset, XDG rules place the configuration folder under the new HOME, so
    // no settings from the real user leak in.
    qunsetenv("XDG_CONFIG_HOME");
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("Pictures")));
}

void TestExport::menusOfferExportAndCopy()
{
    Forms forms;
    // The menu texts, including their & mnemonics, and the shortcuts must match exactly.
    const auto &ui = forms.guitar().controls();
    QCOMPARE(ui.Export1->text(), QStringLiteral("&Export..."));
    QCOMPARE(ui.Export1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    QCOMPARE(ui.EditMenu1->title(), QStringLiteral("&Edit"));
    QCOMPARE(ui.CopyScale1->text(), QStringLiteral("&Copy Scale Area"));
    QCOMPARE(ui.CopyScale1->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(ui.CopyChords1->text(), QStringLiteral("Copy C&hord Area"));
    QCOMPARE(ui.CopyChords1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));

    // The keys bring up the export dialog; Cancel there writes nothing.
    QString title;
    // answerDialogs must return 1, matching the single handler given.
    QCOMPARE(
        answerDialogs(
            [&] {
                QTest::keyClick(
                    &forms.guitar(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
            },
            { [&](QWidget *dialog) {
                title = dialog->windowTitle();
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            } }),
        1);
    QCOMPARE(title, QStringLiteral("Export"));
}

// Each row gives the file suffix, the area, whether the left-handed view is on, and texts the file
// must contain. The texts are searched only in SVG and PDF files, so the PNG rows leave the list
// empty.
void TestExport::writesWhatTheAreaShows_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<Area>("area");
    QTest::addColumn<bool>("leftHanded");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("scale as PNG") << "png" << Area::Scale << false << QStringList();
    QTest::newRow("chords as SVG, left-handed")
        << "svg" << Area::Chords << true
        << QStringList({ "A major", "1st 3rd 5th", "Position 1", "Chord Makeup:", "12" });
    QTest::newRow("scale as PDF") << "pdf" << Area::Scale << false
                                  << QStringList({ "Key/Note Selected",
                                         "tone tone semitone tone tone tone semitone",
                                         "Scale Interval:" });
    QTest::newRow("window as PNG") << "png" << Area::Window << false << QStringList();
}

void TestExport::writesWhatTheAreaShows()
{
    QFETCH(QString, suffix);
    QFETCH(Area, area);
    QFETCH(bool, leftHanded);
    QFETCH(QStringList, texts);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    // Left-handed mode is switched on before the scale and chord are shown, so both are drawn
    // mirrored.
    if (leftHanded)
        window.controls().LeftHanded1->trigger();
    showCMajor(window);
    showChord(window, QStringLiteral("A"), QStringLiteral("major"));
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("area.") + suffix);
    // Two dialogs come up in order: the area choice, then the save dialog.
    QCOMPARE(answerDialogs([&] { window.controls().Export1->trigger(); },
                 { chooseArea(radioOf(area)), saveAs(fileName) }),
        2);
    QVERIFY(QFile::exists(fileName));

    // The baseline is the number of lit markers in an on-screen grab of the same area at ratio 1.
    // Each exported file is compared against this count.
    const QRect rect = window.areaRect(area);
    const int lit
        = markersInPicture(window, rect, window.clientArea()->grab(rect).toImage(), 1).lit;
    QVERIFY(lit > 0);
    if (suffix == QLatin1String("png")) {
        const QImage image(fileName);
        // PNG export renders at twice the area's logical size, so markers are looked for at scale
        // 2.
        QCOMPARE(image.size(), rect.size() * 2);
        const MarkersFound found = markersInPicture(window, rect, image, 2);
        QCOMPARE(found.lit, lit);
        QCOMPARE(found.inPlace, lit);
        // Drawn at that size from the 2x art, not the screen's picture scaled up.
        if (area == Area::Scale) {
            const QRect neck = window.controls().imgGuitar->geometry().translated(
                window.controls().imgGuitar->parentWidget()->mapTo(window.clientArea(), QPoint()));
            // The neck label's rectangle, moved so it is relative to the area and doubled to match
            // the 2x image.
            const QRect part((neck.topLeft() - rect.topLeft()) * 2, neck.size() * 2);
            QVERIFY2(shareOfFineDetail(image, part) > 0.5,
                qPrintable(QString::number(shareOfFineDetail(image, part))));
        }
    } else if (suffix == QLatin1String("svg")) {
        const QStringList shown = svgTexts(fileName);
        for (const QString &text : texts)
            QVERIFY2(shown.contains(text), qPrintable(text + " in " + shown.join('|')));
        // The pictures go in as pictures (the three grids), the marks as shapes.
        QFile svg(fileName);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // Exactly three embedded images are allowed; any marker exported as a bitmap would raise
        // the count.
        QCOMPARE(svg.readAll().count("<image"), 3);
    } else {
        // The area's size at 96 pixels per inch, in points as pdfinfo rounds them.
        const QStringList size = pdfPageSize(fileName).split(QLatin1Char(' '));
        QCOMPARE(size.size(), 4);
        // 96 pixels per inch is 0.75 points per pixel. For example, a 400-pixel-wide area should
        // give a 300-point page, within half a point.
        QVERIFY(qAbs(size.at(0).toDouble() - rect.width() * 0.75) <= 0.5);
        QVERIFY(qAbs(size.at(2).toDouble() - rect.height() * 0.75) <= 0.5);
        const QString text = pdfText(fileName);
        for (const QString &line : texts)
            QVERIFY2(text.contains(line), qPrintable(line));
        const QImage page = pdfPage(fileName);
        // A PDF page measures whole points: the area's size, up to a pixel more.
        QVERIFY(page.width() - rect.width() >= 0 && page.width() - rect.width() <= 1);
        QVERIFY(page.height() - rect.height() >= 0 && page.height() - rect.height() <= 1);
        // For PDF, only markers in their right place are compared with the baseline; a lit count
        // is not checked on the rendered page.
        const MarkersFound found = markersInPicture(window, rect, page, 1);
        QCOMPARE(found.inPlace, lit);
    }
}

// An empty key means no chord is shown. The expected name is the file name suggested in the
// Pictures folder, with "/" in a key such as "A#/Bb" written as "-".
void TestExport::offersNamesAndFolders_data()
{
    QTest::addColumn<Area>("area");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");

    QTest::newRow("scale") << Area::Scale << QString() << "C Major (Ionian mode).png";
    QTest::newRow("chords") << Area::Chords << "A#/Bb"
                            << "A#-Bb major chords.png";
    QTest::newRow("window") << Area::Window << QString() << "Fretlark.png";
}

void TestExport::offersNamesAndFolders()
{
    QFETCH(Area, area);
    QFETCH(QString, key);
    QFETCH(QString, name);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    showCMajor(window);
    if (!key.isEmpty())
        showChord(window, key, QStringLiteral("major"));
    QTemporaryDir folder;
    QString offered;
    answerDialogs([&] { window.controls().Export1->trigger(); },
        { chooseArea(radioOf(area)),
            saveAs(folder.filePath(QStringLiteral("one.png")), &offered) });
    // The first export suggests the Pictures folder that initTestCase created under the test's
    // HOME.
    QCOMPARE(offered, QDir(m_home.path()).filePath(QStringLiteral("Pictures/")) + name);

    // The next export in the run starts where the last one went.
    answerDialogs([&] { window.controls().Export1->trigger(); },
        { chooseArea(radioOf(area)),
            saveAs(folder.filePath(QStringLiteral("two.png")), &offered) });
    // The second export suggests the folder the first file went to, together with the area's usual
    // name rather than the last name typed.
    QCOMPARE(offered, folder.filePath(name));
}

void TestExport::failureLeavesNoFile_data()
{
    QTest::addColumn<bool>("throughDialog");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reason");

    // Root writes into any folder of its file system: it gets one that takes no files at all.
    QTest::newRow("unwritable folder")
        << true << (geteuid() == 0 ? "/sys" : "") << "Permission denied";
    QTest::newRow("a file in place of a folder") << false << ""
                                                 << "";
}

void TestExport::failureLeavesNoFile()
{
    QFETCH(bool, throughDialog);
    QFETCH(QString, folder);
    QFETCH(QString, reason);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    showCMajor(window);
    QTemporaryDir work;
    // The owner may read and enter this folder but not write in it, so creating the file fails.
    if (folder.isEmpty() && throughDialog) {
        folder = work.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    // The folder's contents beforehand, so the test can show that no partial or temporary file is
    // left after the failure.
    const QStringList before = QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    QString message;
    QString fileName;
    if (throughDialog) {
        fileName = QDir(folder).filePath(QStringLiteral("c.png"));
        // Three dialogs come up in order: area choice, save dialog, then the error message box.
        QCOMPARE(answerDialogs([&] { window.controls().Export1->trigger(); },
                     { chooseArea(radioOf(Area::Scale)), saveAs(fileName), noteMessage(&message) }),
            3);
    } else {
        // An empty regular file is created, and then "plain/c.pdf" is used as the target, treating
        // that file as if it were a folder.
        QFile plain(work.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        fileName = work.filePath(QStringLiteral("plain/c.pdf"));
        // Calls exportArea directly with no dialogs; its return value is the error message that is
        // checked below.
        message = window.exportArea(Area::Scale, fileName, PictureType::Pdf);
    }
    // The message must begin with the quoted file name followed by a colon; whatever comes after
    // is checked only for the reason text.
    QVERIFY2(message.startsWith(
                 QStringLiteral("The picture could not be written to \"%1\": ").arg(fileName)),
        qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(!QFile::exists(fileName));
    if (throughDialog)
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
    else
        QCOMPARE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList { QStringLiteral("plain") });
}

void TestExport::copiesPictureAndText_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<Area>("area");
    QTest::addColumn<int>("keyFret"); // the scale's key: a fret of the low E string
    QTest::addColumn<int>("capo");
    QTest::addColumn<QString>("text");

    // The chord rows check the voicings text for all three diagrams. The capo row gives only the
    // first shape, because it is matched by prefix.
    QTest::newRow("scale") << QKeySequence(QStringLiteral("Ctrl+C")) << Area::Scale << 8 << 0
                           << "C Major (Ionian mode): C D E F G A B";
    // The notes spelled for the key, as the note labels spell them, whether they are on or not.
    QTest::newRow("scale in a flat key") << QKeySequence(QStringLiteral("Ctrl+C")) << Area::Scale
                                         << 1 << 0 << "F Major (Ionian mode): F G A B♭ C D E";
    QTest::newRow("scale in A#, spelled from Bb")
        << QKeySequence(QStringLiteral("Ctrl+C")) << Area::Scale << 6 << 0
        << "B♭ Major (Ionian mode): B♭ C D E♭ F G A";
    QTest::newRow("chords") << QKeySequence(QStringLiteral("Ctrl+Shift+C")) << Area::Chords << 8
                            << 0 << "A major: x02220 577655 x(12)(11)9(10)9";
    // With a capo the diagrams show the shapes to play, here C's: the text says so.
    QTest::newRow("chords, capo 2") << QKeySequence(QStringLiteral("Ctrl+Shift+C")) << Area::Chords
                                    << 8 << 2 << "D major, capo 2: x32010 ";
}

void TestExport::copiesPictureAndText()
{
    QFETCH(QKeySequence, keys);
    QFETCH(Area, area);
    QFETCH(int, keyFret);
    QFETCH(int, capo);
    QFETCH(QString, text);

    Forms forms;
    TfrmGuitar &window = forms.guitar();
    choose(window.controls().cmbScales, QStringLiteral("Major (Ionian mode)"));
    // Double-clicking the marker on string 0 at keyFret sets the scale's key.
    doubleClick(window.neck().marker(0, keyFret));
    // With a capo the chord is D, so the diagrams show the shapes of C.
    showChord(
        window, capo > 0 ? QStringLiteral("D") : QStringLiteral("A"), QStringLiteral("major"));
    // setCapo returns false if the fret is refused; 0 means no capo.
    QVERIFY(window.setCapo(capo));
    window.activateWindow();
    // Ctrl+C goes to the neck's focus widget, so the Edit menu's copy acts instead of a text
    // field's copy.
    window.neck().focus()->setFocus();
    QVERIFY(window.neck().focus()->hasFocus());
    // The clipboard is cleared first, so stale clipboard contents cannot make the test pass.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(window.neck().focus(), keys);

    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasImage());
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    const QRect rect = window.areaRect(area);
    // Copies are rendered at 2x, the same as PNG export.
    QCOMPARE(image.size(), rect.size() * 2);
    const MarkersFound found = markersInPicture(window, rect, image, 2);
    QVERIFY(found.lit > 0);
    QCOMPARE(found.inPlace, found.lit);
    // With a capo only the start of the text is fixed by the data row.
    if (capo > 0)
        QVERIFY2(copied->text().startsWith(text), qPrintable(copied->text()));
    else
        QCOMPARE(copied->text(), text);
}

// When a line edit has focus, Ctrl+C copies its selected text and no picture.
void TestExport::fieldKeepsCtrlC()
{
    Forms forms;
    TfrmGuitar &window = forms.guitar();
    showCMajor(window);
    QLineEdit *field = window.controls().fldTuning;
    window.activateWindow();
    field->setFocus();
    field->selectAll();
    // The clipboard is cleared after the selection and before the key press, so whatever is found
    // on it came from this Ctrl+C.
    QGuiApplication::clipboard()->clear();
    QVERIFY(field->hasFocus());
    QTest::keySequence(field, QKeySequence(QStringLiteral("Ctrl+C")));
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // The area picture must not be on the clipboard; it would only be there if the Edit menu's
    // copy had taken the key.
    QVERIFY(!copied->hasImage());
    QCOMPARE(copied->text(), field->text());
}

// QTEST_MAIN creates the application object that the windows and the clipboard need.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
