/*
 * Builds and drives the three chord diagrams on controls handed in by the caller. The constructor
 * makes the markers inside each panel at the places ChordLayout gives, fills the key and type
 * lists, groups each panel's grid, markers and fret boxes for mirroring, and puts a ChordFocus
 * over the panels that reads its texts back through positionText. TurnOnChords and showFretNums
 * decode a shape code per position, and light markers or fill the fret boxes from it. positionText
 * and positionFrets combine the lit code with the boxes' current text. Each method that changes
 * what is shown ends with diagramsChanged, so screen readers can be told of the change.
 */
#include "ChordDiagrams.h"

#include "ChordFocus.h"
#include "ChordText.h"
#include "Components.h"
#include "Music.h"
#include "flCapo.h"
#include "flChordInf.h"
#include "ui_flMainForm.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Ties the layout's counts to the shape code's counts, so decoded positions, strings and labels
// index the markers and boxes directly.
static_assert(chordPositionCount == shapePositionCount && chordRowCount == guitarStringCount
    && fretBoxCount == shapeLabelCount);

QString qstr(std::string_view text)
{
    // Uses the view's explicit size, so the text needs no terminating null.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

ChordControls chordControlsOf(const Ui::TfrmGuitar &ui)
{
    // Maps the design's control names to roles: Panel1 is the area, then panels, fret boxes and
    // grid pictures are given for positions 1 to 3 in that order.
    return {
        ui.Panel1,
        { ui.Panel2, ui.Panel5, ui.Panel3 },
        { {
            { ui.c1f1, ui.c1f2, ui.c1f3, ui.c1f4 },
            { ui.c2f1, ui.c2f2, ui.c2f3, ui.c2f4 },
            { ui.c3f1, ui.c3f2, ui.c3f3, ui.c3f4 },
        } },
        ui.cmbChordKey,
        ui.cmbChordType,
        ui.fldChordName,
        ui.txtMakeup,
        { ui.Image4, ui.Image3, ui.Image1 },
    };
}

ChordDiagrams::ChordDiagrams(const ChordControls &controls)
    : m_controls(controls)
    , m_designedName(controls.name->geometry())
{
    for (int position = 0; position < chordPositionCount; ++position) {
        for (int row = 0; row < chordRowCount; ++row) {
            for (int column = 0; column < chordColumnCount; ++column) {
                auto *marker = new TNote(m_controls.panels[position]);
                // Position and row count from 1, the column from 0: position 2, row 3, column 0 is
                // named "chord230".
                marker->setObjectName(
                    QStringLiteral("chord%1%2%3").arg(position + 1).arg(row + 1).arg(column));
                // Column 0 is the square and takes the row's squareTop; the dots take dotTop, so
                // for row 1 the square sits at 12 and the dots at 13.
                const int top = column == 0 ? chordRows[row].squareTop : chordRows[row].dotTop;
                marker->setGeometry(
                    chordColumnLefts[column], top, chordMarkerWidth, chordMarkerHeight);
                marker->setShape(column == 0 ? TShape::stRoundSquare : TShape::stCircle);
                m_markers[position][row][column] = marker;
            }
        }
    }
    for (std::string_view key : keyNames)
        m_controls.keys->addItem(qstr(key));
    // Both lists start with no selection, so their current text is empty and chordSelected is
    // false until the user picks from each.
    m_controls.keys->setCurrentIndex(-1);
    for (std::string_view type : chordTypeNames)
        m_controls.types->addItem(qstr(type));
    m_controls.types->setCurrentIndex(-1);

    m_mirrors.reserve(chordPositionCount);
    for (int position = 0; position < chordPositionCount; ++position) {
        QWidget *panel = m_controls.panels[position];
        // Mirrored about the panel's centre line (x = 50.5, the panel being 101
        // wide), not the grid's: the grid picture's control is 81 wide at left
        // 16 with its 79-pixel bitmap centred, so the grid's centre line is
        // x = 56.5, and about it the squares (left 2, 13 wide) would land at 98
        // to 110, past the panel's right edge. About the panel's line they land
        // at 86 to 98, the grid moves to left 4 (bitmap 5 to 83) and the dots
        // and fret boxes keep their places relative to the flipped grid.
        MirroredGroup &mirror = m_mirrors.emplace_back(panel->width());
        // One group per panel, covering its grid picture, its 30 markers and its 4 fret boxes.
        mirror.add(m_controls.grids[position]);
        for (const auto &row : m_markers[position])
            for (TNote *marker : row)
                mirror.add(marker);
        for (QLineEdit *box : m_controls.fretBoxes[position])
            mirror.add(box);
    }
    for (int position = 0; position < chordPositionCount; ++position) {
        for (int column = 0; column < fretBoxCount; ++column)
            m_controls.fretBoxes[position][column]->setAccessibleName(
                QStringLiteral("Position %1, fret box %2").arg(position + 1).arg(column + 1));
    }
    // The describe callback routes back to positionText, so the focus widget and the accessibility
    // interfaces read the diagrams as they are at that moment.
    m_focus = new ChordFocus(
        m_controls.panels, [this](int position) { return positionText(position); },
        m_controls.area);
}

void ChordDiagrams::setMirrored(bool mirrored)
{
    for (MirroredGroup &mirror : m_mirrors)
        mirror.setMirrored(mirrored);
}

std::array<QString, fretBoxCount> ChordDiagrams::fretLabels(int position) const
{
    std::array<QString, fretBoxCount> labels;
    // Reads the boxes at call time, so labels follow whatever showFretNums last wrote or clear
    // emptied.
    for (int column = 0; column < fretBoxCount; ++column)
        labels[std::size_t(column)] = m_controls.fretBoxes[position][column]->text();
    return labels;
}

QString ChordDiagrams::positionText(int position) const
{
    // Decodes the lit code, not the code last passed to showFretNums.
    return chordPositionText(
        position, decodeFingering(m_litCode, position), fretLabels(position), m_capo);
}

QString ChordDiagrams::positionFrets(int position) const
{
    return chordPositionFrets(decodeFingering(m_litCode, position), fretLabels(position));
}

void ChordDiagrams::setOnPositionClick(std::function<void(int position)> handler)
{
    m_focus->setOnPress(std::move(handler));
}

QString ChordDiagrams::noChordSelectedText()
{
    return QStringLiteral("Please select a key/chord type first!");
}

bool ChordDiagrams::chordSelected() const
{
    // Empty text on either list, as after construction with index -1, counts as nothing selected.
    return !m_controls.types->currentText().isEmpty() && !m_controls.keys->currentText().isEmpty();
}

int ChordDiagrams::selectedKey() const
{
    return m_controls.keys->currentIndex();
}

int ChordDiagrams::selectedType() const
{
    return m_controls.types->currentIndex();
}

void ChordDiagrams::clearName()
{
    m_controls.name->clear();
}

void ChordDiagrams::showName()
{
    showName(selectedKey(), selectedType());
}

void ChordDiagrams::showName(int key, int chordType)
{
    // The name uses the lists' item texts for the given indexes; an index outside a list gives
    // that part empty text.
    QString name
        = m_controls.keys->itemText(key) + QLatin1Char(' ') + m_controls.types->itemText(chordType);
    if (m_capo > 0)
        name += capoNameText(m_capo, m_controls.keys->itemText(capoShapesKey(key, m_capo)));
    m_controls.name->setText(name);
}

void ChordDiagrams::setCapo(int fret)
{
    // An unchanged fret returns early: no new layout and no extra report.
    if (fret == m_capo)
        return;
    m_capo = fret;
    if (m_capo > 0) {
        const QRect first = m_controls.panels.front()->geometry();
        const QRect last = m_controls.panels.back()->geometry();
        // QRect::right() is left + width - 1, hence the + 1: a first panel at left 10 and a last
        // panel ending at right 330 give a width of 321. The field keeps its designed top and
        // height.
        m_controls.name->setGeometry(first.left(), m_designedName.top(),
            last.right() + 1 - first.left(), m_designedName.height());
    } else {
        m_controls.name->setGeometry(m_designedName);
    }
    m_focus->diagramsChanged();
}

void ChordDiagrams::showMakeup(int chordType)
{
    m_controls.makeup->setText(QString::fromStdString(chordMakeup(chordType)));
}

void ChordDiagrams::TurnOnChords(const std::string &shapeCode)
{
    // Stored first, so positionText reports the new shape.
    m_litCode = shapeCode;
    // Every string state is read before any marker is touched.
    std::array<ChordFingering, chordPositionCount> fingerings;
    for (int position = 0; position < chordPositionCount; ++position)
        fingerings[std::size_t(position)] = decodeFingering(shapeCode, position);

    TMarkerMessage openShow = openStringShowMessage();
    TMarkerMessage mutedShow = mutedStringShowMessage();
    for (int position = 0; position < chordPositionCount; ++position) {
        for (int row = 0; row < chordRowCount; ++row) {
            // diagramRowString turns a row (high E first) into the fingering's string index (low E
            // first).
            const FingeredString &played
                = fingerings[std::size_t(position)].strings[std::size_t(diagramRowString(row))];
            auto &markers = m_markers[position][row];
            // Open and pressed strings both light the marker in the string's decoded column; a
            // muted string always shows on the square in column 0; an unshown string is left
            // alone. Nothing here hides markers lit earlier; clear does that.
            switch (played.play) {
            case StringPlay::open:
            case StringPlay::pressed:
                markers[std::size_t(played.column)]->Dispatch(openShow);
                break;
            case StringPlay::muted:
                markers[0]->Dispatch(mutedShow);
                break;
            case StringPlay::unshown:
                break;
            }
        }
    }
    m_focus->diagramsChanged();
}

void ChordDiagrams::showFretNums(const std::string &shapeCode)
{
    for (int position = 0; position < chordPositionCount; ++position) {
        const ChordFingering fingering = decodeFingering(shapeCode, position);
        for (int column = 0; column < fretBoxCount; ++column)
            m_controls.fretBoxes[position][column]->setText(
                QString::fromStdString(fingering.labelTexts[std::size_t(column)]));
    }
    m_focus->diagramsChanged();
}

void ChordDiagrams::clear()
{
    TMarkerMessage message = hideMessage();
    // Hides by walking every component of the area, so any TNote under it is reached, not only
    // those in m_markers.
    const auto components = componentsOf(m_controls.area);
    for (QObject *component : components) {
        if (auto *marker = qobject_cast<TNote *>(component))
            marker->Dispatch(message);
    }
    for (const auto &boxes : m_controls.fretBoxes) {
        for (QLineEdit *box : boxes)
            box->clear();
    }
    m_controls.name->clear();
    // With the code emptied, positionText and positionFrets no longer decode the former shape.
    m_litCode.clear();
    m_focus->diagramsChanged();
}
