#pragma once

// FluidSynth tells why something failed only in its log. Its errors are kept here in place of
// being printed, so that a failure can name its cause; its chatter is dropped.

#include <string>

struct FluidSynthApi;

// Routes FluidSynth's log here; the first call for the process does it, later ones nothing.
void captureFluidLog(const FluidSynthApi &api);

// The errors logged since the last call, one "; " between them.
std::string takeFluidErrors();
