#pragma once

// The neck: its 138 markers, the string letters, standard tuning, retuning a
// string, and showing a scale. It works on the controls it is given and
// knows nothing of the window around them.

#include "MirroredGroup.h"
#include "NeckGrid.h"
#include "NeckMarks.h"
#include "NeckSpelling.h"

#include <QObject>
#include <QString>
#include <array>
#include <unordered_map>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class NeckCapo;
class NeckFocus;
class NeckLabels;
class QWidget;
class TMusic;
struct NeckTuning;

// The controls of the scale area the neck works on.
struct NeckControls
{
    QWidget *panel = nullptr;        // the markers are made in it
    QWidget *markersBelow = nullptr; // markers stack under this one, above picture and strings
    std::array<QLabel *, neckStringCount> letters {};  // low E first
    QLineEdit *tuning = nullptr;                       // the tuning flag field
    QLineEdit *key = nullptr;                          // the key's name
    QLineEdit *steps = nullptr;                        // the scale's step text
    QComboBox *scales = nullptr;                       // the scale/mode list
    QLabel *picture = nullptr;                         // the neck picture
    std::array<QWidget *, neckStringCount> strings {}; // the string bars, low E first
};

namespace Ui {
class TfrmGuitar;
}
// The scale area's controls in the main window's design.
NeckControls neckControlsOf(const Ui::TfrmGuitar &design);

class Neck : public QObject
{
    Q_OBJECT

public:
    // Makes the markers at their standard pitches and fills the scale list.
    explicit Neck(const NeckControls &controls);

    static QString noScaleSelectedText();

    // By string (low E first) and fret (0 = open).
    const NeckMarkers &markers() const { return m_markers; }
    TMusic *marker(int string, int fret) const { return m_markers[string][fret]; }

    // The neck's one stop in the Tab order, with its focus cell.
    NeckFocus *focus() const { return m_focus; }

    // Every marker back to its standard pitch, the standard letters, and the
    // tuning field's standard flag.
    void tuneStandard();
    // Moves every marker of one string by offset semitones.
    void transposeString(int string, int offset);
    void setStringLetter(int string, const QString &letter);
    void setTuningText(const QString &text);
    bool isStandardTuning() const;
    // The tuning in force, as the open strings' markers carry it.
    NeckTuning tuning() const;

    bool scaleSelected() const;
    // Hides every marker and empties the step text.
    void clear();
    // Writes the scale's steps and the key's name, and lights the scale in the
    // key: through the standard pitch groups, or from each marker's own pitch
    // after a retune.
    void showScale(int key);
    void showScaleInAlternateTuning(int key);

    // Note names or scale degrees on the lit positions, spelled for the key, or none.
    void setNoteLabels(NoteLabels labels);
    NoteLabels noteLabels() const { return m_spelling.labels(); }
    // The scale shown, spelled, while labels are on: "B♭ Major (Ionian mode): B♭ C D E♭ F G A".
    QString spelledScaleLine() const { return m_spelling.scaleLine(); }
    const NeckSpelling &spelling() const { return m_spelling; }

    // A capo on fret 1 to highestCapoFret, or none (0): drawn across the strings, and the
    // positions behind it out of reach: put out, never lit, deaf to clicks and skipped by
    // the keyboard. The markers keep their pitches: a capo changes no fretted note.
    void setCapo(int fret);
    int capo() const { return m_capo; }
    // Whether the position at fret, or the marker's, is in reach with the capo in place.
    bool reachable(int fret) const;
    bool reachable(const TMusic *marker) const;
    // Puts out every marker and lights the scale (catalogue index) in key again, as the
    // scale display does, leaving the key and step fields as they are.
    void relightScale(int scale, int key);

    // Marking positions to name a chord: the marks show, a double-click shows no scale, Enter
    // and Return on the neck do nothing, and Space asks for a mark (NeckFocus::markRequested).
    void setMarking(bool marking);
    bool isMarking() const { return m_marking; }
    void setMarks(const StringFrets &marks);
    const NeckMarks &marks() const { return m_marks; }

    // The left-handed view: picture, string bars, letters and markers mirrored
    // about the neck picture's vertical centre line, the nut at the right.
    void setMirrored(bool mirrored);
    bool isMirrored() const { return m_mirror.isMirrored(); }

Q_SIGNALS:
    // The marker the user double-clicked, or whose position was chosen with
    // Enter, Return or Space on the neck.
    void doubleClicked(TMusic *marker);
    // The marker the user pressed the left mouse button on.
    void clicked(TMusic *marker);

private:
    std::array<int, 12> showScaleHeader(int key);
    void scaleLit(int scale, int key);
    void labelsChanged();
    void lightByPitchGroups(const std::array<int, 12> &placed, int key);
    void lightByOwnPitch(const std::array<int, 12> &placed, int key);
    void putOutUnreachable();

    NeckControls m_controls;
    NeckMarkers m_markers {};
    // The markers of each standard pitch, in the order the scale display sends to them.
    std::array<std::vector<TMusic *>, 12> m_pitchGroups;
    NeckSpelling m_spelling;
    NeckFocus *m_focus = nullptr;   // owned by the panel
    NeckLabels *m_labels = nullptr; // owned by the panel, made when labels are first turned on
    NeckMarks m_marks;
    bool m_marking = false;
    MirroredGroup m_mirror;
    std::unordered_map<const TMusic *, int> m_fretOf;
    int m_capo = 0;
    NeckCapo *m_capoView = nullptr; // owned by the panel; made for the first capo
};
