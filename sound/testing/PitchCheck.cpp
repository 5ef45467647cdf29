#include "PitchCheck.h"

#include <QByteArray>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double midiA4 = 69;
constexpr double hertzA4 = 440;
// A chord note must reach this share of the strongest note, and stand above both neighbours.
constexpr double presentShare = 0.02;
// A note this strong that is no chord note and no overtone of one is a wrong note.
constexpr double strayShare = 0.2;
// An octave, an octave and a fifth, two octaves, two octaves and a major third up.
constexpr auto overtoneSteps = std::to_array<int>({ 12, 19, 24, 28 });
constexpr float soundingLevel = 0.003f;

double noteHertz(int note)
{
    return hertzA4 * std::pow(2.0, (note - midiA4) / 12.0);
}

// Goertzel filter under a Hann window, which keeps neighbouring semitones apart.
double energyAt(std::span<const float> samples, double hertz, int sampleRate)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / sampleRate);
    const double last = static_cast<double>(samples.size()) - 1;
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / last);
        const double s0 = samples[i] * hann + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

bool contains(const std::vector<int> &notes, int note)
{
    return std::find(notes.begin(), notes.end(), note) != notes.end();
}

bool isOvertoneOf(const std::vector<int> &notes, int note)
{
    return std::any_of(notes.begin(), notes.end(), [note](int chordNote) {
        return std::find(overtoneSteps.begin(), overtoneSteps.end(), note - chordNote)
            != overtoneSteps.end();
    });
}

} // namespace

std::vector<double> noteEnergies(std::span<const float> samples, int sampleRate)
{
    std::vector<double> energies(128, 0.0);
    for (int note = lowestCheckedNote; note <= highestCheckedNote; ++note)
        energies[note] = energyAt(samples, noteHertz(note), sampleRate);
    return energies;
}

int strongestNote(const std::vector<double> &energies)
{
    return static_cast<int>(std::max_element(energies.begin(), energies.end()) - energies.begin());
}

QString chordMismatch(const std::vector<double> &energies, const std::vector<int> &notes)
{
    const double strongest = energies[strongestNote(energies)];
    if (strongest <= 0)
        return QStringLiteral("silence");
    QStringList problems;
    for (const int note : notes) {
        // A string at an overtone's pitch of a lower one can cancel or swell with it, depending
        // on their phases; it proves nothing either way.
        if (isOvertoneOf(notes, note))
            continue;
        const double share = energies[note] / strongest;
        if (share < presentShare || energies[note] <= energies[note - 1]
            || energies[note] <= energies[note + 1])
            problems << QStringLiteral("%1 missing (%2 of the strongest)").arg(note).arg(share);
    }
    for (int note = lowestCheckedNote; note <= highestCheckedNote; ++note) {
        const double share = energies[note] / strongest;
        if (share >= strayShare && !contains(notes, note) && !isOvertoneOf(notes, note))
            problems << QStringLiteral("%1 sounds (%2 of the strongest)").arg(note).arg(share);
    }
    return problems.join(QStringLiteral("; "));
}

std::vector<float> fromS16(const QByteArray &raw)
{
    std::vector<float> samples(static_cast<std::size_t>(raw.size()) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto value = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
        samples[i] = static_cast<float>(value) / 32768.0f;
    }
    return samples;
}

qsizetype firstSoundingSample(std::span<const float> samples)
{
    const auto loud = std::find_if(
        samples.begin(), samples.end(), [](float s) { return std::abs(s) > soundingLevel; });
    return loud == samples.end() ? -1 : loud - samples.begin();
}

std::vector<Dropout> dropouts(std::span<const float> samples, int sampleRate)
{
    const qsizetype shortest = qsizetype(sampleRate) * dropoutMs / 1000;
    const auto loud = [](float s) { return std::abs(s) > soundingLevel; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return {};
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    std::vector<Dropout> found;
    qsizetype zeros = 0;
    for (auto sample = first; sample != last; ++sample) {
        if (*sample == 0.0f) {
            ++zeros;
            continue;
        }
        if (zeros >= shortest)
            found.push_back({ (sample - samples.begin()) - zeros, zeros });
        zeros = 0;
    }
    return found;
}
