#pragma once

// A group of controls of one parent that can be shown mirrored left to right
// about a vertical line of that parent, and put back exactly as designed.
// A control at left L with width W moves to left (mirrorSum - L - W): the
// line is x = mirrorSum / 2, so mirrorSum is the left plus the right edge
// (exclusive) of whatever the group is mirrored about. Picture labels show
// their picture flipped while mirrored. Only the controls' own geometry
// changes, so whatever reads a control's place (hit tests, focus, printing
// the window's pixels) follows.

#include <QPixmap>
#include <QRect>
#include <vector>

class QLabel;
class QWidget;

class MirroredGroup
{
public:
    explicit MirroredGroup(int mirrorSum);

    // Remembers the control's geometry as it is now, as its designed place;
    // controls are added while the group is not mirrored.
    void add(QWidget *control);

    void setMirrored(bool mirrored);
    bool isMirrored() const { return m_mirrored; }

    // Where a control designed at that place goes while mirrored.
    QRect mirrored(const QRect &designed) const;

private:
    struct Member
    {
        QWidget *control;
        QRect designed;
    };
    struct Picture
    {
        QLabel *label;
        QPixmap designed;
    };

    int m_mirrorSum;
    bool m_mirrored = false;
    std::vector<Member> m_members;
    std::vector<Picture> m_pictures; // the pictures as designed, while mirrored
};

// The label's picture flipped left to right, so that the label shows the
// mirror image of what it showed. A high-density picture stays one.
QPixmap flippedAsShown(const QLabel &label);
