#pragma once

// The "Name a Chord" window: six fields hold a shape, one per string ("x" not played, "0" open, or
// a fret), and the list "Names" says which chord the shape sounds in the tuning in force, best
// name first. The same shape is marked on the neck: the window tells when its marks change, and
// takes a click on the neck as marking or unmarking that position. It does not block the main
// window; closing it only hides it.

#include "ChordNames.h"
#include "SoundingPitch.h"
#include "ui_ChordNameWindow.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;

class ChordNameWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ChordNameWindow(QWidget *parent = nullptr);
    ~ChordNameWindow() override;

    // The pitches named and played; a field's frets are checked against its capo.
    void setTuning(const NeckTuning &tuning);

    // The fret each field marks, low E first; notPlayed for "x" and for a field still to mend.
    const FrettedShape &shape() const { return m_shape; }
    // The notes the shape sounds, low E string first, as MIDI note numbers.
    std::vector<int> soundingNotes() const;

    // A click on the neck: marks the position as its string's fret, or unmarks it when it is.
    void togglePosition(int string, int fret);

    static QString promptText();

    const Ui::ChordNameWindow &controls() const { return ui; }

Q_SIGNALS:
    void shapeChanged();
    // Show in Diagrams, with the best name's root as the key and its catalogue type.
    void showInDiagramsRequested(int key, int chordType);
    // Play, with the shape's notes from the low E string up.
    void playRequested(const std::vector<int> &notes);
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct StringField
    {
        QLineEdit *field;
        QLabel *problem;
    };

    void fieldEdited(int string);
    void clearFields();
    void showNames();
    void showInDiagrams();

    Ui::ChordNameWindow ui;
    // Low E first, as strings count; the fields run from high E down.
    std::array<StringField, guitarStringCount> m_strings {};
    NeckTuning m_tuning = standardNeckTuning;
    FrettedShape m_shape = unplayedShape;
    std::string m_bestName;
};
