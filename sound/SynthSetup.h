#pragma once

// Where the synthesizer comes from and where it plays to; tests put in other places.

#include <string>
#include <vector>

struct SynthSetup
{
    std::string library = "libfluidsynth.so.3";
    // Debian's default General MIDI soundfont, which timgm6mb-soundfont provides.
    std::string soundfont = "/usr/share/sounds/sf2/default-GM.sf2";
    // FluidSynth's own audio drivers, tried in turn. None: the synthesizer only renders offline.
    std::vector<std::string> audioDrivers { "pulseaudio", "alsa" };
};
