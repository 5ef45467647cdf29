/*
 * Composes the messages shown when sound cannot start, each naming what failed and the package or
 * command that brings it back; any detail from a library passes through printableText first, so
 * control bytes reach the user escaped.
 */
#include "SoundTexts.h"

namespace {

// An empty detail adds nothing; otherwise it is bracketed after a space, as detail "bad" gives "
// (bad)".
std::string withDetail(const std::string &detail)
{
    return detail.empty() ? std::string() : " (" + printableText(detail) + ")";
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
    // No detail at all is reported as "no answer" rather than left blank.
    return "Cannot connect to a sound server or sound device (PulseAudio or ALSA): "
        + (detail.empty() ? std::string("no answer") : printableText(detail))
        + ". Start the desktop's sound server (PulseAudio, or PipeWire with pipewire-pulse), "
          "or connect a sound device.";
}

std::string noAnswerText(int limitSeconds)
{
    return "The sound server does not answer (PulseAudio: no answer within "
        + std::to_string(limitSeconds)
        + " seconds). Fretlark tries again at the next play; if the sound stays away, restart the "
          "desktop's sound server (systemctl --user restart pulseaudio, or pipewire-pulse).";
}

std::string printableText(const std::string &text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string printable;
    printable.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes below 0x20 and 0x7f are escaped; bytes from 0x80 up pass through unchanged,
        // so multibyte UTF-8 text stays readable.
        if (byte >= 0x20 && byte != 0x7f) {
            printable += c;
            continue;
        }
        printable += "\\x";
        // High nibble then low: a newline, byte 0x0A, becomes \x0A.
        printable += digits[byte >> 4];
        printable += digits[byte & 0xf];
    }
    return printable;
}
