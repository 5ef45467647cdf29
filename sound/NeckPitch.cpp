/*
 * Hands a no-capo lookup on to soundingMidi, with capo zero.
 */
#include "NeckPitch.h"

int neckMidiPitch(const OpenPitchClasses &openPitches, int string, int fret)
{
    return soundingMidi(NeckTuning { openPitches, 0 }, string, fret);
}
