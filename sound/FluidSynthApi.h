#pragma once

// The few FluidSynth functions the sound engine calls, looked up in the library when sound is
// first asked for: nothing of FluidSynth is loaded at start-up, and the program runs without it.
// The header gives the declarations only; the program does not link against the library.

#include <fluidsynth.h>

#include <string>

#define FRETLARK_FLUIDSYNTH_FUNCTIONS(X)                                                           \
    X(fluid_set_log_function)                                                                      \
    X(new_fluid_settings)                                                                          \
    X(delete_fluid_settings)                                                                       \
    X(fluid_settings_setstr)                                                                       \
    X(fluid_settings_setint)                                                                       \
    X(fluid_settings_setnum)                                                                       \
    X(new_fluid_synth)                                                                             \
    X(delete_fluid_synth)                                                                          \
    X(fluid_is_soundfont)                                                                          \
    X(fluid_synth_sfload)                                                                          \
    X(fluid_synth_program_change)                                                                  \
    X(fluid_synth_all_notes_off)                                                                   \
    X(fluid_synth_all_sounds_off)                                                                  \
    X(fluid_synth_write_float)                                                                     \
    X(new_fluid_audio_driver)                                                                      \
    X(delete_fluid_audio_driver)                                                                   \
    X(new_fluid_sequencer2)                                                                        \
    X(delete_fluid_sequencer)                                                                      \
    X(fluid_sequencer_register_fluidsynth)                                                         \
    X(fluid_sequencer_get_tick)                                                                    \
    X(fluid_sequencer_send_at)                                                                     \
    X(fluid_sequencer_remove_events)                                                               \
    X(new_fluid_event)                                                                             \
    X(delete_fluid_event)                                                                          \
    X(fluid_event_set_source)                                                                      \
    X(fluid_event_set_dest)                                                                        \
    X(fluid_event_note)

struct FluidSynthApi
{
#define FRETLARK_FLUIDSYNTH_POINTER(name) decltype(&::name) name = nullptr;
    FRETLARK_FLUIDSYNTH_FUNCTIONS(FRETLARK_FLUIDSYNTH_POINTER)
#undef FRETLARK_FLUIDSYNTH_POINTER

    // Opens `library` (a file name such as "libfluidsynth.so.3") and looks every function up.
    // On failure returns false and says why in `error`. The library stays loaded for the rest of
    // the run: a synthesizer's threads may outlive whoever asked for it.
    bool load(const std::string &library, std::string &error);
};
