#pragma once

#include "game/startup/options/SectionGroup.h"

#include <optional>
#include <string>
#include <vector>

/// A unit with what it wears. Throws without a list of numbers under "decorations".
struct UnitBonusContainer {
    explicit UnitBonusContainer(const JsonPrefs& unit);

    int TankId;
    int DecalId;
    int CamouflageId;
    std::vector<int> UnitDecorationsIDs;
    bool Current;
};

/// A crew with what it wears. Throws without a list of numbers under "decorations".
struct CrewBonusContainer {
    explicit CrewBonusContainer(const JsonPrefs& crew);

    int CrewId;
    std::vector<int> CrewDecorationsIDs;
};

/// The bonus items on sale, and the unit and crew that come as a bonus.
class BonusItemsGroup : public SectionGroupOf<BonusItemsGroup> {
public:
    BonusItemsGroup() : SectionGroupOf("BonusItems", Need::Quiet) {}

    int FuelBonusValue = 0;
    std::vector<std::string> BonusItemsToPurchase;
    std::optional<::UnitBonusContainer> UnitBonusContainer;
    std::optional<::CrewBonusContainer> CrewBonusContainer;

private:
    void Read(const JsonPrefs& section) override;
};
