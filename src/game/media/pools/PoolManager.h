#pragma once

#include "game/media/pools/PoolObject.h"

/// Keeps a pool for each template, by its path in the product's resource folder. A scene that takes pooled objects
/// must hold one, so that the pools end with the scene.
class PoolManager : public Component {
public:
    /// None for an empty path. Without `waitForEnd` an effect is idle again at once, while it still plays.
    template <std::derived_from<PoolObject> T = PoolObject>
    static Ref<T> GetObject(std::string_view path, bool waitForEnd = true)
    {
        return dynamic_cast<T*>(Take(path, waitForEnd).Get());
    }

    static void ReturnObject(const Ref<PoolObject>& object, std::string_view path);

    /// Makes the first copies before they are needed, unless the pool exists already.
    static void PreWarm(std::string_view path, int count);

    /// Forgets the pools; their objects stay in the scene.
    static void ClearAllPools();

private:
    void OnWake() override { ClearAllPools(); }
    void OnDestroy() override { ClearAllPools(); }

    static Ref<PoolObject> Take(std::string_view path, bool waitForEnd);
};
