#pragma once

// Naming a chord from the notes that sound: which chords of a fixed list have exactly those
// pitch classes as their tones, ranked the way players name chords, with each tone spelled by
// its degree above the root.
//
// A chord kind's tones are written as the chord catalogue writes its makeups ("1st b3rd 5th"),
// so the catalogue's 17 types are named from their own makeup texts.

#include "FrettedShape.h"
#include "SoundingPitch.h"
#include "flChordInf.h"
#include "flUtils.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

using PitchClassSet = std::bitset<pitchClassCount>;

// The notes a shape sounds in a tuning, low E string first, as MIDI note numbers; a fret that
// cannot sound there (behind the capo, off the neck) sounds nothing.
std::vector<int> shapeNotes(const NeckTuning &tuning, const FrettedShape &shape);

struct ChordKind
{
    std::string_view symbol;  // written after the root: "m7"; "" for a major triad
    std::string_view makeup;  // its tones as degrees above the root, root first
    std::string_view mayLack; // the tones a chord of this kind may be played without
    int catalogueType;        // index in chordTypeNames; -1 for a kind the catalogue lacks
};

inline constexpr int noCatalogueType = -1;

// The catalogue's types in its order, then the other common kinds. A kind earlier here is named
// first when all else is equal. A fifth may be left out of a chord of four or more tones, the
// ninth of an 11th or 13th, and the third of an 11th (as every stored 11th shape does).
inline constexpr auto chordKinds = std::to_array<ChordKind>({
    { "", chordMakeups[0], "", 0 },
    { "m", chordMakeups[1], "", 1 },
    { "7", chordMakeups[2], "5th", 2 },
    { "maj7", chordMakeups[3], "5th", 3 },
    { "m7", chordMakeups[4], "5th", 4 },
    { "sus4", chordMakeups[5], "", 5 },
    { "7sus4", chordMakeups[6], "5th", 6 },
    { "6", chordMakeups[7], "5th", 7 },
    { "m6", chordMakeups[8], "5th", 8 },
    { "9", chordMakeups[9], "5th", 9 },
    { "m9", chordMakeups[10], "5th", 10 },
    { "6/9", chordMakeups[11], "5th", 11 },
    { "aug", chordMakeups[12], "", 12 },
    { "dim7", chordMakeups[13], "", 13 },
    { "7\u266d5", chordMakeups[14], "", 14 },
    { "11", chordMakeups[15], "3rd 5th 9th", 15 },
    { "13", chordMakeups[16], "5th 9th", 16 },
    { "5", "1st 5th", "", noCatalogueType },
    { "dim", "1st b3rd b5th", "", noCatalogueType },
    { "m7\u266d5", "1st b3rd b5th b7th", "", noCatalogueType },
    { "sus2", "1st 2nd 5th", "", noCatalogueType },
    { "add9", "1st 3rd 5th 9th", "5th", noCatalogueType },
    { "maj9", "1st 3rd 5th 7th 9th", "5th", noCatalogueType },
    { "mMaj7", "1st b3rd 5th 7th", "5th", noCatalogueType },
});
static_assert(chordKinds.size() == 24);

// The most tones a kind has.
inline constexpr int maxChordTones = 6;

struct ChordTone
{
    int degree;    // 1 to 13, above the root
    int semitones; // above the root, 0..11
};

// A degree word of a makeup ("b3rd", "#5th", "bb7th"); degree 0 for a word that is none.
constexpr ChordTone chordToneOf(std::string_view word)
{
    int flats = 0;
    int sharps = 0;
    std::size_t at = 0;
    for (; at < word.size() && (word[at] == 'b' || word[at] == '#'); ++at)
        (word[at] == 'b' ? flats : sharps) += 1;
    int degree = 0;
    for (; at < word.size() && word[at] >= '0' && word[at] <= '9'; ++at)
        degree = degree * 10 + (word[at] - '0');
    const std::string_view suffix = word.substr(at);
    const std::string_view wanted = degree == 1 ? "st"
        : degree == 2                           ? "nd"
        : degree == 3                           ? "rd"
                                                : "th";
    // Degrees of the major scale above its key, in semitones: 1 to 7, and 9, 11, 13 an octave up.
    constexpr std::array<int, 7> majorSteps { 0, 2, 4, 5, 7, 9, 11 };
    const bool known = degree >= 1 && degree <= 13 && degree != 8 && degree != 10 && degree != 12
        && suffix == wanted;
    if (!known)
        return { 0, 0 };
    const int semitones = majorSteps[std::size_t((degree - 1) % 7)] - flats + sharps;
    return { degree, (semitones + pitchClassCount) % pitchClassCount };
}

