#pragma once

// Pitch classes and their names. A pitch class counts semitones up from A:
// A = 0, A# = 1, ... G# = 11.

#include <array>
#include <string>
#include <string_view>

inline constexpr int pitchClassCount = 12;

// Strings count from the low E string (0) to the high E string (5).
inline constexpr int guitarStringCount = 6;

// The names that are parsed and that the neck letters show.
inline constexpr auto sharpNames = std::to_array<std::string_view>({
    "A",
    "A#",
    "B",
    "C",
    "C#",
    "D",
    "D#",
    "E",
    "F",
    "F#",
    "G",
    "G#",
});
static_assert(sharpNames.size() == pitchClassCount);

// The names the chord key list and the key field show.
inline constexpr auto keyNames = std::to_array<std::string_view>({
    "A",
    "A#/Bb",
    "B",
    "C",
    "C#/Db",
    "D",
    "D#/Eb",
    "E",
    "F",
    "F#/Gb",
    "G",
    "G#/Ab",
});
static_assert(keyNames.size() == pitchClassCount);

// Whole text, case significant; any other text (the empty one too) is A, 0.
int noteToPitch(std::string_view name);

// Sharp name of 0..11, "X" otherwise.
std::string pitchToNote(int pitch);

// Key name of 0..11, "unknown" otherwise.
std::string keyDisplayName(int pitch);

// True when name is exactly one of the twelve sharp names.
bool isSharpName(std::string_view name);
