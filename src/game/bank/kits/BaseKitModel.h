#pragma once

#include "engine/base/Event.h"
#include "game/bank/kits/AbstractKit.h"
#include "game/bank/kits/LocalizationRecords.h"
#include "game/shop/prices/Price.h"

#include <memory>
#include <optional>
#include <vector>

class IRewardContainer;
class SpriteCollectionsContainer;

/// A kit that the server describes in full: its contents, its texts and how long it is sold.
class BaseKitModel : public AbstractKit {
public:
    using AbstractKit::AbstractKit;

    /// Takes the keys that are there. A "duration" starts the window anew, from now.
    void RefreshData(const engine::Value& dictionary);

    const std::string& Name() const { return name; }

    /// A product whose price is shown crossed out, as the former one.
    const std::string& FakeItemId() const { return fakeItemId; }

    /// 0 for a kit without a unit.
    int UnitId() const { return unitId; }
    int CamouflageId() const { return camouflageId; }
    int DecalId() const { return decalId; }
    float Gold() const { return static_cast<float>(gold); }
    float Silver() const { return static_cast<float>(silver); }
    int Vip() const { return vipDays; }
    int Profit() const { return profitPercent; }
    bool Infinite() const { return infinite; }
    int PaymentDuration() const { return paymentDuration; }
    int MaxPurchaseCount() const { return maxPurchaseCount; }
    const std::optional<Price>& PriceToDisplay() const { return priceToDisplay; }
    const std::optional<Price>& DailyPayment() const { return dailyPayment; }
    const ::LocalizationRecords::ByLanguage& LocalizationRecords() const { return records; }

    bool NeedToShow() const { return needToShow; }
    void SetNeedToShow(bool value) { needToShow = value; }

    /// In the player's language, or else in English.
    std::string GetCurrentLocalizedTitle() const;
    std::string GetCurrentLocalizedPhrase() const;
    std::string GetCurrentUrlForBackgroundSprite() const;

    /// What the kit's server object gives, at most one of each kind, in the order gold, silver, VIP, unit, pattern,
    /// decal, crew.
    void CollectAndValidateRewards(const engine::Value& kit, const SpriteCollectionsContainer* collections);
    const std::vector<std::shared_ptr<IRewardContainer>>& Rewards() const { return rewards; }

    bool operator==(const BaseKitModel& other) const { return ItemId() == other.ItemId(); }

    engine::Event<> OnModelUpdate;

private:
    using Records = ::LocalizationRecords;

    void ReadLocalizationRecords(const engine::Value& list);
    std::string TextOrEnglish(std::string Records::* text, bool mayUseOwnLanguage) const;

    std::string name;
    std::string fakeItemId;
    int unitId = 0;
    int camouflageId = 0;
    int decalId = 0;
    int gold = 0;
    int silver = 0;
    int vipDays = 0;
    int profitPercent = 0;
    bool infinite = false;
    int paymentDuration = 0;
    int maxPurchaseCount = 0;
    std::optional<Price> priceToDisplay;
    std::optional<Price> dailyPayment;
    bool needToShow = true;
    ::LocalizationRecords::ByLanguage records;
    std::vector<std::shared_ptr<IRewardContainer>> rewards;
};
