#pragma once

#include "game/bots/influence/InfluenceData.h"

/// A unit as the bots' influence map sees it.
class IPropagator {
public:
    virtual int PlayerId() const = 0;
    virtual bool IsAlive() const = 0;
    virtual int TeamId() const = 0;
    virtual InfluenceData GridPosition() const = 0;

protected:
    ~IPropagator() = default;
};
