#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"
#include "game/shop/prices/Price.h"

/// The page that sells silver, gold, VIP accounts and kits.
class Bank : public Component {
public:
    NAMED_ENUM(Tab, Silver, Gold, Vip, Kits);

    static Ref<Bank> Instance() { return instance; }

    /// Also asks for the button sound.
    static Tab CurrencyToTab(PriceCurrency currency);

private:
    void OnWake() override { instance = this; }

    static inline Ref<Bank> instance;
};
