#pragma once

#include "engine/inject/SignalBus.h"
#include "game/Engine.h"
#include "game/startup/Signals.h"

/// Keeps the project's signal bus at hand for code that is not injected.
class SignalManager {
public:
    explicit SignalManager(Ref<SignalBus> signalBus) { bus = signalBus; }

    static Ref<SignalBus> Bus() { return bus; }
    static void SetBus(Ref<SignalBus> value) { bus = value; }

private:
    static inline Ref<SignalBus> bus;
};
