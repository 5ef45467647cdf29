#include "SoundTexts.h"

namespace {

std::string withDetail(const std::string &detail)
{
    return detail.empty() ? std::string() : " (" + detail + ")";
}

constexpr const char *getSoundfont = "Install the package timgm6mb-soundfont "
                                     "(sudo apt install timgm6mb-soundfont).";

} // namespace

std::string missingLibraryText(const std::string &library, const std::string &detail)
{
    return "Cannot load the synthesizer library " + library + withDetail(detail)
        + ". Install the package libfluidsynth3 (sudo apt install libfluidsynth3).";
}

std::string missingSoundfontText(const std::string &path)
{
    return "No soundfont at " + path + ". " + getSoundfont;
}

std::string unreadableSoundfontText(const std::string &path, const std::string &detail)
{
    return "Cannot load the soundfont " + path + withDetail(detail) + ". " + getSoundfont;
}

std::string noSynthesizerText(const std::string &detail)
{
    return "Cannot start the synthesizer" + withDetail(detail)
        + ". Reinstall the package libfluidsynth3 (sudo apt install --reinstall libfluidsynth3).";
}

std::string noAudioOutputText(const std::string &detail)
{
    return "Cannot connect to a sound server or sound device (PulseAudio or ALSA): "
        + (detail.empty() ? std::string("no answer") : detail)
        + ". Start the desktop's sound server (PulseAudio, or PipeWire with pipewire-pulse), "
          "or connect a sound device.";
}
