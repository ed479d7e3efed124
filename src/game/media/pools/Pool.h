#pragma once

#include "game/Engine.h"

class PoolObject;

/// The idle copies of one template. The one that has waited longest is taken first.
class Pool {
public:
    /// `path` counts from the product's resource folder.
    explicit Pool(std::string path);

    /// Throws if a copy is needed and there is no such template.
    Ref<PoolObject> GetObject(bool waitForEnd);
    void ReturnObject(const Ref<PoolObject>& object);

private:
    Ref<PoolObject> TakeIdle();
    Ref<PoolObject> MakeCopy() const;

    std::string path;
    Ref<SceneObject> asset;
    Ref<SceneObject> parent;
    std::vector<Ref<PoolObject>> objects; ///< Not a deque, which would allocate as the objects go round.
};
