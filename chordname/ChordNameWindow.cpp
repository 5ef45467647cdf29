/*
 * Keeps one fret per guitar string in m_shape, fed by six text fields. Each edit is read, checked
 * against the capo and stored, after which the list of chord names and the buttons are refreshed
 * and shapeChanged is emitted. Neck clicks (togglePosition) and Clear only rewrite field text, so
 * they reach m_shape through the same fieldEdited path. setTuning re-reads every field, because a
 * capo changes which frets can sound. Play and Show in Diagrams emit requests built from the
 * sounding notes and the best chord name.
 */
#include "ChordNameWindow.h"

#include "Music.h"
#include "WindowFonts.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString notPlayedText()
{
    return QStringLiteral("x");
}

// What a field holds: a fret, "x", or something to mend.
struct FieldReading
{
    bool valid = false;
    int fret = notPlayed;
};

// "x" in any case means not played; otherwise the trimmed text must be digits only, within 0 to
// highestFret. For example, "+3" parses with toInt but fails the digit check, so it reads as
// invalid.
FieldReading readField(const QString &text)
{
    const QString entry = text.trimmed();
    if (entry.compare(notPlayedText(), Qt::CaseInsensitive) == 0)
        return { true, notPlayed };
    bool number = false;
    const int fret = entry.toInt(&number);
    // Digits only: no signs, blanks or "+".
    const bool digits = !entry.isEmpty()
        && std::all_of(entry.begin(), entry.end(), [](QChar c) { return c.isDigit(); });
    if (!number || !digits || fret < 0 || fret > highestFret)
        return {};
    return { true, fret };
}

} // namespace

ChordNameWindow::ChordNameWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    ui.setupUi(this);
    applyFonts(this, std::span<const ControlFont> {});
    m_strings = { {
        { ui.fldLowE, ui.lblLowEProblem },
        { ui.fldA, ui.lblAProblem },
        { ui.fldD, ui.lblDProblem },
        { ui.fldG, ui.lblGProblem },
        { ui.fldB, ui.lblBProblem },
        { ui.fldHighE, ui.lblHighEProblem },
    } };
    const std::array captions { ui.lblLowE, ui.lblA, ui.lblD, ui.lblG, ui.lblB, ui.lblHighE };
    // Pairs each field with its caption for screen readers, colours its problem label dark red,
    // and routes every text change to fieldEdited with that string's index.
    for (int string = 0; string < guitarStringCount; ++string) {
        const StringField &each = m_strings[std::size_t(string)];
        each.field->setAccessibleName(captions[std::size_t(string)]->text());
        QPalette palette = each.problem->palette();
        palette.setColor(QPalette::WindowText, Qt::darkRed);
        each.problem->setPalette(palette);
        connect(each.field, &QLineEdit::textChanged, this, [this, string] { fieldEdited(string); });
    }
    ui.lstNames->setAccessibleName(ui.lblNames->text());
    ui.shpMarked->setShape(TShape::stRoundSquare);
    ui.shpMarked->setBrushColor(markerMarked);
    connect(ui.btnShowInDiagrams, &QPushButton::clicked, this, &ChordNameWindow::showInDiagrams);
    connect(
        ui.btnPlay, &QPushButton::clicked, this, [this] { Q_EMIT playRequested(soundingNotes()); });
    connect(ui.btnClear, &QPushButton::clicked, this, &ChordNameWindow::clearFields);
    showNames();
}

ChordNameWindow::~ChordNameWindow() = default;

QString ChordNameWindow::promptText()
{
    return QStringLiteral("Mark one position per string, on the neck or in the fields.");
}

void ChordNameWindow::setTuning(const NeckTuning &tuning)
{
    m_tuning = tuning;
    // A capo changes which frets a field takes.
    for (int string = 0; string < guitarStringCount; ++string)
        fieldEdited(string);
    // Called even when no field changed, because the tuning alone changes which notes sound.
    showNames();
}

std::vector<int> ChordNameWindow::soundingNotes() const
{
    return shapeNotes(m_tuning, m_shape);
}

void ChordNameWindow::togglePosition(int string, int fret)
{
    if (string < 0 || string >= guitarStringCount)
        return;
    QLineEdit *field = m_strings[std::size_t(string)].field;
    // Clicking the fret already marked sets the field to "x", which clears that string. The
    // field's textChanged connection then carries the change into m_shape.
    field->setText(m_shape[std::size_t(string)] == fret ? notPlayedText() : QString::number(fret));
}

void ChordNameWindow::fieldEdited(int string)
{
    const StringField &each = m_strings[std::size_t(string)];
    const FieldReading reading = readField(each.field->text());
    int fret = notPlayed;
    QString problem;
    if (!reading.valid) {
        problem = QStringLiteral("Type x, 0 or a fret from 1 to %1").arg(highestFret);
    } else if (reading.fret != notPlayed) {
        // What the fret sounds as: the open string is the string at the capo, and frets behind
        // it cannot sound.
        const int sounding = soundingFret(m_tuning, reading.fret);
        if (sounding < 0) {
            problem = QStringLiteral("Behind the capo: type x or a fret from %1 to %2")
                          .arg(m_tuning.capo)
                          .arg(highestFret);
        } else if (sounding != reading.fret) {
            // The replacement text re-enters fieldEdited, where the sounding fret equals the typed
            // one and is stored. Returning here leaves the store, the refresh and the signal to
            // that second pass, so they happen only once.
            each.field->setText(QString::number(sounding)); // comes back here
            return;
        } else {
            fret = reading.fret;
        }
    }
    // An invalid or behind-capo entry clears the string in m_shape while its problem text is
    // shown.
    each.problem->setText(problem);
    // An unchanged fret skips the refresh and the signal, so setTuning's re-read does not emit
    // shapeChanged for strings whose fret stayed the same.
    if (fret == m_shape[std::size_t(string)])
        return;
    m_shape[std::size_t(string)] = fret;
    showNames();
    Q_EMIT shapeChanged();
}

void ChordNameWindow::clearFields()
{
    for (const StringField &each : m_strings)
        each.field->setText(notPlayedText());
}

void ChordNameWindow::showNames()
{
    const std::vector<int> notes = soundingNotes();
    std::vector<std::string> lines = chordNameLines(notes);
    // The prompt stands in when no name is found, so lines.front() below always exists.
    if (lines.empty())
        lines.push_back(promptText().toStdString());
    ui.lstNames->clear();
    for (const std::string &line : lines)
        ui.lstNames->addItem(fromUtf8(line));

    const std::vector<ChordName> names = chordNamesOfNotes(notes);
    // Enabled by the same test that showInDiagrams applies, so a click always has a catalogue type
    // to send.
    ui.btnShowInDiagrams->setEnabled(!names.empty()
        && chordKinds[std::size_t(names.front().kind)].catalogueType != noCatalogueType);
    ui.btnPlay->setEnabled(!notes.empty());

    // Screen readers hear of a new best name as the first item's name changing.
    if (lines.front() == m_bestName)
        return;
    m_bestName = lines.front();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(ui.lstNames, QAccessible::NameChanged);
        event.setChild(0);
        QAccessible::updateAccessibility(&event);
    }
}

void ChordNameWindow::showInDiagrams()
{
    const std::vector<ChordName> names = chordNamesOfNotes(soundingNotes());
    if (names.empty())
        return;
    const int type = chordKinds[std::size_t(names.front().kind)].catalogueType;
    if (type != noCatalogueType)
        Q_EMIT showInDiagramsRequested(names.front().root, type);
}

void ChordNameWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Emitted after the base handling of the close.
    Q_EMIT closed();
}
