/*
 * Names chords from a set of sounding pitch classes and the pitch class of the lowest note.
 * chordNames tries each sounding pitch class as the root with each chord kind, and nameAs keeps a
 * pairing only if the root sounds and every other tone of the kind either sounds or is one the
 * kind may lack. Nothing outside the chord may sound except the bass. The names kept are sorted by
 * rank and cut to mostChordNames. The text functions then spell the root and bass from a fixed
 * table, and spell each chord tone from the letter its degree gives. chordNameLines goes from MIDI
 * notes to finished lines: one line for a single pitch class, a no-common-name line, or one line
 * per name.
 */
#include "ChordNames.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// Roots and basses, A first as pitch classes count.
constexpr auto spelledPitches = std::to_array<std::string_view>({
    "A",
    "B\u266d",
    "B",
    "C",
    "D\u266d",
    "D",
    "E\u266d",
    "E",
    "F",
    "F\u266f",
    "G",
    "A\u266d",
});
static_assert(spelledPitches.size() == pitchClassCount);

// The natural notes A to G and their pitch classes.
constexpr std::string_view letters = "ABCDEFG";
// These are pitch classes counted from A as 0: A 0, B 2, C 3, D 5, E 7, F 8, G 10.
constexpr auto letterPitches = std::to_array<int>({ 0, 2, 3, 5, 7, 8, 10 });
static_assert(letterPitches.size() == letters.size());

// This is indexed by the shift in spelledTone. Index 2 is the plain letter, and each step either
// way is one semitone.
constexpr auto accidentals = std::to_array<std::string_view>({
    "\u266d\u266d", // two semitones below the letter
    "\u266d", "", "\u266f",
    "x", // two above: no font at hand has the double sharp sign
});

int toneCount(const ChordKind &kind)
{
    // The makeup is read as space-separated tones, so the count is the number of spaces plus one.
    return int(std::count(kind.makeup.begin(), kind.makeup.end(), ' ')) + 1;
}

int pitchAbove(int root, int semitones)
{
    // For example, root 10 and 4 semitones give 14 % 12 = 2.
    return (root + semitones) % pitchClassCount;
}

// The tone a kind may lack at that place of its makeup.
bool mayLack(const ChordKind &kind, const ChordTone &tone)
{
    for (const ChordTone &lacked : chordTonesOf(kind.mayLack)) {
        // A tone matches only if both its degree and its semitones match. Entries of degree 0
        // never match.
        if (lacked.degree != 0 && lacked.degree == tone.degree
            && lacked.semitones == tone.semitones)
            return true;
    }
    return false;
}

// The name for `root` and `kind` when the pitch classes are one of its chords; none otherwise.
std::optional<ChordName> nameAs(PitchClassSet pitchClasses, int bass, int root, int kindIndex)
{
    const ChordKind &kind = chordKinds[std::size_t(kindIndex)];
    const auto tones = chordTonesOf(kind.makeup);
    const int count = toneCount(kind);
    PitchClassSet chordTones;
    ChordName name { root, kindIndex, bass, {}, 0 };
    // Tone 0 is the root and must sound. Any other missing tone rejects the name unless the kind
    // may lack it; each such allowed gap adds one to lacking.
    for (int i = 0; i < count; ++i) {
        const int pitch = pitchAbove(root, tones[std::size_t(i)].semitones);
        chordTones.set(std::size_t(pitch));
        if (pitchClasses.test(std::size_t(pitch)))
            name.sounding.set(std::size_t(i));
        else if (i == 0 || !mayLack(kind, tones[std::size_t(i)]))
            return std::nullopt;
        else
            ++name.lacking;
    }
    // A sounding pitch class outside the chord rejects the name, unless it is the bass. That
    // exception is what allows slash names such as a bass below a triad.
    PitchClassSet outside = pitchClasses & ~chordTones;
    outside.reset(std::size_t(bass));
    if (outside.any())
        return std::nullopt;
    return name;
}

// What decides which name comes first, the smallest first.
auto rank(const ChordName &name)
{
    const ChordKind &kind = chordKinds[std::size_t(name.kind)];
    int bassPlace = 0; // the root in the bass
    if (name.bass != name.root) {
        bassPlace = 2; // a bass outside the chord
        for (const ChordTone &tone : chordTonesOf(kind.makeup)) {
            if (tone.degree != 0 && pitchAbove(name.root, tone.semitones) == name.bass)
                bassPlace = 1; // another tone of the chord
        }
    }
    const int rootAboveBass = (name.root - name.bass + pitchClassCount) % pitchClassCount;
    // Tuples compare element by element. Names with fewer lacking tones come first, then a root in
    // the bass, then a bass that is another chord tone, then a bass outside the chord. After that
    // come fewer tones, earlier kinds, and the distance from bass up to root.
    return std::make_tuple(name.lacking, bassPlace, toneCount(kind), name.kind, rootAboveBass);
}

PitchClassSet pitchClassesOf(const std::vector<int> &midiNotes)
{
    PitchClassSet pitchClasses;
    for (int note : midiNotes)
        pitchClasses.set(std::size_t(midiPitchClass(note)));
    return pitchClasses;
}

// The lowest note's pitch class; there is at least one note.
int bassOf(const std::vector<int> &midiNotes)
{
    // The caller must pass at least one note; chordNameLines returns early when the list is empty.
    return midiPitchClass(*std::min_element(midiNotes.begin(), midiNotes.end()));
}

