#include "ScaleRun.h"

#include "NeckPitch.h"
#include "flScaleInf.h"

std::vector<int> scaleRunMidi(int scaleIndex, int key, int lowestOpenMidi)
{
    if (scaleIndex < 0 || scaleIndex >= scaleCount || key < 0 || key >= pitchClassCount)
        return {};

    // The catalogue keeps one shared mask for the scale display; leave it as it was found.
    const auto shownMask = scaleMask;
    buildScaleMask(scaleIndex);
    const auto mask = scaleMask;
    scaleMask = shownMask;

    const int start = lowestOpenMidi
        + (pitchClassToMidiClass(key) - lowestOpenMidi % pitchClassCount + pitchClassCount)
            % pitchClassCount;
    std::vector<int> run;
    for (int step = 0; step < pitchClassCount; ++step) {
        if (mask[step])
            run.push_back(start + step);
    }
    run.push_back(start + pitchClassCount);
    for (auto i = static_cast<int>(run.size()) - 2; i >= 0; --i)
        run.push_back(run[i]);
    return run;
}
