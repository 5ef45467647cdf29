#pragma once

// The neck as one stop in the Tab order. While it has the keyboard focus, a focus
// cell moves over the positions: Left and Right to the next marker toward that side
// of the screen, Up and Down to the string drawn above or below, Home and End to the
// open position (or the capo's fret) and fret 22 of the string. Enter, Return and Space act on the
// focus cell as a double-click on it does; while positions are being marked, Space asks for a
// mark there instead and Enter and Return do nothing. A single click on a position moves the focus
// cell there and gives the neck the focus.
//
// The focus cell shows as a ring round its marker (see FocusRing).

#include "FocusRing.h"
#include "Neck.h"

#include <QString>
#include <memory>

struct NeckCellDescription;

class NeckFocus : public FocusRing
{
    Q_OBJECT

public:
    // Sits over the focus cell's marker, above everything else in the panel, and
    // lets every mouse event through to what lies under it.
    // Screen readers hear each position's spelling from spelling while labels are on.
    NeckFocus(const NeckMarkers &markers, const NeckSpelling &spelling, const NeckMarks &marks,
        QWidget *panel);
    ~NeckFocus() override;

    int focusString() const { return m_string; }
    int focusFret() const { return m_fret; }
    TMusic *marker(int string, int fret) const { return m_markers[string][fret]; }

    // Moves the focus cell there (and its ring, if shown); not behind the capo.
    void setFocusCell(int string, int fret);
    // Moves the focus cell there, then acts on it as Space does; nothing behind the capo.
    void activate(int string, int fret);
    // While positions are being marked to name a chord.
    void setMarking(bool marking) { m_marking = marking; }

    // The positions before fret are behind a capo (none for 0): out of the keyboard's
    // reach and deaf to the mouse. A focus cell there moves up to the capo.
    void setCapo(int fret);
    bool behindCapo(int fret) const;

    // What a position is called and how it is lit now; the description adds the
    // position's spelling while labels are on.
    QString cellName(int string, int fret) const;
    QString cellDescription(int string, int fret) const;

    // Screen readers have read the neck: from now on, while they listen, they
    // hear of every change of a position's name or description.
    void startReporting();
    // The markers may have changed their pitch or their look.
    void markersChanged();

    // The order screen readers read the positions in: the strings as drawn, high E
    // first, each from the open position to fret 22.
    static int cellIndex(int string, int fret);
    static int stringOfCell(int index);
    static int fretOfCell(int index);

Q_SIGNALS:
    // The focus cell's marker, on Enter, Return and Space.
    void activated(TMusic *marker);
    // The marker the user pressed the left mouse button on.
    void pressed(TMusic *marker);
    // A click, Space, or a screen reader's action on a position while positions are being marked.
    void markRequested(int string, int fret);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusArrived() override;

private:
    NeckCellDescription cellParts(int string, int fret) const;
    struct Heard;

    bool placeOf(const QObject *marker, int &string, int &fret) const;
    int fretToward(int side) const;
    // The fret nearest the nut in reach: the open position, or the capo's.
    int nearestFret() const;
    int stringToward(int side) const;
    void placeOverFocusCell();
    void announceFocusCell();
    void reportChanges();

    NeckMarkers m_markers;
    const NeckSpelling &m_spelling;
    const NeckMarks &m_marks;
    bool m_marking = false;
    struct Press
    {
        const QObject *marker = nullptr;
        ulong timestamp = 0;
    };
    Press m_lastPress;
    int m_string = 0; // the low E string's open position until the user moves on
    int m_fret = 0;
    int m_capo = 0;
    // What screen readers last heard of each position; none until they first read the neck.
    std::unique_ptr<Heard> m_heard;
    bool m_reportPending = false;
};
