/*
 * A table of PulseAudio client function pointers, filled at run time instead of linking the
 * library. One list macro names every function. The struct expands that list into pointer members,
 * and load expands it into lookups by name, so a function added to the list gets both. Through
 * decltype, each member has the exact type of the header's declaration, so every call through it
 * is checked against the PulseAudio API. A table that has not been loaded holds only null
 * pointers.
 */
#pragma once

// The few PulseAudio client functions the sound output calls, looked up in the library when
// sound is first asked for, as FluidSynth is. The header gives the declarations only.

#include <pulse/pulseaudio.h>

#include <string>

// X-macro: each entry is handed to the macro X, so this one list drives both the members and the
// lookups. Each name must match an exported symbol exactly, because load passes its spelling to
// dlsym.
#define FRETLARK_PULSE_FUNCTIONS(X)                                                                \
    X(pa_threaded_mainloop_new)                                                                    \
    X(pa_threaded_mainloop_free)                                                                   \
    X(pa_threaded_mainloop_start)                                                                  \
    X(pa_threaded_mainloop_stop)                                                                   \
    X(pa_threaded_mainloop_lock)                                                                   \
    X(pa_threaded_mainloop_unlock)                                                                 \
    X(pa_threaded_mainloop_get_api)                                                                \
    X(pa_context_new)                                                                              \
    X(pa_context_unref)                                                                            \
    X(pa_context_connect)                                                                          \
    X(pa_context_disconnect)                                                                       \
    X(pa_context_get_state)                                                                        \
    X(pa_context_set_state_callback)                                                               \
    X(pa_context_errno)                                                                            \
    X(pa_stream_new)                                                                               \
    X(pa_stream_unref)                                                                             \
    X(pa_stream_connect_playback)                                                                  \
    X(pa_stream_disconnect)                                                                        \
    X(pa_stream_get_state)                                                                         \
    X(pa_stream_set_state_callback)                                                                \
    X(pa_stream_set_write_callback)                                                                \
    X(pa_stream_begin_write)                                                                       \
    X(pa_stream_cancel_write)                                                                      \
    X(pa_stream_write)                                                                             \
    X(pa_strerror)

// Use it only after load has returned true. A failed load can leave some members set and others
// null.
struct PulseApi
{
// decltype(&::name) takes the pointer type from the global declaration, so a member's signature
// cannot drift from the library's.
#define FRETLARK_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    FRETLARK_PULSE_FUNCTIONS(FRETLARK_PULSE_POINTER)
#undef FRETLARK_PULSE_POINTER

    // Opens `library` and looks every function up; on failure returns false and says why in
    // `error`. The library stays loaded for the rest of the run.
    bool load(const std::string &library, std::string &error);
};
