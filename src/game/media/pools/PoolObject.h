#pragma once

#include "game/Engine.h"

/// Something that is taken from a pool and given back. The pool neither activates nor deactivates it: its hooks do.
class PoolObject : public Component {
public:
    virtual void OnTakenFromPool(bool waitForEnd) = 0;
    virtual void OnReturnedToPool() = 0;
    virtual void OnPreWarm() = 0;

    void SetPoolKey(std::string key) { path = std::move(key); }
    void SetOrientation(Vector3 position, Quaternion rotation) { Object().SetPose(position, rotation); }

    /// Harmless for an object that is idle already.
    void ReturnObject();

private:
    std::string path;
};
