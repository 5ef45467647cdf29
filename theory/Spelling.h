#pragma once

// Notes spelled the way the key is written: one letter per degree of the scale, each
// with the sharps or flats it needs ("B♭", "F♯", "Fx"), and the degrees themselves
// ("1", "♭3", "♯4"). Texts are UTF-8.

#include "flScaleInf.h"

#include <array>
#include <string>
#include <string_view>

inline constexpr int letterCount = 7;

// The letters from A, and the pitch class of the natural note of each.
inline constexpr auto letterNames = std::to_array<char>({ 'A', 'B', 'C', 'D', 'E', 'F', 'G' });
inline constexpr auto naturalPitches = std::to_array<int>({ 0, 2, 3, 5, 7, 8, 10 });
static_assert(letterNames.size() == letterCount && naturalPitches.size() == letterCount);

// Semitones above the key of the degrees 1 to 7 of the major scale.
inline constexpr auto majorScaleSemitones = std::to_array<int>({ 0, 2, 4, 5, 7, 9, 11 });
static_assert(majorScaleSemitones.size() == letterCount);

// Each scale of the list as degrees of the major scale of its key, in list order.
inline constexpr auto scaleFormulas = std::to_array<std::string_view>({
    "1 2 3 4 5 6 7",      // Major (Ionian mode)
    "1 2 ♭3 4 5 ♭6 ♭7",   // Natural Minor (Aeolian mode)
    "1 ♭3 4 ♭5 5 ♭7",     // Blues Scale
    "1 2 ♭3 4 5 ♭6 7",    // Harmonic Minor
    "1 2 ♭3 4 5 6 7",     // Melodic Minor
    "1 2 3 5 6",          // Pentatonic
    "1 ♭3 4 5 ♭7",        // Pentatonic Minor (rock scale)
    "1 2 ♭3 ♯4 5 ♭6 7",   // Hungarian Minor
    "1 2 ♭3 4 5 6 ♭7",    // Dorian mode
    "1 ♭2 ♭3 4 5 ♭6 ♭7",  // Phrygian mode
    "1 2 3 ♯4 5 6 7",     // Lydian mode
    "1 2 3 4 5 6 ♭7",     // Mixolydian mode
    "1 ♭2 ♭3 4 ♭5 ♭6 ♭7", // Locrian mode
    "1 2 ♭3 4 ♭5 ♭6 6 7", // Diminished scale
    "1 ♭2 3 ♯4 ♯5 ♯6 7",  // Enigmatic scale
});
static_assert(scaleFormulas.size() == scaleCount);

inline constexpr int maxScaleDegrees = 8;

// A degree of a formula: its number, raised (+) or lowered (-) by semitones.
struct ScaleDegree
{
    int number = 1;
    int alteration = 0;
};

// A note as written: its letter (0 = A ... 6 = G), raised (+) or lowered (-) by semitones.
struct SpelledNote
{
    int letter = 0;
    int alteration = 0;
};

// A scale in a key, spelled. Degree i is notes[i], pitch class pitches[i].
struct SpelledScale
{
    SpelledNote key;
    int size = 0;
    std::array<ScaleDegree, maxScaleDegrees> degrees {};
    std::array<SpelledNote, maxScaleDegrees> notes {};
    std::array<int, maxScaleDegrees> pitches {};

    // Index of the degree of that pitch class, -1 when it is not in the scale.
    int indexOfPitch(int pitch) const;
};

struct ScaleFormula
{
    int size = 0;
    std::array<ScaleDegree, maxScaleDegrees> degrees {};
};

namespace spelling_detail {

inline constexpr std::string_view flatSign = "♭";
inline constexpr std::string_view sharpSign = "♯";

// Reads one formula; a text it cannot read gives size 0.
constexpr ScaleFormula readFormula(std::string_view text)
{
    ScaleFormula formula;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        ScaleDegree degree { 0, 0 };
        for (;;) {
            if (word.starts_with(flatSign)) {
                --degree.alteration;
                word.remove_prefix(flatSign.size());
            } else if (word.starts_with(sharpSign)) {
                ++degree.alteration;
                word.remove_prefix(sharpSign.size());
            } else {
                break;
            }
        }
        if (word.size() != 1 || word[0] < '1' || word[0] > '7' || formula.size == maxScaleDegrees)
            return {};
        degree.number = word[0] - '0';
        formula.degrees[std::size_t(formula.size++)] = degree;
    }
    return formula;
}

} // namespace spelling_detail

constexpr ScaleFormula scaleFormula(int scale)
{
    if (scale < 0 || scale >= scaleCount)
        return {};
    return spelling_detail::readFormula(scaleFormulas[std::size_t(scale)]);
}

// Semitones above the key of one degree.
constexpr int degreeSemitones(ScaleDegree degree)
{
    return majorScaleSemitones[std::size_t(degree.number - 1)] + degree.alteration;
}

// The scale in that key (0..11): the key by its natural letter when it has one, otherwise
// by whichever of its sharp and flat names needs fewer sharps and flats in all (a double
// one counts two), the sharp name on a tie; degree n by the letter n - 1 steps above the
// key's. Size 0 for a scale or key outside the lists.
SpelledScale spellScale(int scale, int key);

// "B♭", "F♯", "C"; a double sharp is "x" ("Fx"), a double flat "♭♭".
std::string noteText(SpelledNote note);
// "1", "♭3", "♯4".
std::string degreeText(ScaleDegree degree);
// As a screen reader says them: "B flat", "F double sharp"; "flat 3".
std::string spokenNote(SpelledNote note);
std::string spokenDegree(ScaleDegree degree);

// The spelled key, the scale's list name and its notes:
// "B♭ Major (Ionian mode): B♭ C D E♭ F G A". Empty outside the lists.
std::string spelledScaleLine(int scale, int key);
