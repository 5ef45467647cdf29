#pragma once

// Named tunings offered as presets: each string's note as a sharp name,
// from the low string up, in the order the Settings menu lists them.

#include "flUtils.h"

#include <array>
#include <string>
#include <string_view>

inline constexpr int tuningStringCount = guitarStringCount;

struct TuningPreset
{
    std::string_view name;
    std::array<std::string_view, tuningStringCount> notes; // low string first
};

inline constexpr auto tuningPresets = std::to_array<TuningPreset>({
    { "Standard", { "E", "A", "D", "G", "B", "E" } },
    { "Drop D", { "D", "A", "D", "G", "B", "E" } },
    { "Double Drop D", { "D", "A", "D", "G", "B", "D" } },
    { "DADGAD", { "D", "A", "D", "G", "A", "D" } },
    { "Open D", { "D", "A", "D", "F#", "A", "D" } },
    { "Open G", { "D", "G", "D", "G", "B", "D" } },
    { "Open E", { "E", "B", "E", "G#", "B", "E" } },
    { "Open A", { "E", "A", "E", "A", "C#", "E" } },
    { "Half Step Down", { "D#", "G#", "C#", "F#", "A#", "D#" } },
    { "Full Step Down", { "D", "G", "C", "F", "A", "D" } },
});
static_assert(tuningPresets.size() == 10);

// The first preset is standard tuning, which has a command of its own.
inline constexpr std::size_t standardTuningPreset = 0;

// Every note is one of the twelve sharp names, so the retune dialog takes it as it stands.
constexpr bool presetsUseSharpNames()
{
    for (const TuningPreset &preset : tuningPresets) {
        for (std::string_view note : preset.notes) {
            bool known = false;
            for (std::string_view name : sharpNames)
                known = known || note == name;
            if (!known)
                return false;
        }
    }
    return true;
}
static_assert(presetsUseSharpNames(), "every preset note is a sharp name");

// The name with the notes in brackets: "Drop D (D A D G B E)".
std::string tuningPresetText(const TuningPreset &preset);
