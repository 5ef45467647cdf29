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
    // Sound kept in hand at the sound server while a play sounds: the machine may stall this
    // long before a dropout is heard (a busy virtual machine was seen to stall every thread,
    // real-time ones included, for 300 ms; see the README's sound figures). A new play does not
    // wait behind it: it starts on a new stream.
    int bufferMs = 500;
    // The sound server takes sound in pieces this small, and holds no more than one of them
    // between the stream and the ear: a play is heard about this soon.
    int requestMs = 40;
    // Real-time scheduling asked for the audio thread where the system allows it (as FluidSynth's
    // own drivers ask by default); 0: none. Without it, nothing changes but the odds of a
    // dropout on a very busy machine.
    int realtimePriority = 60;
};
