#pragma once

// What the lit positions of the neck are, spelled for the key of the scale shown: the
// label each one shows, what screen readers hear of it, and the scale in words. It is
// taken when the scale is shown, so a retune underneath changes none of it.

#include "NeckGrid.h"

#include <QString>
#include <memory>

// What the lit positions show on their markers.
enum class NoteLabels
{
    None,
    Names,
    Degrees
};

class NeckSpelling
{
public:
    NeckSpelling();
    ~NeckSpelling();

    NoteLabels labels() const { return m_labels; }
    void setLabels(NoteLabels labels) { m_labels = labels; }
    bool labelsOn() const { return m_labels != NoteLabels::None; }

    // The scale is lit on these markers: each lit one gets the degree of its pitch.
    void scaleShown(int scale, int key, const NeckMarkers &markers);
    void cleared();

    // "B♭" or "♭3" by the labels chosen; empty while labels are off or the position shows
    // no degree of the scale.
    QString labelText(int string, int fret) const;
    // "B flat, degree 1"; empty likewise.
    QString spokenText(int string, int fret) const;
    // "B♭ Major (Ionian mode): B♭ C D E♭ F G A"; empty while labels are off or no scale is shown.
    QString scaleLine() const;

private:
    struct Shown;
    // The position's degree while labels are on, none otherwise.
    int degreeAt(int string, int fret) const;

    NoteLabels m_labels = NoteLabels::None;
    std::unique_ptr<const Shown> m_shown;
};
