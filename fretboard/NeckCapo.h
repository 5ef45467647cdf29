#pragma once

// The capo on the neck: a bar across the six strings just behind the fret wire it
// presses against, right of the dots of its fret, and the positions behind it, from the
// nut up to the fret wire before, shaded as out of reach. Drawn in whole device pixels, so it stays
// sharp on a denser screen, and mirrored with the neck in the left-handed view. Hidden while there
// is no capo, so the neck then looks as it always has.

#include <QWidget>

class MirroredGroup;

class NeckCapo : public QWidget
{
    Q_OBJECT

public:
    // pictureLeft: the neck picture's left edge in the panel as designed.
    NeckCapo(int pictureLeft, QWidget *panel);

    // On fret 1 and up, or none (0); mirrored as the neck is.
    void place(int fret, const MirroredGroup &neck);

    // Where the bar lies in the panel as designed (not mirrored), for a capo on fret.
    static QRect barRect(int fret);
    // Where the shade ends: the fret wire before the capo's fret, or the nut.
    static int shadeRight(int fret);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_pictureLeft;
    bool m_mirrored = false;
    int m_fret = 0;
};
