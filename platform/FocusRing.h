#pragma once

// One Tab stop for an area whose parts the program paints itself: it sits over the
// part the keyboard is on and draws a ring round it. The ring shows while the stop
// has the focus and the keyboard brought it there or has been used on it since, as
// Qt's styles show focus frames; a mouse click alone shows none. Without the focus
// it paints nothing, so the area looks exactly as it would without it.

#include <QWidget>

class FocusRing : public QWidget
{
    Q_OBJECT

public:
    explicit FocusRing(QWidget *parent);

    bool ringShown() const;

    // The ring's width, drawn along the inside of the widget's edge.
    static constexpr int ringWidth = 3;

protected:
    // Covers this rectangle of the parent with the ring.
    void placeOver(const QRect &area);
    // The keyboard was used on the area (true) or the mouse (false).
    void wantRing(bool wanted);
    // The focus arrived; the ring is already wanted or not by how it arrived.
    virtual void focusArrived() { }

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_ringWanted = false;
};
