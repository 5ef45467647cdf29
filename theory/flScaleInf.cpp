#include "flScaleInf.h"

#include <cstddef>

std::array<int, pitchClassCount> scaleMask {};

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
    if (word == "semitone" || word == "semitn")
        return 1;
    if (word == "tone")
        return 2;
    if (word == "tone+semitone" || word == "tone+semitn")
        return 3;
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
        steps = space == std::string_view::npos ? std::string_view() : steps.substr(space + 1);
        if (degree >= N || degrees[degree] != semitones || stepSize(word) == 0)
            return false;
        semitones += stepSize(word);
        ++degree;
    }
    return degree == N && semitones == pitchClassCount;
}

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

void clearMask()
{
    scaleMask.fill(0);
}

template <std::size_t N> void setDegrees(const std::array<int, N> &degrees)
{
    for (const int degree : degrees)
        scaleMask[degree] = 1;
}

// Each routine clears first, so nothing of an earlier scale survives.
void buildMajor()
{
    clearMask();
    setDegrees(majorDegrees);
}

void buildNaturalMinor()
{
    clearMask();
    setDegrees(naturalMinorDegrees);
}

void buildBlues()
{
    clearMask();
    setDegrees(bluesDegrees);
}

void buildHarmonicMinor()
{
    clearMask();
    setDegrees(harmonicMinorDegrees);
}

void buildMelodicMinor()
{
    clearMask();
    setDegrees(melodicMinorDegrees);
}

void buildPentatonic()
{
    clearMask();
    setDegrees(pentatonicDegrees);
}

void buildPentatonicMinor()
{
    clearMask();
    setDegrees(pentatonicMinorDegrees);
}

void buildHungarianMinor()
{
    clearMask();
    setDegrees(hungarianMinorDegrees);
}

void buildDorian()
{
    clearMask();
    setDegrees(dorianDegrees);
}

void buildPhrygian()
{
    clearMask();
    setDegrees(phrygianDegrees);
}

void buildLydian()
{
    clearMask();
    setDegrees(lydianDegrees);
}

void buildMixolydian()
{
    clearMask();
    setDegrees(mixolydianDegrees);
}

void buildLocrian()
{
    clearMask();
    setDegrees(locrianDegrees);
}

void buildDiminished()
{
    clearMask();
    setDegrees(diminishedDegrees);
}

void buildEnigmatic()
{
    clearMask();
    setDegrees(enigmaticDegrees);
}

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

bool isScaleIndex(int index)
{
    return index >= 0 && index < scaleCount;
}

} // namespace

void buildScaleMask(int index)
{
    if (isScaleIndex(index))
        builders[index]();
}

std::string scaleSteps(int index)
{
    return isScaleIndex(index) ? std::string(scaleStepTexts[index]) : std::string();
}

std::array<int, pitchClassCount> placeScaleInKey(int key)
{
    // Keys come from the neck markers, always 0..11; the double modulo only keeps a stray
    // negative key inside the array.
    std::array<int, pitchClassCount> placed {};
    for (int i = 0; i < pitchClassCount; ++i)
        placed[((key + i) % pitchClassCount + pitchClassCount) % pitchClassCount] = scaleMask[i];
    return placed;
}
