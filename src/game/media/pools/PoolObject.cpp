/*
 * Gives the object back under the key its pool set.
 */
#include "game/media/pools/PoolObject.h"

#include "game/media/pools/PoolManager.h"

void PoolObject::ReturnObject()
{
    PoolManager::ReturnObject(this, path);
}
