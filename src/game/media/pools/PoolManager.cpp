/*
 * Keeps one map of pools for the whole program, filled by the first take of each path. Waking or
 * destroying a manager empties it, so objects still out then find no pool to return to.
 */
#include "game/media/pools/PoolManager.h"

#include "engine/content/Fields.h"
#include "game/core/logging/Log.h"
#include "game/media/pools/Pool.h"

#include <map>

REGISTER_COMPONENT(PoolManager);

namespace {

std::map<std::string, Pool, std::less<>> pools;

} // namespace

Ref<PoolObject> PoolManager::Take(std::string_view path, bool waitForEnd)
{
    if (path.empty()) {
        Log::Error("PoolManager: given path is null");
        return nullptr;
    }

    auto pool = pools.find(path);
    if (pool == pools.end())
        pool = pools.emplace(path, Pool(std::string(path))).first;
    return pool->second.GetObject(waitForEnd);
}

void PoolManager::ReturnObject(const Ref<PoolObject>& object, std::string_view path)
{
    if (const auto pool = pools.find(path); pool != pools.end())
        pool->second.ReturnObject(object);
    else
        Logger::Error(fmt::format("Pool Manager: there is no pool at given key: {0}", path));
}

void PoolManager::PreWarm(std::string_view path, int count)
{
    if (pools.contains(path))
        return;

    // The copies are held until all are taken, since one given back early would be handed out
    // again: a count of 3 would then make a single copy.
    std::vector<Ref<PoolObject>> taken;
    for (int i = 0; i < count; ++i) {
        if (const Ref<PoolObject> object = Take(path, true))
            taken.push_back(object);
    }
    for (const Ref<PoolObject>& object : taken)
        object->OnPreWarm();
}

void PoolManager::ClearAllPools()
{
    pools.clear();
}
