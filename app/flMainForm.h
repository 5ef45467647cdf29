#pragma once

// The main window: the neck with its scale controls above, the chord
// diagrams below. Its operations hand on to the neck (fretboard/) and the
// diagrams (chords/); the window itself keeps the frame, the shared clear
// handler, which knows both areas, and the commands of its menus.

#include "AreaPicture.h"
#include "TuningTarget.h"
#include "ui_flMainForm.h"

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ChordDiagrams;
class ChordNameWindow;
class Neck;
class SoundPlayer;
class TMusic;

class TfrmGuitar : public QMainWindow, public TuningTarget
{
    Q_OBJECT

public:
    explicit TfrmGuitar(QWidget *parent = nullptr);
    ~TfrmGuitar() override;

    // Start-up and frame (flMainForm.cpp).
    void FormCreate(QObject *Sender);
    void FormResize(QObject *Sender);
    void DefaultScreenSize1Click(QObject *Sender);
    void Exit1Click(QObject *Sender);
    void About1Click(QObject *Sender);
    // Empties the key field, then the neck or the chord area by sender.
    void btnClearFretsClick(QObject *Sender);

    // The neck and the scale display (NeckCommands.cpp).
    void noteDblClick(QObject *Sender);
    void scaleControl(int key);
    void altScaleControl(int key);

    // Retuning (NeckCommands.cpp).
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void tuneStandard() override;
    // tuneAltE, tuneAltA, tuneAltD, tuneAltG, tuneAltB and tuneAltE2 (TuningTarget) each
    // hand their string to this one.
    void tuneAltString(int string, int offset) override;
    void setStringLetter(int string, const QString &letter) override;
    void setTuningText(const QString &text) override;

    // The left-handed view, the note labels, the tuning presets and the capo
    // (SettingsCommands.cpp).
    void LeftHanded1Click(QObject *Sender);
    void NoteLabelsClick(QObject *Sender);
    // By index in the preset table; "Standard" is "Reset Standard".
    void tuningPresetClick(std::size_t preset);
    // The capo for the rest of the run: on fret 1 to highestCapoFret, or none (0), as the
    // Settings menu's Capo items choose it. The neck, the chord diagrams and the sound follow;
    // a scale or chord on show is shown again for it. False, with nothing changed, for any
    // other fret.
    bool setCapo(int fret);
    int capo() const;

    // The chord diagrams (ChordCommands.cpp).
    void btnShowChordClick(QObject *Sender);
    void showMakeup(int chordType);
    void TurnOnChords(const std::string &shapeCode);
    void showFretNums(const std::string &shapeCode);
    // Name, makeup and the three diagrams of the chord, with the shapes to play for the capo.
    void drawChord(int key, int chordType);

    // Sound (SoundCommands.cpp): clicks on the neck and the diagrams, and the Sound menu.
    void noteClick(TMusic *marker);
    void chordPositionClick(int position);
    void PlayScale1Click(QObject *Sender);
    void PlayChordClick(int position);
    void Mute1Click(QObject *Sender);
    // The Sound menu's commands are enabled while there is something to play.
    void updateSoundCommands();
    const SoundPlayer &soundPlayer() const { return *m_sound; }

    // Tools → Name a Chord (ChordNameCommands.cpp): opens the window, or brings it to the front.
    void NameAChord1Click(QObject *Sender);
    // The window once made; none before the command is first used.
    ChordNameWindow *chordNamer() const { return m_chordNamer; }

    // Printing (PrintCommands.cpp).
    void Print1Click(QObject *Sender);
    void PrintSetup1Click(QObject *Sender);
    void PrintScreen1Click(QObject *Sender);
    // Pictures of the areas (ExportCommands.cpp): File, Export... and the Edit menu.
    enum class Area
    {
        Scale,
        Chords,
        Window
    };
    void Export1Click(QObject *Sender);
    // Copy Scale Area or Copy Chord Area by sender.
    void CopyAreaClick(QObject *Sender);
    // Writes the area as it is shown into the file; the empty text, or one message saying why not.
    QString exportArea(Area area, const QString &fileName, PictureType type);
    // The area in the client area's coordinates, and what it shows ("C Major (Ionian mode)").
    QRect areaRect(Area area) const;
    QString areaTitle(Area area) const;

    // What the print unit needs of the window: the area it copies, the progress text.
    QWidget *clientArea() const { return ui.client; }
    void setStatusText(const QString &text);
    // The spelled scale on the neck while labels are on (NeckCommands.cpp): written when a
    // scale is shown or the labels change, emptied with the neck; other texts stay.
    void updateScaleLine();

    // The controls of the design by name, to read them and to act on them as a
    // user would; other units change the window through its operations.
    const Ui::TfrmGuitar &controls() const { return ui; }
    const Neck &neck() const { return *m_neck; }
    const ChordDiagrams &chordDiagrams() const { return *m_chords; }

Q_SIGNALS:
    void capoChanged(int fret);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void connectControls();
    void makeTuningPresetItems();
    void makeCapoItems();
    void connectSound();
    // Plays for a Sound menu command: when there can be no sound, says why, once each time the
    // sound is lost.
    void playFromMenu(const std::vector<int> &notes, int spacingMs, int ringMs);
    void tellSoundUnavailable();
    void makeChordNamer();
    // The strings were retuned: what is named follows.
    void tuningChanged();
    // The notes of a position of the chord on show, as drawn for the capo.
    std::vector<int> shownChordMidi(int position) const;

    // What the display shows, as it was when it was drawn; the lists may have changed since.
    struct ShownScale
    {
        int scale;
        int key;
    };
    struct ShownChord
    {
        int key;
        int type;
    };

    Ui::TfrmGuitar ui;
    std::unique_ptr<Neck> m_neck;
    std::unique_ptr<ChordDiagrams> m_chords;
    std::unique_ptr<SoundPlayer> m_sound;
    ChordNameWindow *m_chordNamer = nullptr; // a window of its own, owned by this one
    std::optional<ShownScale> m_shownScale;
    std::optional<ShownChord> m_shownChord;
    std::vector<QAction *> m_capoItems; // None, then frets 1 up
    // A Sound menu command was given while the sound was still loading.
    bool m_soundCommandWaiting = false;
    bool m_soundUnavailableTold = false;
    // The status bar shows the spelled scale, not a text of the print commands.
    bool m_statusShowsScaleLine = false;
    // Where the last export went, for the next one.
    QString m_exportFolder;

    int defaultHeight = 0;
    int defaultWidth = 0;
    int defaultScaleWidth = 0;
    bool created = false;
    bool placed = false;
};

extern TfrmGuitar *frmGuitar;
extern int printPercent;
