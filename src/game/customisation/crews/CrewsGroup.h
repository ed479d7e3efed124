#pragma once

#include "engine/value/Value.h"
#include "game/startup/options/GameDataItem.h"

#include <memory>
#include <vector>

class CrewInfo;

/// The catalogue of crews, and the switch of the whole feature: while it is off, no crew is read.
class CrewsGroup : public GameDataItem {
public:
    CrewsGroup() : GameDataItem("Crews") {}

    /// Stays on the main thread, a crew a frame: it reads the clock, and changes the "TanksData" that the hub shares.
    Task<bool> TryTakePrefs_Async(JsonPrefs options) override;

    bool IsEnabled() const { return isEnabled; }

    /// The profile gives the player's crews as a list, not as an object.
    bool IsNewFunctionalityEnabled() const { return isNewFunctionalityEnabled; }

    /// None for an unknown id.
    std::shared_ptr<CrewInfo> Item(int crewId) const { return infos.GetOr(crewId); }
    bool ContainsInfo(int crewId) const { return infos.Contains(crewId); }
    bool IsHasInfos() const { return !infos.empty(); }
    std::vector<std::shared_ptr<CrewInfo>> GetInfos() const { return infos.Values(); }
    const std::vector<std::shared_ptr<CrewInfo>>& SortedByPosition() const { return sortedByPosition; }

    /// The minutes that each level takes to arrive, which are also the bands of `QuickDelivery`, and the bands' prices.
    const std::vector<float>& InventionTimes() const { return inventionTimes; }
    const std::vector<float>& SpeedupPrices() const { return speedupPrices; }

    /// The crew offers of the options' "DiscountOfferItems", over the discounts that the crews had.
    void AttachDiscounts(const Value& offers);

private:
    Task<> ReadCrews(Value crews);
    void ReadSpeedupBands(const Value& crews);

    bool isEnabled = false;
    bool isNewFunctionalityEnabled = false;
    OrderedMap<int, std::shared_ptr<CrewInfo>> infos;
    std::vector<std::shared_ptr<CrewInfo>> sortedByPosition;
    std::vector<float> inventionTimes;
    std::vector<float> speedupPrices;
};
