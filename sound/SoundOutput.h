#pragma once

// Where the synthesizer's sound goes while there is something to hear: a PulseAudio stream of
// the program's own, or one of FluidSynth's audio drivers. Closing one never waits long on the
// sound server or on an audio thread.

#include <functional>

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Runs `change` (to the synthesizer's notes) while nothing renders, and drops the sound
    // rendered ahead but not yet heard, so that the change is heard at once however much sound
    // the output keeps in hand. Outputs that cannot drop it only run `change`.
    virtual void startAfresh(const std::function<void()> &change) { change(); }
    // The sound server went away: nothing more is heard until an output is opened anew.
    virtual bool isLost() const = 0;
};
