#pragma once

// What the exported and copied pictures of the window's areas are called, and
// the chords' text line that goes with them on the clipboard (the scale's is
// spelledScaleLine, spelled as the note labels spell it).

#include <QString>
#include <QStringList>

// "C Major (Ionian mode)": the key as the key field shows it, then the scale.
QString scaleTitle(int scale, int key);
// "A major chords".
QString chordsTitle(int key, int chordType);
// "A major: x02220 577655 x(12)(11)9(10)9": the chord, the capo while one is on
// ("D major, capo 2: x32010 …"), then each position's frets from the low E string up.
QString chordLine(int key, int chordType, int capo, const QStringList &positionFrets);

// A file name for the picture of what the title says, with the suffix: a key's
// "/" becomes "-" ("A#-Bb major chords.png").
QString pictureFileName(const QString &title, const QString &suffix);
