/*
 * Each scale's degrees are held as semitone offsets above the key and turned into twelve-element
 * 0/1 masks. Compile-time checks make sure each offset list agrees with its step text in the
 * header. Index lookups return a copy of a mask, or all zeros outside 0..14. buildScaleMask
 * instead overwrites the shared scaleMask through a table of one routine per scale, and
 * placeScaleInKey reads it back. placeMaskInKey rotates any degree mask so that its element 0
 * lands on the key's pitch class.
 */
#include "flScaleInf.h"

#include <cstddef>

// Written only by the build routines below and read by placeScaleInKey, so the two must be called
// in that order to see the same scale.
ScaleMask scaleMask {};

namespace {

// Degrees in semitones above the key, in list order.
constexpr auto majorDegrees = std::to_array({ 0, 2, 4, 5, 7, 9, 11 });          // 0
constexpr auto naturalMinorDegrees = std::to_array({ 0, 2, 3, 5, 7, 8, 10 });   // 1
constexpr auto bluesDegrees = std::to_array({ 0, 3, 5, 6, 7, 10 });             // 2
constexpr auto harmonicMinorDegrees = std::to_array({ 0, 2, 3, 5, 7, 8, 11 });  // 3
constexpr auto melodicMinorDegrees = std::to_array({ 0, 2, 3, 5, 7, 9, 11 });   // 4
constexpr auto pentatonicDegrees = std::to_array({ 0, 2, 4, 7, 9 });            // 5
constexpr auto pentatonicMinorDegrees = std::to_array({ 0, 3, 5, 7, 10 });      // 6
constexpr auto hungarianMinorDegrees = std::to_array({ 0, 2, 3, 6, 7, 8, 11 }); // 7
constexpr auto dorianDegrees = std::to_array({ 0, 2, 3, 5, 7, 9, 10 });         // 8
constexpr auto phrygianDegrees = std::to_array({ 0, 1, 3, 5, 7, 8, 10 });       // 9
constexpr auto lydianDegrees = std::to_array({ 0, 2, 4, 6, 7, 9, 11 });         // 10
constexpr auto mixolydianDegrees = std::to_array({ 0, 2, 4, 5, 7, 9, 10 });     // 11
constexpr auto locrianDegrees = std::to_array({ 0, 1, 3, 5, 6, 8, 10 });        // 12
constexpr auto diminishedDegrees = std::to_array({ 0, 2, 3, 5, 6, 8, 9, 11 });  // 13
constexpr auto enigmaticDegrees = std::to_array({ 0, 1, 4, 6, 8, 10, 11 });     // 14

// Semitones in one word of a step text, 0 for a word that is none.
constexpr int stepSize(std::string_view word)
{
    // The short spellings are accepted so that entry 7 of scaleStepTexts, which uses "semitn",
    // passes the checks below.
    if (word == "semitone" || word == "semitn")
        return 1;
    if (word == "tone")
        return 2;
    if (word == "tone+semitone" || word == "tone+semitn")
        return 3;
    // Zero makes stepsMatch fail on any unknown word, so a misspelt step text stops the build
    // instead of producing a wrong mask.
    return 0;
}

// True when the degrees climb from the key exactly as the step text says, one
// degree per word, and the last step reaches the octave.
template <std::size_t N>
constexpr bool stepsMatch(const std::array<int, N> &degrees, std::string_view steps)
{
    std::size_t degree = 0;
    int semitones = 0;
    while (!steps.empty()) {
        const std::size_t space = steps.find(' ');
        const std::string_view word = steps.substr(0, space);
        // When no space is left, find gives npos, the whole remainder is the last word, and the
        // view empties to end the loop; a double space would yield an empty word and fail the
        // check.
        steps = space == std::string_view::npos ? std::string_view() : steps.substr(space + 1);
        // Each degree is compared with the running total before its word is added, so degree k
        // must equal the sum of the first k steps: for major, after "tone tone" the total is 4,
        // matching the third degree 4.
        if (degree >= N || degrees[degree] != semitones || stepSize(word) == 0)
            return false;
        semitones += stepSize(word);
        ++degree;
    }
    // Both tests are needed: degree == N rejects a text with too few words, and semitones == 12
    // rejects steps that overshoot or fall short of the octave (major ends 11 + 1 = 12).
    return degree == N && semitones == pitchClassCount;
}

// These run at compile time, so an offset list and its step text cannot drift apart unnoticed.
static_assert(stepsMatch(majorDegrees, scaleStepTexts[0]));
static_assert(stepsMatch(naturalMinorDegrees, scaleStepTexts[1]));
static_assert(stepsMatch(bluesDegrees, scaleStepTexts[2]));
static_assert(stepsMatch(harmonicMinorDegrees, scaleStepTexts[3]));
static_assert(stepsMatch(melodicMinorDegrees, scaleStepTexts[4]));
static_assert(stepsMatch(pentatonicDegrees, scaleStepTexts[5]));
static_assert(stepsMatch(pentatonicMinorDegrees, scaleStepTexts[6]));
static_assert(stepsMatch(hungarianMinorDegrees, scaleStepTexts[7]));
static_assert(stepsMatch(dorianDegrees, scaleStepTexts[8]));
static_assert(stepsMatch(phrygianDegrees, scaleStepTexts[9]));
static_assert(stepsMatch(lydianDegrees, scaleStepTexts[10]));
static_assert(stepsMatch(mixolydianDegrees, scaleStepTexts[11]));
static_assert(stepsMatch(locrianDegrees, scaleStepTexts[12]));
static_assert(stepsMatch(diminishedDegrees, scaleStepTexts[13]));
static_assert(stepsMatch(enigmaticDegrees, scaleStepTexts[14]));

// Sets element d for each degree d and leaves the others 0: pentatonic {0, 2, 4, 7, 9} gives 1 0 1
// 0 1 0 0 1 0 1 0 0.
template <std::size_t N> constexpr ScaleMask maskOf(const std::array<int, N> &degrees)
{
    ScaleMask mask {};
    for (const int degree : degrees)
        mask[std::size_t(degree)] = 1;
    return mask;
}

// The degree masks in list order.
constexpr auto degreeMasks = std::to_array<ScaleMask>({
    maskOf(majorDegrees),
    maskOf(naturalMinorDegrees),
    maskOf(bluesDegrees),
    maskOf(harmonicMinorDegrees),
    maskOf(melodicMinorDegrees),
    maskOf(pentatonicDegrees),
    maskOf(pentatonicMinorDegrees),
    maskOf(hungarianMinorDegrees),
    maskOf(dorianDegrees),
    maskOf(phrygianDegrees),
    maskOf(lydianDegrees),
    maskOf(mixolydianDegrees),
    maskOf(locrianDegrees),
    maskOf(diminishedDegrees),
    maskOf(enigmaticDegrees),
});
// The tables are indexed by the list's item index, so their sizes must match scaleCount.
static_assert(degreeMasks.size() == scaleCount);

// Guards every index lookup below, since the std::array subscripts are unchecked.
bool isScaleIndex(int index)
{
    return index >= 0 && index < scaleCount;
}

// Each routine replaces the whole mask, so nothing of an earlier scale survives.
void buildMajor()
{
    scaleMask = scaleDegrees(0);
}

void buildNaturalMinor()
{
    scaleMask = scaleDegrees(1);
}

void buildBlues()
{
    scaleMask = scaleDegrees(2);
}

void buildHarmonicMinor()
{
    scaleMask = scaleDegrees(3);
}

void buildMelodicMinor()
{
    scaleMask = scaleDegrees(4);
}

void buildPentatonic()
{
    scaleMask = scaleDegrees(5);
}

void buildPentatonicMinor()
{
    scaleMask = scaleDegrees(6);
}

void buildHungarianMinor()
{
    scaleMask = scaleDegrees(7);
}

void buildDorian()
{
    scaleMask = scaleDegrees(8);
}

void buildPhrygian()
{
    scaleMask = scaleDegrees(9);
}

void buildLydian()
{
    scaleMask = scaleDegrees(10);
}

void buildMixolydian()
{
    scaleMask = scaleDegrees(11);
}

void buildLocrian()
{
    scaleMask = scaleDegrees(12);
}

void buildDiminished()
{
    scaleMask = scaleDegrees(13);
}

void buildEnigmatic()
{
    scaleMask = scaleDegrees(14);
}

// Entry i writes scaleDegrees(i), so the table order must follow the scale list.
constexpr auto builders = std::to_array<void (*)()>({
    buildMajor,
    buildNaturalMinor,
    buildBlues,
    buildHarmonicMinor,
    buildMelodicMinor,
    buildPentatonic,
    buildPentatonicMinor,
    buildHungarianMinor,
    buildDorian,
    buildPhrygian,
    buildLydian,
    buildMixolydian,
    buildLocrian,
    buildDiminished,
    buildEnigmatic,
});
static_assert(builders.size() == scaleCount);

} // namespace

