#pragma once

// The note markers: dots on the neck (TMusic) and in the chord diagrams (TNote).
// The window never paints a marker itself; it hands each one a message record.

#include "Colors.h"
#include "Dispatch.h"
#include "TShape.h"

#include <cstdint>

using TMarkerMessage = TMessage;

inline constexpr std::int32_t msgShow = 1424;
inline constexpr std::int32_t msgHide = 1425;
inline constexpr std::int32_t msgTranspose = 1426;

// In the key form of the show message Result carries the key plus this.
inline constexpr std::int32_t keyFormOffset = 12;
// A show message's pitch that is no pitch class, so that it marks nothing highlighted.
inline constexpr std::int32_t noPitch = 12;

// The records the senders fill, by what they ask of a marker.

// Hidden: no fill, no outline.
constexpr TMarkerMessage hideMessage()
{
    return { msgHide, 0, 0, 0 };
}

// Plain show of pitch `pitch`: highlighted when `highlight` equals it, else white.
constexpr TMarkerMessage plainShowMessage(std::int32_t pitch, std::int32_t highlight)
{
    return { msgShow, pitch, highlight, 0 };
}

// Key form of the show message: each neck marker is navy when its own Note is `key`, else white.
constexpr TMarkerMessage keyShowMessage(std::int32_t key)
{
    return { msgShow, noPitch, 1, key + keyFormOffset };
}

// A chord diagram's open string or fingered fret: white.
constexpr TMarkerMessage openStringShowMessage()
{
    return plainShowMessage(noPitch, 1);
}

// A chord diagram's string not played: black.
constexpr TMarkerMessage mutedStringShowMessage()
{
    return plainShowMessage(1, 1);
}

// Moves Note by `semitones`.
constexpr TMarkerMessage transposeMessage(std::int32_t semitones)
{
    return { msgTranspose, semitones, semitones, 0 };
}

inline const QColor markerNavy = navy;
// A position marked to be named as a chord: unlike the scale's white and navy.
inline const QColor markerMarked { 230, 80, 0 };

class TMusic : public TShape
{
    Q_OBJECT
    Q_PROPERTY(int Note READ Note WRITE setNote)

public:
    explicit TMusic(QWidget *parent = nullptr);

    int Note() const { return m_note; }
    void setNote(int note);

Q_SIGNALS:
    // Raised for a double-click anywhere in the marker, shown or hidden.
    void OnDblClick(TMusic *sender);

protected:
    void DefaultHandler(TMessage &message) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_note = 0;
};

class TNote : public TShape
{
    Q_OBJECT
    Q_PROPERTY(int Note READ Note WRITE setNote)

public:
    explicit TNote(QWidget *parent = nullptr);

    int Note() const { return m_note; }
    void setNote(int note);

protected:
    void DefaultHandler(TMessage &message) override;

private:
    int m_note = 0;
};
