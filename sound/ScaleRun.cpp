/*
 * Rises through the scale's degrees from start, adds the octave, then mirrors down.
 */
#include "ScaleRun.h"

#include "NeckPitch.h"
#include "flScaleInf.h"

std::vector<int> scaleRunMidi(int scaleIndex, int key, int lowestOpenMidi)
{
    if (scaleIndex < 0 || scaleIndex >= scaleCount || key < 0 || key >= pitchClassCount)
        return {};

    const ScaleMask mask = scaleDegrees(scaleIndex);

    // Adding pitchClassCount keeps the modulo's operand non-negative; start is the key's lowest
    // note at or above lowestOpenMidi.
    const int start = lowestOpenMidi
        + (pitchClassToMidiClass(key) - lowestOpenMidi % pitchClassCount + pitchClassCount)
            % pitchClassCount;
    std::vector<int> run;
    for (int step = 0; step < pitchClassCount; ++step) {
        if (mask[std::size_t(step)])
            run.push_back(start + step);
    }
    run.push_back(start + pitchClassCount);
    // Starts below the octave so the top sounds once.
    for (auto i = static_cast<int>(run.size()) - 2; i >= 0; --i)
        run.push_back(run[std::size_t(i)]);
    return run;
}