void buildScaleMask(int index)
{
    // The check keeps builders[index] inside the table; a rejected index leaves the previous scale
    // in scaleMask.
    if (isScaleIndex(index))
        builders[index]();
}

std::string scaleSteps(int index)
{
    return isScaleIndex(index) ? std::string(scaleStepTexts[index]) : std::string();
}

ScaleMask scaleDegrees(int index)
{
    // Returns a copy, so callers may change the result without touching degreeMasks.
    return isScaleIndex(index) ? degreeMasks[std::size_t(index)] : ScaleMask {};
}

ScaleMask placeMaskInKey(const ScaleMask &mask, int key)
{
    // Keys come from the neck markers, always 0..11; the double modulo only keeps a stray
    // negative key inside the array.
    ScaleMask placed {};
    // Element i moves to (key + i) mod 12: with key 3 (C), mask[0] goes to 3 and mask[11] wraps to
    // (3 + 11) mod 12 = 2, B.
    for (int i = 0; i < pitchClassCount; ++i)
        placed[std::size_t(((key + i) % pitchClassCount + pitchClassCount) % pitchClassCount)]
            = mask[std::size_t(i)];
    return placed;
}

ScaleMask scalePitchClasses(int index, int key)
{
    return placeMaskInKey(scaleDegrees(index), key);
}

ScaleMask placeScaleInKey(int key)
{
    // Rotates whatever the last successful buildScaleMask left, or the all-zero mask if none ran.
    return placeMaskInKey(scaleMask, key);
}
