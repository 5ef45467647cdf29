// A few thousand random user actions on the real window, from a fixed seed,
// with the window checked against what the user should see after each one.

#include "FretlarkTesting.h"

#include "ChordLayout.h"
#include "Fingering.h"
#include "Music.h"
#include "NeckGrid.h"
#include "flChordInf.h"
#include "flScaleInf.h"
#include "flUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <deque>
#include <functional>
#include <random>

namespace {

// A fixed seed gives every run the same sequence of actions, so a failure reported with its action
// number happens again on the next run.
constexpr unsigned seed = 20240611;
// This is an upper bound. The loop in randomUse stops after the first action that fails.
constexpr int actionCount = 3000;

// Semitones above the key, read from the step text the scale area shows.
std::array<bool, 12> degreesFromSteps(std::string_view steps)
{
    // Degree 0, the key itself, is always in the scale. Each space-separated word then moves the
    // degree up: "tone" by 2, a word starting with "tone+" by 3, and any other word by 1.
    std::array<bool, 12> degrees {};
    int degree = 0;
    degrees[0] = true;
    std::size_t start = 0;
    while (start < steps.size()) {
        std::size_t end = steps.find(' ', start);
        if (end == std::string_view::npos)
            end = steps.size();
        const std::string_view step = steps.substr(start, end - start);
        degree += step == "tone" ? 2 : step.starts_with("tone+") ? 3 : 1;
        // Degrees that reach 12 or more are not marked, so a last step that lands back on the
        // octave changes nothing. For example, "tone tone" followed by a one-semitone word marks
        // 0, 2, 4 and 5.
        if (degree < 12)
            degrees[std::size_t(degree)] = true;
        // This skips the space. At the last word, end equals size and start passes it, which ends
        // the loop.
        start = end + 1;
    }
    return degrees;
}

// What the window should show, kept from the actions alone.
struct Expected
{
    // These are added to each string's open pitch. A value may be negative or larger than 11;
    // pitch() reduces it.
    std::array<int, neckStringCount> offsets {}; // of the tuning in force, low E first
    // This is the tuning field's text. Reset Standard puts it back to "standard", and an applied
    // retune sets it to the six entries joined by spaces.
    QString tuningText = QStringLiteral("standard");
    // The retune dialog's entries, low E first; they outlive each showing.
    std::array<QString, neckStringCount> entries = { QStringLiteral("E"), QStringLiteral("A"),
        QStringLiteral("D"), QStringLiteral("G"), QStringLiteral("B"), QStringLiteral("E") };
    // This is the look each marker should have, indexed [string][fret]. Double-clicking the neck
    // sets it and Clear Fretboard hides it.
    std::array<std::array<Look, neckFretCount>, neckStringCount> neck {};
    // This is the key field's text. Clearing chords, clearing frets, any retune, Reset Standard
    // and Show Chords all empty it; only a double-click on the neck sets it.
    QString key;
    QString steps;
    std::string chordCode; // empty: no chord shown
    // A value of -1 means nothing has been chosen yet. In that case doubleClickNeck and showChords
    // expect the prompt box instead of a change.
    int scale = -1, chordKey = -1, chordType = -1;
    // This is the state the Default Screen Size menu item should show. It stays checked only while
    // every real resize lands on the default size.
    bool defaultSizeChecked = true;

    int pitch(int string, int fret) const
    {
        // Taking the modulo twice keeps the result in 0..11 even when the offset is negative. For
        // example, open pitch 4, fret 0 and offset -5 give -1, and then (-1 % 12 + 12) % 12 = 11.
        return ((neckStrings[std::size_t(string)].openPitch + fret + offsets[std::size_t(string)])
                       % 12
                   + 12)
            % 12;
    }
};

// Runs action; every modal window it opens (and that is not already up) is
// handed to onModal, which has to close it. Returns how many there were.
int withModals(const std::function<void()> &action, const std::function<void(QWidget *)> &onModal)
{
    int seen = 0;
    // A modal already up when this is called is ignored. This lets the retune handler call
    // withModals again while the retune dialog is still open.
    QWidget *const outer = QApplication::activeModalWidget();
    QWidget *handling = nullptr;
    // A zero-interval timer fires whenever any event loop runs. That includes the nested loop a
    // modal window runs inside the action's click, so the handler sees the window while it is
    // open.
    QTimer poll;
    poll.setInterval(0);
    // Passing &poll as the context ties the connection to the timer's lifetime. The timer is
    // destroyed when this function returns, so nothing is polled after that.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // The handling check keeps a window from being handed over twice. Without it, onModal
        // could be called again for the same window while a nested event loop inside onModal lets
        // the timer fire.
        if (!modal || modal == outer || modal == handling)
            return;
        handling = modal;
        ++seen;
        onModal(modal);
        handling = nullptr;
    });
    poll.start();
    // A window opened after an earlier one closes is counted separately. An action that opens
    // nothing returns 0.
    action();
    return seen;
}

