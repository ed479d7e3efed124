#pragma once

#include "game/bank/kits/LocalizationRecords.h"
#include "game/bank/kits/records/KitCommon.h"
#include "game/shop/prices/Price.h"

#include <optional>

/// An element of the section's list "Base".
class BaseKitModelCommon : public KitCommon {
public:
    BaseKitModelCommon();

    /// Takes the keys that are there, and throws for a value of the wrong shape. A "duration" opens the window at
    /// `now`: the Unix time of the server, which a worker must be handed, since it may not read the game's clock.
    void RefreshData(const engine::Value& dictionary, double now);

    std::string name;
    std::string fakeItemId;
    std::string unitId;
    std::string camouflageId;
    std::string decalId;
    std::string crewId;
    std::string decorationId;
    std::string gold;
    std::string silver;
    std::string vip;
    int profit = 0;
    std::int64_t duration = 0;
    bool infinite = false;
    std::int64_t paymentDuration = 0;
    int maxPurchaseCount = 0;
    std::optional<Price> priceToDisplay;
    std::optional<Price> dailyPayment;
    LocalizationRecords::ByLanguage localizationRecords;

private:
    void ReadTexts(const engine::Value& dictionary);
    void ReadDuration(const std::string& text, double now);
    void ReadLocalizationRecords(const engine::Value& list);
};