std::string spelledTone(int root, const ChordTone &tone)
{
    const std::string_view rootName = spelledPitches[std::size_t(root)];
    // The letter moves degree - 1 letters up from the root's letter. For example, root C (3) with
    // a degree 3 tone 4 semitones up gives letter E and pitch 7. E's own pitch is 7, so the shift
    // is 2 and the text is a plain "E".
    const std::size_t letter = (letters.find(rootName[0]) + std::size_t(tone.degree - 1)) % 7;
    const int pitch = pitchAbove(root, tone.semitones);
    // Within two semitones of the letter, either way, for every kind and root.
    const int shift = (pitch - letterPitches[letter] + pitchClassCount + 2) % pitchClassCount;
    std::string text(1, letters[letter]);
    // A shift of 5 or more has no accidental and leaves the bare letter.
    if (shift >= 0 && shift < int(accidentals.size()))
        text += accidentals[std::size_t(shift)];
    return text;
}

} // namespace

std::vector<ChordName> chordNames(PitchClassSet pitchClasses, int bass)
{
    // Fewer than two pitch classes, or a bass out of range or not sounding, gives no names at all.
    if (pitchClasses.count() < 2 || bass < 0 || bass >= pitchClassCount
        || !pitchClasses.test(std::size_t(bass)))
        return {};
    std::vector<ChordName> names;
    for (int root = 0; root < pitchClassCount; ++root) {
        // Only sounding pitch classes are tried as roots.
        if (!pitchClasses.test(std::size_t(root)))
            continue;
        for (int kind = 0; kind < int(chordKinds.size()); ++kind) {
            if (const auto name = nameAs(pitchClasses, bass, root, kind))
                names.push_back(*name);
        }
    }
    std::sort(names.begin(), names.end(),
        [](const ChordName &a, const ChordName &b) { return rank(a) < rank(b); });
    // At most mostChordNames names are kept, the best ranked ones.
    if (names.size() > mostChordNames)
        names.resize(mostChordNames);
    return names;
}

std::vector<int> shapeNotes(const NeckTuning &tuning, const FrettedShape &shape)
{
    std::vector<int> notes;
    for (int string = 0; string < guitarStringCount; ++string) {
        const int fret = shape[std::size_t(string)];
        // Strings marked notPlayed are skipped, and so is any note that soundingMidi gives as
        // negative.
        const int note = fret == notPlayed ? -1 : soundingMidi(tuning, string, fret);
        if (note >= 0)
            notes.push_back(note);
    }
    return notes;
}

std::vector<ChordName> chordNamesOfNotes(const std::vector<int> &midiNotes)
{
    if (midiNotes.empty())
        return {};
    PitchClassSet pitchClasses;
    for (int note : midiNotes)
        pitchClasses.set(std::size_t(midiPitchClass(note)));
    // A single pitch class gives no names, because chordNames needs at least two.
    return chordNames(
        pitchClasses, midiPitchClass(*std::min_element(midiNotes.begin(), midiNotes.end())));
}

std::string spelledPitch(int pitch)
{
    // A pitch outside 0..11 gives an empty string.
    if (pitch < 0 || pitch >= pitchClassCount)
        return {};
    return std::string(spelledPitches[std::size_t(pitch)]);
}

std::string chordSymbol(const ChordName &name)
{
    std::string symbol = spelledPitch(name.root);
    symbol += chordKinds[std::size_t(name.kind)].symbol;
    if (name.bass != name.root)
        symbol += '/' + spelledPitch(name.bass);
    return symbol;
}

std::string chordToneText(const ChordName &name)
{
    const auto tones = chordTonesOf(chordKinds[std::size_t(name.kind)].makeup);
    std::string text;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        // Tones whose degree is 0 are left out, and so are tones that do not sound in this name.
        if (tones[i].degree == 0 || !name.sounding.test(i))
            continue;
        if (!text.empty())
            text += ' ';
        text += spelledTone(name.root, tones[i]);
    }
    return text;
}

std::string chordNameText(const ChordName &name)
{
    return chordSymbol(name) + " (" + chordToneText(name) + ')';
}

std::string oneNoteText(int pitch)
{
    return spelledPitch(pitch) + " (one note)";
}

std::string noChordNameText(PitchClassSet pitchClasses, int bass)
{
    std::string notes;
    // The notes are listed upward from the bass. For example, bass 3 with pitch classes {3, 7, 10}
    // gives "C E G".
    for (int step = 0; step < pitchClassCount; ++step) {
        const int pitch = (bass + step) % pitchClassCount;
        if (!pitchClasses.test(std::size_t(pitch)))
            continue;
        if (!notes.empty())
            notes += ' ';
        notes += spelledPitch(pitch);
    }
    return "No common name (" + notes + ')';
}

std::vector<std::string> chordNameLines(const std::vector<int> &midiNotes)
{
    if (midiNotes.empty())
        return {};
    const PitchClassSet pitchClasses = pitchClassesOf(midiNotes);
    const int bass = bassOf(midiNotes);
    // A lone pitch class is reported as one note and never reaches chordNames.
    if (pitchClasses.count() == 1)
        return { oneNoteText(bass) };
    const std::vector<ChordName> names = chordNames(pitchClasses, bass);
    if (names.empty())
        return { noChordNameText(pitchClasses, bass) };
    std::vector<std::string> lines;
    for (const ChordName &name : names)
        lines.push_back(chordNameText(name));
    return lines;
}
