#pragma once

// Where the synthesizer comes from and where it plays to; tests and benchmarks put in other
// places and other buffering.

#include <string>
#include <vector>

struct SynthSetup
{
    std::string library = "libfluidsynth.so.3";
    // Debian's default General MIDI soundfont, which timgm6mb-soundfont provides.
    std::string soundfont = "/usr/share/sounds/sf2/default-GM.sf2";
    // The outputs tried in turn: "pulseaudio", the program's own stream to the sound server,
    // or one of FluidSynth's audio drivers ("alsa"). None: the synthesizer only renders
    // offline.
    std::vector<std::string> audioDrivers { "pulseaudio", "alsa" };
    std::string pulseLibrary = "libpulse.so.0";
    // Sound buffered on its way to the ear, as asked of the sound server, which gives about
    // 110 ms from a play to the ear. Less and a busy machine tears the sound: the server's own
    // thread can go unserved for a tenth of a second and more (see the README's sound figures);
    // more and a click is heard later than the 120 ms aimed at.
    int latencyMs = 200;
    // Real-time scheduling asked for the audio thread where the system allows it (as FluidSynth's
    // own drivers ask by default); 0: none. Without it, nothing changes but the odds of a
    // dropout on a very busy machine.
    int realtimePriority = 60;
};
