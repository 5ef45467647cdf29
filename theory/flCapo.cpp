#include "flCapo.h"

#include "flUtils.h"

int capoShapesKey(int key, int capo)
{
    return ((key - capo) % pitchClassCount + pitchClassCount) % pitchClassCount;
}
