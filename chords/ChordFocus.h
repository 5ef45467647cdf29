#pragma once

// The chord diagrams as one stop in the Tab order: Left and Right move a ring over
// positions 1 to 3, to the next diagram toward that side of the screen (see FocusRing).

#include "ChordLayout.h"
#include "FocusRing.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class ChordFocus : public FocusRing
{
    Q_OBJECT

public:
    // Sits over the focus position's diagram panel, above the panels.
    ChordFocus(const std::array<QWidget *, chordPositionCount> &panels,
        std::function<QString(int position)> describe, QWidget *area);
    ~ChordFocus() override;

    int focusPosition() const { return m_position; }
    void setFocusPosition(int position);
    QWidget *panel(int position) const { return m_panels[std::size_t(position)]; }
    // What screen readers read for a position (counting from 0).
    QString positionText(int position) const { return m_describe(position); }

    // Screen readers have read the diagrams: from now on, while they listen, they
    // hear of every change of a position's text.
    void startReporting();
    // The diagrams may show something else.
    void diagramsChanged();

Q_SIGNALS:
    // The position (counting from 0) whose diagram panel the user pressed the left mouse
    // button on, its markers and fret boxes included.
    void pressed(int position);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusArrived() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int positionToward(int side) const;
    void placeOverFocusPosition();
    void announceFocusPosition();
    void reportChanges();

    std::array<QWidget *, chordPositionCount> m_panels;
    std::function<QString(int)> m_describe;
    // A press a child lets through reaches its panel too: it counts once.
    quint64 m_lastPressTimestamp = 0;
    int m_position = 0;
    // What screen readers last heard of each position; none until they first read them.
    std::unique_ptr<std::array<QString, chordPositionCount>> m_heard;
    bool m_reportPending = false;
};
