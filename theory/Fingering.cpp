/*
 * Turns one ten-character block of a stored shape code into a ChordFingering. The four fret labels
 * are read first, then each string state is decoded against them. chordFingering fetches the code
 * for a key and chord type and hands it to decodeFingering.
 */
#include "Fingering.h"

namespace {

constexpr char stateOpen = '0';
constexpr char stateMuted = '5';

// '1' to '4' press the string in that diagram column and take the fret its label names: with
// labels naming frets 3 4 5 6, state '2' gives column 2, fret 4. Any other character leaves the
// string unshown.
FingeredString decodeState(char state, const std::array<int, shapeLabelCount> &labelFrets)
{
    if (state == stateOpen)
        return { StringPlay::open, 0, 0 };
    if (state == stateMuted)
        return { StringPlay::muted, 0, -1 };
    if (state > stateOpen && state < stateMuted) {
        const int column = state - stateOpen;
        return { StringPlay::pressed, column, labelFrets[std::size_t(column - 1)] };
    }
    return {};
}

} // namespace

int labelFret(char label)
{
    if (label >= '0' && label <= '9')
        return label - '0';
    if (label >= 'A' && label <= 'E')
        return label - 'A' + 10;
    return -1;
}

ChordFingering decodeFingering(std::string_view shapeCode, int position)
{
    ChordFingering fingering;
    if (position < 0 || position >= shapePositionCount)
        return fingering;
    const std::size_t start = std::size_t(position) * shapeBlockLength;
    const std::string_view block
        = start < shapeCode.size() ? shapeCode.substr(start, shapeBlockLength) : std::string_view();

    // Labels must be read before the states, because decodeState reads labelFrets. A block too
    // short to hold a label leaves its fret -1 and its text empty.
    for (std::size_t column = 0; column < shapeLabelCount; ++column) {
        const std::size_t at = shapeStateCount + column;
        if (at >= block.size())
            continue;
        const char label = block[at];
        fingering.labelFrets[column] = labelFret(label);
        // Digits stand as they are; only the letters for frets 10 to 14 are spelled out.
        const bool letter = label >= 'A' && label <= 'E';
        fingering.labelTexts[column]
            = letter ? fretLabelText(std::string_view(&label, 1)) : std::string(1, label);
    }
    // Block character 0 is the high E string, so row 0 is stored in strings[5], low E first.
    for (int row = 0; row < shapeStateCount; ++row) {
        if (std::size_t(row) < block.size())
            fingering.strings[std::size_t(diagramRowString(row))]
                = decodeState(block[std::size_t(row)], fingering.labelFrets);
    }
    fingering.shown = block.size() >= std::size_t(shapeStateCount);
    return fingering;
}

ChordFingering chordFingering(int key, int chordType, int position)
{
    return decodeFingering(chordShape(key, chordType), position);
}
