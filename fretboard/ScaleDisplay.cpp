// Showing a scale on the neck.

#include "Neck.h"

#include "Components.h"
#include "Music.h"
#include "NeckFocus.h"
#include "flScaleInf.h"
#include "flUtils.h"

#include <QComboBox>
#include <QLineEdit>

// Fills the steps and key fields for the scale chosen in the list, builds its mask, and returns
// the 12-entry table of pitch classes placed in the key, where 1 marks a pitch in the scale.
std::array<int, 12> Neck::showScaleHeader(int key)
{
    m_controls.steps->clear();
    const int scale = m_controls.scales->currentIndex();
    m_controls.steps->setText(QString::fromStdString(scaleSteps(scale)));
    buildScaleMask(scale);
    m_controls.key->setText(QString::fromStdString(keyDisplayName(key)));
    return placeScaleInKey(key);
}

// An empty current text means no scale is chosen, as when the list's index is still -1.
bool Neck::scaleSelected() const
{
    return !m_controls.scales->currentText().isEmpty();
}

// Hides every marker on the panel and empties the steps field; the key field is left for the
// caller to clear.
void Neck::clear()
{
    m_controls.steps->clear();
    TMarkerMessage message = hideMessage();
    const auto components = componentsOf(m_controls.panel);
    for (QObject *component : components) {
        if (auto *marker = qobject_cast<TMusic *>(component))
            marker->Dispatch(message);
    }
    // Called after all dispatches so the focus handling sees the final set of lit markers.
    m_focus->markersChanged();
}

void Neck::showScale(int key)
{
    lightByPitchGroups(showScaleHeader(key), key);
}

void Neck::showScaleInAlternateTuning(int key)
{
    lightByOwnPitch(showScaleHeader(key), key);
}

// Everything is hidden first so positions lit by an earlier scale or key do not stay lit; then
// standard tuning lights through the pitch groups, any other tuning by each marker's own pitch.
void Neck::relightScale(int scale, int key)
{
    TMarkerMessage hide = hideMessage();
    for (const auto &string : m_markers)
        for (TMusic *marker : string)
            marker->Dispatch(hide);
    const ScaleMask placed = scalePitchClasses(scale, key);
    if (isStandardTuning())
        lightByPitchGroups(placed, key);
    else
        lightByOwnPitch(placed, key);
}

void Neck::lightByPitchGroups(const std::array<int, 12> &placed, int key)
{
    // Each marker holding a pitch of the scale sends that pitch's whole group the
    // show message; the repeats change nothing further.
    const auto components = componentsOf(m_controls.panel);
    for (QObject *component : components) {
        auto *marker = qobject_cast<TMusic *>(component);
        if (!marker)
            continue;
        for (int k = 0; k < 12; ++k) {
            // Only the key's pitch class passes itself as the second argument; every other scale
            // pitch passes noPitch.
            if (placed[k] != 1 || marker->Note() != k)
                continue;
            TMarkerMessage message = plainShowMessage(k, k == key ? k : noPitch);
            for (TMusic *groupMember : m_pitchGroups[k]) {
                // An unreachable group member stays dark even though its pitch is in the scale.
                if (reachable(groupMember))
                    groupMember->Dispatch(message);
            }
        }
    }
    m_focus->markersChanged();
}

void Neck::lightByOwnPitch(const std::array<int, 12> &placed, int key)
{
    TMarkerMessage message = keyShowMessage(key);
    const auto components = componentsOf(m_controls.panel);
    for (QObject *component : components) {
        auto *marker = qobject_cast<TMusic *>(component);
        // The 0 to 11 check keeps the index into placed in range; a marker with any other Note is
        // left as it is.
        if (marker && marker->Note() >= 0 && marker->Note() < 12 && placed[marker->Note()] == 1
            && reachable(marker))
            marker->Dispatch(message);
    }
    m_focus->markersChanged();
}

// Only hides; reachable markers keep whatever look they already have.
void Neck::putOutUnreachable()
{
    TMarkerMessage hide = hideMessage();
    for (const auto &string : m_markers) {
        for (TMusic *marker : string) {
            if (!reachable(marker))
                marker->Dispatch(hide);
        }
    }
}