// Presses OK on an information box and gives its text.
QString dismiss(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    // A window that is not a message box is closed, and a marker text is returned instead. Any
    // comparison against an expected message then fails and shows what happened.
    if (!box) {
        modal->close();
        return QStringLiteral("(not a message box)");
    }
    const QString text = box->text();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    return text;
}

class RandomInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomUse();

private:
    void act();
    void doubleClickNeck();
    void showChords();
    void retune(bool cancelOnly);
    void check();

    void note(const QString &what)
    {
        // Only the last twelve actions are kept; they are printed when an action fails.
        history.push_back(what);
        if (history.size() > 12)
            history.pop_front();
    }

    std::mt19937 random { seed };
    // This returns a value from 0 to n - 1 inclusive, so n must be at least 1.
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // This points into the Forms object in randomUse and is valid only while that function runs.
    TfrmGuitar *guitar = nullptr;
    // This is the window size at start. check() compares the scale area's width and the
    // default-size state against it.
    QSize defaultSize;
    Expected expected;
    std::deque<QString> history;
    int boxes = 0;
    int retunesRefused = 0;
    int retunesApplied = 0;
};

void RandomInput::randomUse()
{
    // The offscreen platform says so at every resize.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("does not support propagateSizeHints")))
                previous(type, context, message);
        });
    Forms forms;
    guitar = &forms.guitar();
    defaultSize = guitar->size();
    // The window is checked once before any action, so a bad starting state is reported before
    // random input begins.
    check();
    int done = 0;
    for (int i = 0; i < actionCount && !QTest::currentTestFailed(); ++i, ++done) {
        act();
        // Processing events here lets updates queued by the action land before check() reads the
        // widgets.
        QCoreApplication::processEvents();
        // After a failed action the check is skipped. The history is printed and the loop
        // condition then stops the run.
        if (!QTest::currentTestFailed())
            check();
        if (QTest::currentTestFailed()) {
            qWarning("action %d failed; the last actions were:", i);
            for (const QString &what : history)
                qWarning("  %s", qPrintable(what));
        }
    }
    qInfo("%d actions, %d information boxes, %d retunes applied, %d refused", done, boxes,
        retunesApplied, retunesRefused);
}

