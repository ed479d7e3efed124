#pragma once

#include "game/Engine.h"

/// The page that sells VIP accounts.
class VipShopPage : public Component {
public:
    static Ref<VipShopPage> Instance() { return instance; }

private:
    void OnWake() override { instance = this; }

    static inline Ref<VipShopPage> instance;
};
