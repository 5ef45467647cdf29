#include "flCapo.h"

#include "flUtils.h"

int capoShapesKey(int key, int capo)
{
    // A key outside the catalogue stays outside it.
    if (key < 0 || key >= pitchClassCount)
        return key;
    return ((key - capo) % pitchClassCount + pitchClassCount) % pitchClassCount;
}
