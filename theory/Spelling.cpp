/*
 * Spells scales by letter. readFormula turns each formula text into degrees, and a compile-time
 * check ties those degrees to the scale step texts. spellScale picks a name for the key; then
 * spellFrom gives degree n the letter n - 1 steps above it, with whatever alteration reaches the
 * pitch. noteText, degreeText and the spoken forms turn the results into printed or screen-reader
 * text, and spelledScaleLine joins them into one line.
 */
#include "Spelling.h"

#include <cstdlib>

namespace {

// True when the formula's degrees climb from the key exactly as the scale's step text
// says, one degree per word, and the last step reaches the octave.
constexpr bool formulaClimbsAsStepsSay(int scale)
{
    const ScaleFormula formula = scaleFormula(scale);
    std::string_view steps = scaleStepTexts[std::size_t(scale)];
    int degree = 0;
    int semitones = 0;
    while (!steps.empty()) {
        const std::size_t space = steps.find(' ');
        const std::string_view word = steps.substr(0, space);
        steps = space == std::string_view::npos ? std::string_view() : steps.substr(space + 1);
        // Each degree must sit at the semitone total of the steps before it, and every step word
        // must count for some semitones. A static_assert runs this over every scale, so a formula
        // that disagrees with its step text stops the build.
        if (degree >= formula.size || stepSemitones(word) == 0
            || degreeSemitones(formula.degrees[std::size_t(degree)]) != semitones)
            return false;
        semitones += stepSemitones(word);
        ++degree;
    }
    return formula.size > 0 && degree == formula.size && semitones == pitchClassCount;
}

constexpr bool everyFormulaClimbsAsStepsSay()
{
    for (int scale = 0; scale < scaleCount; ++scale) {
        if (!formulaClimbsAsStepsSay(scale))
            return false;
    }
    return true;
}
static_assert(everyFormulaClimbsAsStepsSay(), "every scale's formula climbs as its step text says");

int pitchClass(int value)
{
    // The double modulo makes negative values wrap: -1 gives 11.
    return (value % pitchClassCount + pitchClassCount) % pitchClassCount;
}

// -1 when the pitch class has no natural note.
int naturalLetterOf(int pitch)
{
    for (int letter = 0; letter < letterCount; ++letter) {
        if (naturalPitches[std::size_t(letter)] == pitch)
            return letter;
    }
    return -1;
}

// Semitones from the letter's natural note to the pitch class, the nearer way round.
int alterationFor(int letter, int pitch)
{
    // Distances past half an octave count downward. Letter B (pitch 2) with pitch 1 gives up 11,
    // so the alteration is -1, B♭. A distance of exactly six stays a raise.
    const int up = pitchClass(pitch - naturalPitches[std::size_t(letter)]);
    return up > pitchClassCount / 2 ? up - pitchClassCount : up;
}

SpelledScale spellFrom(const ScaleFormula &formula, int key, SpelledNote keyName)
{
    SpelledScale spelled;
    spelled.key = keyName;
    spelled.size = formula.size;
    for (int i = 0; i < formula.size; ++i) {
        const ScaleDegree degree = formula.degrees[std::size_t(i)];
        const int pitch = pitchClass(key + degreeSemitones(degree));
        // Letters follow degree numbers, not pitches. With B♭ as the key, degree 3 gets the letter
        // D; its pitch 1 + 4 = 5 is D's natural pitch, so its alteration is 0.
        const int letter = (keyName.letter + degree.number - 1) % letterCount;
        spelled.degrees[std::size_t(i)] = degree;
        spelled.pitches[std::size_t(i)] = pitch;
        spelled.notes[std::size_t(i)] = SpelledNote { letter, alterationFor(letter, pitch) };
    }
    return spelled;
}

int accidentalCount(const SpelledScale &spelled)
{
    int count = 0;
    for (int i = 0; i < spelled.size; ++i)
        count += std::abs(spelled.notes[std::size_t(i)].alteration);
    return count;
}

std::string repeated(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

} // namespace

int SpelledScale::indexOfPitch(int pitch) const
{
    for (int i = 0; i < size; ++i) {
        if (pitches[std::size_t(i)] == pitch)
            return i;
    }
    return -1;
}

SpelledScale spellScale(int scale, int key)
{
    const ScaleFormula formula = scaleFormula(scale);
    if (formula.size == 0 || key < 0 || key >= pitchClassCount)
        return {};
    if (const int natural = naturalLetterOf(key); natural >= 0)
        return spellFrom(formula, key, SpelledNote { natural, 0 });
    // A black key: the letter below it sharpened, or the letter above it flattened.
    const SpelledScale sharp
        = spellFrom(formula, key, SpelledNote { naturalLetterOf(pitchClass(key - 1)), 1 });
    const SpelledScale flat
        = spellFrom(formula, key, SpelledNote { naturalLetterOf(pitchClass(key + 1)), -1 });
    // The counts include the key itself. For Major at pitch 1, A♯ needs A♯ B♯ Cx D♯ E♯ Fx Gx, ten
    // in all, while B♭ needs two, so B♭ wins. An equal count keeps the sharp name.
    return accidentalCount(flat) < accidentalCount(sharp) ? flat : sharp;
}

std::string noteText(SpelledNote note)
{
    std::string text(1, letterNames[std::size_t(note.letter)]);
    // A negative alteration repeats the flat sign. A positive one writes each pair of sharps as x
    // and an odd one left over as a sharp, so +3 gives x♯.
    if (note.alteration < 0)
        return text + repeated(spelling_detail::flatSign, -note.alteration);
    // Printed music writes a double sharp as a small x, and no font at hand has its sign.
    return text + repeated("x", note.alteration / 2)
        + repeated(spelling_detail::sharpSign, note.alteration % 2);
}

std::string degreeText(ScaleDegree degree)
{
    const std::string_view sign
        = degree.alteration < 0 ? spelling_detail::flatSign : spelling_detail::sharpSign;
    return repeated(sign, std::abs(degree.alteration)) + std::to_string(degree.number);
}

namespace {

// Spelled scales need at most a double sharp or flat.
std::string spokenAlteration(int alteration)
{
    if (alteration == 0)
        return {};
    const std::string kind = alteration < 0 ? "flat" : "sharp";
    // One semitone reads as the plain word, and two as double.
    return std::abs(alteration) == 1 ? kind : "double " + kind;
}

} // namespace

std::string spokenNote(SpelledNote note)
{
    std::string text(1, letterNames[std::size_t(note.letter)]);
    if (note.alteration != 0)
        text += ' ' + spokenAlteration(note.alteration);
    return text;
}

std::string spokenDegree(ScaleDegree degree)
{
    std::string text = spokenAlteration(degree.alteration);
    if (!text.empty())
        text += ' ';
    return text + std::to_string(degree.number);
}

std::string spelledScaleLine(int scale, int key)
{
    const SpelledScale spelled = spellScale(scale, key);
    // Returning here on size 0 keeps scaleNames from being indexed with a scale outside the list.
    if (spelled.size == 0)
        return {};
    std::string line
        = noteText(spelled.key) + ' ' + std::string(scaleNames[std::size_t(scale)]) + ':';
    for (int i = 0; i < spelled.size; ++i)
        line += ' ' + noteText(spelled.notes[std::size_t(i)]);
    return line;
}