// The tones of a makeup, root first; degree 0 past the last one.
constexpr std::array<ChordTone, maxChordTones> chordTonesOf(std::string_view makeup)
{
    std::array<ChordTone, maxChordTones> tones {};
    std::size_t count = 0;
    while (!makeup.empty()) {
        const std::size_t end = makeup.find(' ');
        const std::string_view word = makeup.substr(0, end);
        if (count == tones.size())
            return {};
        tones[count++] = chordToneOf(word);
        makeup = end == std::string_view::npos ? std::string_view {} : makeup.substr(end + 1);
    }
    return tones;
}

// Every kind's tones are known degrees, each a different pitch class, root first, and the tones
// it may lack are among them; the catalogue's kinds are its types, in its order.
constexpr bool chordKindsAreWellFormed()
{
    for (std::size_t kind = 0; kind < chordKinds.size(); ++kind) {
        const auto tones = chordTonesOf(chordKinds[kind].makeup);
        if (tones[0].degree != 1 || tones[0].semitones != 0)
            return false;
        std::array<bool, pitchClassCount> seen {};
        const std::string_view makeup = chordKinds[kind].makeup;
        const std::size_t words = std::size_t(std::count(makeup.begin(), makeup.end(), ' ')) + 1;
        for (std::size_t i = 0; i < words; ++i) {
            if (tones[i].degree == 0 || seen[std::size_t(tones[i].semitones)])
                return false;
            seen[std::size_t(tones[i].semitones)] = true;
        }
        const auto lacking = chordTonesOf(chordKinds[kind].mayLack);
        for (const ChordTone &lacked : lacking) {
            bool found = lacked.degree == 0;
            for (std::size_t i = 1; i < words; ++i)
                found = found
                    || (tones[i].degree == lacked.degree && tones[i].semitones == lacked.semitones);
            if (!found)
                return false;
        }
        const int type = chordKinds[kind].catalogueType;
        if (kind < std::size_t(chordTypeCount) ? type != int(kind) : type != noCatalogueType)
            return false;
    }
    return true;
}
static_assert(chordKindsAreWellFormed(), "every chord kind is a set of known, distinct degrees");

// One way to name the notes: a root, a kind, and the bass under it.
struct ChordName
{
    int root = 0; // pitch class
    int kind = 0; // index in chordKinds
    int bass = 0; // pitch class of the lowest note
    // Which of the kind's tones sound, by their place in its makeup.
    std::bitset<maxChordTones> sounding;
    int lacking = 0; // tones of the kind that do not sound

    bool operator==(const ChordName &) const = default;
};

inline constexpr std::size_t mostChordNames = 5;

// The names of a chord of these pitch classes over `bass`, best first, at most five; none for
// fewer than two pitch classes, or a bass that is not among them. Every pitch class is a tone
// of the chord but the bass, which may lie outside it ("D/C"); the root always sounds. Ranked:
// all tones sounding before some left out (fewer left out first), the root in the bass before
// another tone of the chord before a bass outside it, fewer tones before more, then the order
// of chordKinds.
std::vector<ChordName> chordNames(PitchClassSet pitchClasses, int bass);

// The same for notes as MIDI note numbers (any order); the bass is the lowest of them.
std::vector<ChordName> chordNamesOfNotes(const std::vector<int> &midiNotes);

// How a root or a bass is written: C D♭ D E♭ E F F♯ G A♭ A B♭ B. Empty outside 0..11.
std::string spelledPitch(int pitch);

// "C/E": root, the kind's symbol, and the bass after a slash unless it is the root.
std::string chordSymbol(const ChordName &name);

// The sounding tones, root first, each spelled by its degree above the root: "C E G", "B♭ D F
// A♭", "E♭ G♭ B♭♭ D♭♭"; a double sharp is written "x", the way printed music does.
std::string chordToneText(const ChordName &name);

// "C/E (C E G)".
std::string chordNameText(const ChordName &name);

// "E (one note)".
std::string oneNoteText(int pitch);

// "No common name (C D♭ E)": the pitch classes from the bass up.
std::string noChordNameText(PitchClassSet pitchClasses, int bass);

// What the list of names shows for these notes (MIDI note numbers): the names' texts, best first;
// "E (one note)" for one pitch class; "No common name (…)" when nothing fits; none for no notes.
std::vector<std::string> chordNameLines(const std::vector<int> &midiNotes);
