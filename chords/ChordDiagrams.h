#pragma once

// The chord diagrams: three fingerings of a chord, lit from its shape code,
// with the fret number boxes, the chord's name and its makeup. They work on
// the controls they are given and know nothing of the window around them.

#include "ChordLayout.h"
#include "MirroredGroup.h"

#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

class ChordFocus;
class QComboBox;
class QLineEdit;
class QWidget;
class TNote;

// The controls of the chord area the diagrams work on.
struct ChordControls
{
    QWidget *area = nullptr;                             // holds everything below
    std::array<QWidget *, chordPositionCount> panels {}; // positions 1 to 3
    std::array<std::array<QLineEdit *, fretBoxCount>, chordPositionCount> fretBoxes {};
    QComboBox *keys = nullptr;
    QComboBox *types = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *makeup = nullptr;
    std::array<QWidget *, chordPositionCount> grids {}; // the grid pictures, positions 1 to 3
};

namespace Ui {
class TfrmGuitar;
}
// The chord area's controls in the main window's design.
ChordControls chordControlsOf(const Ui::TfrmGuitar &design);

using ChordMarkers = std::array<std::array<std::array<TNote *, chordColumnCount>, chordRowCount>,
    chordPositionCount>;

class ChordDiagrams
{
public:
    // Makes the 90 markers and fills the key and chord type lists.
    explicit ChordDiagrams(const ChordControls &controls);

    static QString noChordSelectedText();

    // By position, string row (high E first) and column (0 = open/muted square).
    const ChordMarkers &markers() const { return m_markers; }
    // By position and column.
    const auto &fretBoxes() const { return m_controls.fretBoxes; }

    // The type list is checked before the key list, as the message names them.
    bool chordSelected() const;
    int selectedKey() const;
    int selectedType() const;

    // Hides every chord marker, empties the fret boxes and the name.
    void clear();
    void clearName();
    // The key and type as the lists show them, then the capo and the shapes' key while a
    // capo is on: "D major (capo 2: C shapes)".
    void showName();
    void showName(int key, int chordType);
    // A capo on fret 1 and up, or none (0). While one is on, the name field spans the three
    // diagrams, for the longer name; the diagrams show the shapes to play behind it.
    void setCapo(int fret);
    int capo() const { return m_capo; }
    void showMakeup(int chordType);
    void TurnOnChords(const std::string &shapeCode);
    void showFretNums(const std::string &shapeCode);

    // The diagrams' one stop in the Tab order, with its focus position.
    ChordFocus *focus() const { return m_focus; }
    // Called with the position (counting from 0) whose diagram the user clicked.
    void setOnPositionClick(std::function<void(int position)> handler);
    // What screen readers read for a position (counting from 0): its strings as
    // its markers and fret boxes show them.
    QString positionText(int position) const;
    // The position's frets from the low E string up ("x02220"); empty while nothing is shown.
    QString positionFrets(int position) const;
    // The left-handed view: each diagram mirrored within its panel, the
    // open/muted squares right of the grid; the panels keep their order.
    void setMirrored(bool mirrored);
    bool isMirrored() const { return m_mirrors.front().isMirrored(); }

private:
    // What the position's fret boxes say.
    std::array<QString, fretBoxCount> fretLabels(int position) const;

    ChordControls m_controls;
    ChordMarkers m_markers {};
    // The shape code whose fingerings are lit; empty while nothing is.
    std::string m_litCode;
    int m_capo = 0;
    QRect m_designedName;
    ChordFocus *m_focus = nullptr;        // owned by the chord area
    std::vector<MirroredGroup> m_mirrors; // one per panel
};
