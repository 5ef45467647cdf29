#pragma once

// Where the synthesizer's sound goes while there is something to hear: a PulseAudio stream of
// the program's own, or one of FluidSynth's audio drivers. Closing one never waits long on the
// sound server or on an audio thread.

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // The sound server went away: nothing more is heard until an output is opened anew.
    virtual bool isLost() const = 0;
};
