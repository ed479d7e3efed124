#pragma once

#include "engine/realtime/RealtimeComponent.h"
#include "game/Engine.h"

#include <string>

/// Watches the connection during a battle, and leaves the room in good order.
class BattleConnectManager : public RealtimeComponent {
public:
    static Ref<BattleConnectManager> Instance() { return instance; }

    bool InBattle() const;
    void ForcedDisconnect(std::string cause, bool exitState, Delegate<> afterDisconnectCallback = {});

    /// Keeps a value across a reconnect. An unknown name gives null.
    void StoreValue(const std::string& valueName, WireValue value);
    WireValue GetStoredValue(const std::string& valueName) const;

private:
    static inline Ref<BattleConnectManager> instance;
};
