#pragma once

#include "engine/base/OrderedMap.h"
#include "game/bank/kits/KitTypes.h"
#include "game/startup/options/SectionGroup.h"

#include <memory>
#include <string>
#include <vector>

class BaseKitModelCommon;
class KitCommon;

/// The bank's kits, and when they are offered.
class KitsGroup : public SectionGroupOf<KitsGroup> {
public:
    KitsGroup() : SectionGroupOf("Kits", Need::Required) {}

    /// By family, then by item id. A family without a known kit has no entry.
    using KitsByType = OrderedMap<KitsType, OrderedMap<std::string, std::shared_ptr<const KitCommon>>>;
    using BaseKitList = std::vector<std::shared_ptr<const BaseKitModelCommon>>;

    int NewbieKitsAfterBattleShowingRate = 0;
    int OffersCooldown = 0;
    int OffersCycle = 0;
    int NewbieDuration = 0;
    int NewbieCooldown = 0;
    KitsByType BankKits;
    BaseKitList BaseKits;

private:
    void Read(const JsonPrefs& section) override;
    void PrepareReading() override;

    double readingTime = 0; ///< Unix time.
};