void RandomInput::act()
{
    const Ui::TfrmGuitar &ui = guitar->controls();
    // The roll of 0..99 sets how often each action runs. Out of 100: 30 double-click the neck, 8
    // choose a scale, 6 a chord key, 6 a chord type, 10 show chords, and 4 each clear chords or
    // clear frets. Retune with Retune takes 12 and retune then Cancel takes 4. Reset Standard
    // takes 4, resizing 7, Default Screen Size 3, and Hints and About 1 each.
    const int roll = upTo(100);
    if (roll < 30) {
        doubleClickNeck();
    } else if (roll < 38) {
        const int scale = upTo(scaleCount);
        note(QStringLiteral("choose scale %1").arg(scale));
        choose(ui.cmbScales, scale);
        // Choosing a scale changes nothing on screen by itself. The neck changes only at the next
        // double-click.
        expected.scale = scale;
    } else if (roll < 44) {
        const int key = upTo(pitchClassCount);
        note(QStringLiteral("choose chord key %1").arg(key));
        choose(ui.cmbChordKey, key);
        expected.chordKey = key;
    } else if (roll < 50) {
        const int type = upTo(chordTypeCount);
        note(QStringLiteral("choose chord type %1").arg(type));
        choose(ui.cmbChordType, type);
        expected.chordType = type;
    } else if (roll < 60) {
        showChords();
    } else if (roll < 64) {
        note(QStringLiteral("Clear Chords"));
        QTest::mouseClick(ui.btnClearChords, Qt::LeftButton);
        expected.chordCode.clear();
        expected.key.clear();
    } else if (roll < 68) {
        note(QStringLiteral("Clear Fretboard"));
        QTest::mouseClick(ui.btnClearFrets, Qt::LeftButton);
        for (auto &string : expected.neck)
            string.fill(Look::Hidden);
        expected.key.clear();
        expected.steps.clear();
    } else if (roll < 80) {
        retune(false);
    } else if (roll < 84) {
        retune(true);
    } else if (roll < 88) {
        note(QStringLiteral("Reset Standard"));
        QTest::mouseClick(ui.Button2, Qt::LeftButton);
        // The offsets and tuning text return to standard, but expected.entries is left alone.
        // check() therefore expects the retune dialog to still hold whatever was last entered.
        expected.offsets.fill(0);
        expected.tuningText = QStringLiteral("standard");
        expected.key.clear();
    } else if (roll < 95) {
        // Widths run from 300 to 1099 and heights from 250 to 949.
        const QSize size(300 + upTo(800), 250 + upTo(700));
        note(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
        const QSize before = guitar->size();
        guitar->resize(size);
        // The size the window actually took is compared, not the requested one. A request equal to
        // the current size is not a change and leaves the state as it was.
        if (size != before)
            expected.defaultSizeChecked
                = expected.defaultSizeChecked && guitar->size() == defaultSize;
    } else if (roll < 98) {
        note(QStringLiteral("Default Screen Size"));
        ui.DefaultScreenSize1->trigger();
        expected.defaultSizeChecked = true;
    } else if (roll < 99) {
        note(QStringLiteral("Hints"));
        // Nothing in expected changes here, so the following check() requires the window to look
        // exactly as before.
        ui.Hints1->trigger();
    } else {
        note(QStringLiteral("About, Excellent"));
        const int shown = withModals([&] { ui.About1->trigger(); },
            [](QWidget *about) {
                // This treats the one modal it sees as the about form and closes it with that
                // form's button.
                QTest::mouseClick(static_cast<TAboutForm *>(about)->ui.BitBtn1, Qt::LeftButton);
            });
        QCOMPARE(shown, 1);
    }
}

void RandomInput::doubleClickNeck()
{
    const int string = upTo(neckStringCount), fret = upTo(neckFretCount);
    note(QStringLiteral("double-click string %1 fret %2").arg(string).arg(fret));
    QString text;
    // The marker is looked up by the same [string][fret] indices that check() uses for
    // expected.neck.
    const int shown = withModals([&] { doubleClick(guitar->neck().markers()[string][fret]); },
        [&](QWidget *box) { text = dismiss(box); });
    if (expected.scale < 0) {
        QCOMPARE(shown, 1);
        QCOMPARE(text, QStringLiteral("Please select a scale/mode first"));
        ++boxes;
        return;
    }
    QCOMPARE(shown, 0);
    // The clicked cell's pitch becomes the key, and every cell is judged against it. For example,
    // with key 9, a cell of pitch 2 reads degrees[(2 - 9 + 12) % 12], which is degrees[5].
    const int key = expected.pitch(string, fret);
    const std::string_view steps = scaleStepTexts[std::size_t(expected.scale)];
    const std::array<bool, 12> degrees = degreesFromSteps(steps);
    for (int s = 0; s < neckStringCount; ++s)
        for (int f = 0; f < neckFretCount; ++f) {
            const int pitch = expected.pitch(s, f);
            expected.neck[s][f] = !degrees[std::size_t((pitch - key + 12) % 12)] ? Look::Hidden
                : pitch == key                                                   ? Look::Navy
                                                                                 : Look::White;
        }
    expected.key = QString::fromStdString(keyDisplayName(key));
    expected.steps = QString::fromLatin1(steps.data(), qsizetype(steps.size()));
}

void RandomInput::showChords()
{
    note(QStringLiteral("Show Chords"));
    QString text;
    const int shown
        = withModals([&] { QTest::mouseClick(guitar->controls().btnShowChord, Qt::LeftButton); },
            [&](QWidget *box) { text = dismiss(box); });
    // Both a chord key and a chord type must have been chosen. Otherwise the only result is the
    // prompt box.
    if (expected.chordKey < 0 || expected.chordType < 0) {
        QCOMPARE(shown, 1);
        QCOMPARE(text, QStringLiteral("Please select a key/chord type first!"));
        ++boxes;
        return;
    }
    QCOMPARE(shown, 0);
    // The diagrams are expected to show this chord's code. The key field is expected to be empty
    // afterwards.
    expected.chordCode = chordShape(expected.chordKey, expected.chordType);
    expected.key.clear();
}

// Entries a user might leave in the dialog: every note name, and slips.
const std::array<QString, 9> junk = { QString(), QStringLiteral("e"), QStringLiteral("Eb"),
    QStringLiteral("H"), QStringLiteral("a#"), QStringLiteral(" A"), QStringLiteral("C# "),
    QStringLiteral("G##"), QStringLiteral("10") };

void RandomInput::retune(bool cancelOnly)
{
    Ui::TfrmRetune &dialog = frmRetune->ui;
    // The combo boxes are listed from the low E string up, so entries[s] and expected.entries[s]
    // refer to the same string.
    const std::array<QComboBox *, neckStringCount> entries = { dialog.ComboBox6, dialog.ComboBox5,
        dialog.ComboBox4, dialog.ComboBox3, dialog.comboBox2, dialog.ComboBox1 };
    QString story = cancelOnly ? QStringLiteral("Alternate Tuning, then Cancel after")
                               : QStringLiteral("Alternate Tuning, Retune with");
    bool refused = false;
    bool closedAsExpected = false;

    const int shown
        = withModals([&] { QTest::mouseClick(guitar->controls().Button1, Qt::LeftButton); },
            [&](QWidget *modal) {
                // Any other modal that appears while the Alternate Tuning button is handled is
                // closed without being checked.
                if (modal != frmRetune) {
                    dismiss(modal);
                    return;
                }
                // Change one to six entries, by picking from the list or by typing.
                const int changes = 1 + upTo(neckStringCount);
                for (int i = 0; i < changes; ++i) {
                    const int string = upTo(neckStringCount);
                    QComboBox *entry = entries[std::size_t(string)];
                    QString text;
                    // Half the changes pick an item from the list. The other half type text: one
                    // in five typed texts is taken from junk, and the rest are sharp note names.
                    if (upTo(2) == 0) {
                        const int item = upTo(pitchClassCount);
                        entry->setCurrentIndex(item);
                        text = entry->itemText(item);
                    } else {
                        text = upTo(5) == 0
                            ? junk[std::size_t(upTo(int(junk.size())))]
                            : QString::fromLatin1(sharpNames[std::size_t(upTo(12))].data());
                        // Selecting all and pressing Backspace empties the field first, so
                        // afterwards it holds exactly the typed text.
                        entry->lineEdit()->selectAll();
                        QTest::keyClick(entry->lineEdit(), Qt::Key_Backspace);
                        QTest::keyClicks(entry->lineEdit(), text);
                    }
                    // This is recorded even when the dialog is cancelled, because the entries
                    // outlive the showing.
                    expected.entries[std::size_t(string)] = text;
                    story += QStringLiteral(" %1='%2'").arg(string).arg(text);
                }
                if (cancelOnly) {
                    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
                    closedAsExpected = !frmRetune->isVisible();
                    return;
                }
                QString refusal;
                // The refusal box opens inside the dialog. A nested withModals with the dialog as
                // its outer window receives it, and any box at all counts as a refusal.
                refused = withModals([&] { QTest::mouseClick(dialog.btnRetune, Qt::LeftButton); },
                              [&](QWidget *box) { refusal = dismiss(box); })
                    > 0;
                if (refused) {
                    // The dialog stays up for a correction; leave it by Cancel or its close box.
                    closedAsExpected = frmRetune->isVisible()
                        && refusal.contains(QStringLiteral("not a note name"));
                    if (upTo(2) == 0)
                        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
                    else
                        frmRetune->close();
                } else {
                    closedAsExpected = !frmRetune->isVisible();
                }
                // Closing the dialog if it is still open lets the click that opened it return. It
                // also leaves no modal window for check() to find.
                if (frmRetune->isVisible())
                    frmRetune->close();
            });
    // The story is noted after the dialog closes because the handler builds it while the dialog is
    // open.
    note(story + (refused ? QStringLiteral(" (refused)") : QString()));
    QCOMPARE(shown, 1);
    QVERIFY2(closedAsExpected, "the dialog did not open and close as a user expects");

    // Entries kept from earlier showings count as well. A junk entry left from a cancelled showing
    // makes the next Retune be refused.
    bool allNames = true;
    for (const QString &entry : expected.entries)
        allNames = allNames && isSharpName(entry.toStdString());
    QCOMPARE(refused, !cancelOnly && !allNames);
    if (refused)
        ++retunesRefused;
    // The key field is expected to be empty after every retune, whether it was cancelled, refused
    // or applied.
    expected.key.clear();
    if (cancelOnly || refused)
        return;
    ++retunesApplied;
    QStringList texts;
    for (int s = 0; s < neckStringCount; ++s) {
        // The difference between the entry's pitch and the string's open pitch may fall outside
        // 0..11; pitch() brings it back into that range.
        expected.offsets[s]
            = noteToPitch(expected.entries[s].toStdString()) - neckStrings[s].openPitch;
        texts << expected.entries[s];
    }
    expected.tuningText = texts.join(QLatin1Char(' '));
}

void RandomInput::check()
{
    const Ui::TfrmGuitar &ui = guitar->controls();
    // Every action must have closed every window it opened.
    QVERIFY(!QApplication::activeModalWidget());

    const std::array<QLabel *, neckStringCount> letters
        = { ui.LabelE, ui.LabelA, ui.LabelD, ui.LabelG, ui.LabelB, ui.LabelE2 };
    for (int s = 0; s < neckStringCount; ++s) {
        // Each string's label must name its open pitch, which is fret 0 under the current tuning.
        QCOMPARE(letters[s]->text(), QString::fromStdString(pitchToNote(expected.pitch(s, 0))));
        for (int f = 0; f < neckFretCount; ++f) {
            const TMusic *marker = guitar->neck().markers()[s][f];
            QVERIFY2(marker->Note() >= 0 && marker->Note() < 12, qPrintable(marker->objectName()));
            QCOMPARE(marker->Note(), expected.pitch(s, f));
            QVERIFY2(lookOf(*marker) == expected.neck[s][f], qPrintable(marker->objectName()));
        }
    }
    QCOMPARE(ui.fldTuning->text(), expected.tuningText);
    QCOMPARE(ui.fldKey->text(), expected.key);
    QCOMPARE(ui.Edit2->text(), expected.steps);

    const std::array<QComboBox *, neckStringCount> entries
        = { frmRetune->ui.ComboBox6, frmRetune->ui.ComboBox5, frmRetune->ui.ComboBox4,
              frmRetune->ui.ComboBox3, frmRetune->ui.comboBox2, frmRetune->ui.ComboBox1 };
    for (int s = 0; s < neckStringCount; ++s)
        QCOMPARE(entries[s]->currentText(), expected.entries[s]);

    // At most one marker per diagram row, the one the last chord's code names.
    const std::string &code = expected.chordCode;
    for (int p = 0; p < chordPositionCount; ++p) {
        const ChordFingering fingering = decodeFingering(code, p);
        for (int row = 0; row < chordRowCount; ++row) {
            const FingeredString &played = fingering.strings[std::size_t(diagramRowString(row))];
            const bool muted = played.play == StringPlay::muted;
            // Open and muted strings light column 0, and a pressed string lights its own column.
            // Any other kind of play lights no column in that row.
            const int litColumn = muted || played.play == StringPlay::open ? 0
                : played.play == StringPlay::pressed                       ? played.column
                                                                           : -1;
            int shownInRow = 0;
            for (int c = 0; c < chordColumnCount; ++c) {
                const TNote *marker = guitar->chordDiagrams().markers()[p][row][c];
                const bool shown = marker->brushStyle() == TShape::bsSolid;
                shownInRow += shown;
                QVERIFY2(shown == (c == litColumn), qPrintable(marker->objectName()));
                if (shown)
                    QCOMPARE(marker->brushColor(), muted ? QColor(Qt::black) : QColor(Qt::white));
            }
            QVERIFY(shownInRow <= 1);
        }
        // Letters stand for frets 10 and up; digits show as they are; no code, no text.
        for (int column = 0; column < shapeLabelCount; ++column)
            QCOMPARE(guitar->chordDiagrams().fretBoxes()[p][column]->text(),
                QString::fromStdString(fingering.labelTexts[std::size_t(column)]));
    }

    // The scale area keeps its one-pixel seam at the right; the chord area its width.
    QCOMPARE(ui.PanelScale->width(), 636 + guitar->width() - defaultSize.width());
    // The chord area keeps its width whatever size the window is given.
    QCOMPARE(ui.Panel1->width(), 636);
    QCOMPARE(ui.DefaultScreenSize1->isChecked(), expected.defaultSizeChecked);
}

} // namespace

QTEST_MAIN(RandomInput)
#include "tst_random_input.moc"
