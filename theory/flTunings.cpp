/*
 * Builds a preset's menu text: its name, then its notes space-separated inside brackets.
 */
#include "flTunings.h"

std::string tuningPresetText(const TuningPreset &preset)
{
    std::string text(preset.name);
    text += " (";
    for (std::size_t s = 0; s < preset.notes.size(); ++s) {
        if (s > 0)
            text += ' ';
        text += preset.notes[s];
    }
    text += ')';
    return text;
}
