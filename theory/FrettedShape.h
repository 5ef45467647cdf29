#pragma once

// A shape held on the neck: each string's fret counted from the nut, low E string first, or
// notPlayed for a string left out.

#include "flUtils.h"

#include <array>

using FrettedShape = std::array<int, guitarStringCount>;
inline constexpr int notPlayed = -1;
inline constexpr FrettedShape unplayedShape { notPlayed, notPlayed, notPlayed, notPlayed, notPlayed,
    notPlayed };
