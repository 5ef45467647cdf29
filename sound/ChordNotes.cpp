#include "ChordNotes.h"

#include "flChordInf.h"

#include <string>
#include <string_view>

namespace {

// A block of the shape code: six string states, high E first, then four fret labels.
constexpr int blockLength = 10;
constexpr int stateCount = 6;
constexpr char mutedState = '5';

// Fret that a label names: "0".."9", then "A".."E" for 10..14.
int labelFret(char label)
{
    if (label >= '0' && label <= '9')
        return label - '0';
    if (label >= 'A' && label <= 'E')
        return label - 'A' + 10;
    return mutedString;
}

} // namespace

std::array<int, soundStringCount> chordPositionFrets(int key, int chordType, int position)
{
    std::array<int, soundStringCount> frets;
    frets.fill(mutedString);
    const std::string code = chordShape(key, chordType);
    if (code.size() != shapeCodeLength || position < 0 || position >= chordDiagramCount)
        return frets;

    const std::string_view block
        = std::string_view(code).substr(position * blockLength, blockLength);
    for (int row = 0; row < stateCount; ++row) {
        const char state = block[row];
        const int string = soundStringCount - 1 - row; // row 0 is the high E string
        if (state == '0')
            frets[string] = 0;
        else if (state >= '1' && state < mutedState)
            frets[string] = labelFret(block[stateCount + (state - '1')]);
    }
    return frets;
}

std::vector<int> chordPositionMidi(int key, int chordType, int position)
{
    std::vector<int> notes;
    const auto frets = chordPositionFrets(key, chordType, position);
    for (int string = 0; string < soundStringCount; ++string) {
        if (frets[string] != mutedString)
            notes.push_back(standardOpenMidi[string] + frets[string]);
    }
    return notes;
}
