#pragma once

#include "game/media/pools/PoolObject.h"

/// A pooled visual effect. It plays when it is taken, gives itself back, and stays active and in place while idle.
class Effect : public PoolObject {
public:
    void OnTakenFromPool(bool waitForEnd) override;
    void OnReturnedToPool() override {}
    void OnPreWarm() override { ReturnObject(); }

    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

private:
    // A frame step and not a routine, so that taking an effect allocates nothing.
    void OnUpdate() final;

    bool awaitsEnd = false;
};
