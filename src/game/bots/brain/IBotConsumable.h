#pragma once

#include "engine/base/Delegate.h"

/// Something that a bot carries and uses by its own rules.
class IBotConsumable {
public:
    virtual ~IBotConsumable() = default;
    virtual bool CanUse() = 0;
    /// True if it was used.
    virtual bool TryUse() = 0;
};

/// The moments in a bot's life that its consumables can wait for.
class IBotAIConsumableEvent {
public:
    virtual void OnRespawnSubscribe(engine::Delegate<> handler) = 0;
    virtual void OnBonusPickupSubscribe(engine::Delegate<> handler) = 0;
    virtual void OnReloadCompleteSubscribe(engine::Delegate<> handler) = 0;

protected:
    ~IBotAIConsumableEvent() = default;
};
