#pragma once

#include "game/shop/boxes/HangarBuyingBox.h"

class Bodykit;

/// The action box of a pattern or weapon that can be rented.
class HangarRentBox : public HangarBuyingBox {
public:
    static constexpr int INFINITE_TIME = 9999; ///< A rent of as many hours never ends.
    static constexpr int SECONDS_IN_HOUR = 3600;

    void Describe(Fields& field) override;

    /// Shows how long the rent lasts, and whether it needs a VIP account.
    virtual void SetBonusStatusText(const Bodykit& bodykit);

private:
    Ref<Label> lblBonusLifetime;
};
