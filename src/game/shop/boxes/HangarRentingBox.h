#pragma once

#include "game/shop/boxes/CountdownBar.h"
#include "game/shop/boxes/HangarRentBox.h"

#include <cstdint>

/// The action box of the installed pattern or weapon, with what is left of its rent.
class HangarRentingBox : public HangarRentBox {
public:
    void Describe(Fields& field) override;

    float Progress() const { return bar.progress; }
    void SetProgress(float value) { bar.SetProgress(value); }
    /// A time of 0 or less changes nothing.
    void SetRemain(std::int64_t seconds);

private:
    CountdownBar bar;
};

/// The action box of an item that the unit owns but does not wear.
class HangarRentedBox : public HangarRentingBox {};
