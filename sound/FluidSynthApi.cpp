/*
 * Fills a FluidSynthApi's function pointers from a shared library opened at run time. It stops at
 * the first function the library lacks, and says why in the caller's string.
 */
#include "FluidSynthApi.h"

#include <dlfcn.h>

bool FluidSynthApi::load(const std::string &library, std::string &error)
{
    // RTLD_NOW resolves the library's own symbols at once, so a broken library fails here and not
    // on a later call.
    void *handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        error = reason ? reason : library;
        return false;
    }
// Each listed name is stringized for dlsym. A missing one ends the load, and the pointers resolved
// before it stay set.
#define FRETLARK_FLUIDSYNTH_RESOLVE(name)                                                          \
    name = reinterpret_cast<decltype(name)>(dlsym(handle, #name));                                 \
    if (!name) {                                                                                   \
        error = library + " has no function " #name;                                               \
        return false;                                                                              \
    }
    FRETLARK_FLUIDSYNTH_FUNCTIONS(FRETLARK_FLUIDSYNTH_RESOLVE)
#undef FRETLARK_FLUIDSYNTH_RESOLVE
    return true;
}
