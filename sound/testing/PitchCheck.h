#pragma once

// Which notes sound in a stretch of audio: the energy at each MIDI note's frequency (a Goertzel
// filter per semitone), and checks of a chord or a single note against it.

#include <QString>

#include <span>
#include <vector>

// The notes the checks look at: from below the lowest string in any tuning to well above the
// highest fret's overtones.
inline constexpr int lowestCheckedNote = 28;
inline constexpr int highestCheckedNote = 108;

// Energy at each MIDI note 0..127 (zero outside the checked range) over `samples`.
std::vector<double> noteEnergies(std::span<const float> samples, int sampleRate);

// The note with the most energy.
int strongestNote(const std::vector<double> &energies);

// What keeps `energies` from being the sound of `notes`, empty when nothing does: every note
// must stand out as a peak above its neighbours, and every strong note must be one of them or
// an overtone of one (up to two octaves and a third above it), since a guitar's
// partials can outweigh its fundamental. A note at an overtone's pitch of another note need
// not stand out.
QString chordMismatch(const std::vector<double> &energies, const std::vector<int> &notes);

// 16-bit little-endian samples, as a recorder writes them, to floats.
std::vector<float> fromS16(const QByteArray &raw);

// A dropout: a silence of 2 ms or more between the first and the last sounding sample, a run of
// exact zeros that a sound server puts in when a player's buffer ran dry. A guitar's sound,
// however quiet, is never exactly zero for that long. Where each starts and how long it is, in
// samples.
struct Dropout
{
    qsizetype at;
    qsizetype length;
};
inline constexpr int dropoutMs = 2;
std::vector<Dropout> dropouts(std::span<const float> samples, int sampleRate);

// Index of the first sample louder than about -50 dBFS, or -1 if none is.
qsizetype firstSoundingSample(std::span<const float> samples);
