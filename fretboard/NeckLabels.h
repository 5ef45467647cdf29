#pragma once

// The labels on the lit positions of the neck: each marker grown into a pill round its
// note's name or degree, centred where its dot is. A layer over the neck picture, the
// size of the picture, so no label ever leaves it; where positions crowd together toward
// the body the labels narrow, then take a smaller text, so that none overlaps another.

#include "NeckGrid.h"
#include "Overlay.h"

#include <QRect>

class NeckSpelling;

class NeckLabels : public Overlay
{
    Q_OBJECT

public:
    NeckLabels(const NeckMarkers &markers, const NeckSpelling &spelling, QWidget *picture);

    struct Placed
    {
        QRect rect; // in the layer's coordinates; empty for a position with no label
        int pixelSize = 0;
        QString text;
    };
    // Where the label of that position is drawn now, and how.
    Placed placed(int string, int fret) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const NeckMarkers &m_markers;
    const NeckSpelling &m_spelling;
};
