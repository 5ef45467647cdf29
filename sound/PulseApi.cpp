/*
 * Fills a PulseApi's function pointers by opening the library and looking up each listed name. It
 * stops at the first name the library lacks.
 */
#include "PulseApi.h"

#include <dlfcn.h>

bool PulseApi::load(const std::string &library, std::string &error)
{
    void *handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        // dlerror can give null when no error is pending, so the library's name is the message
        // then.
        error = reason ? reason : library;
        return false;
    }
// The same lookup as for FluidSynth: a missing symbol names the function, and the pointers
// resolved before it stay set.
#define FRETLARK_PULSE_RESOLVE(name)                                                               \
    name = reinterpret_cast<decltype(name)>(dlsym(handle, #name));                                 \
    if (!name) {                                                                                   \
        error = library + " has no function " #name;                                               \
        return false;                                                                              \
    }
    FRETLARK_PULSE_FUNCTIONS(FRETLARK_PULSE_RESOLVE)
#undef FRETLARK_PULSE_RESOLVE
    return true;
}
