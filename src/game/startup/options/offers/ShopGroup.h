#pragma once

#include "game/startup/options/SectionGroup.h"

#include <optional>

/// The shop's section, as it came.
class ShopGroup : public SectionGroupOf<ShopGroup> {
public:
    ShopGroup() : SectionGroupOf("Shop", Need::Quiet) {}

    std::optional<JsonPrefs> ShopJsonPrefs;

private:
    void Read(const JsonPrefs& section) override;
};
