#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/rewards/WeeklyAwardsArea.h"
#include "game/shop/prices/Price.h"

class LabelLocalizationAgent;

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace Tanks::Models {

/// A place in a week's tournament, with its prize.
struct WeeklyAward {
    /// Throws `std::invalid_argument` for a record without a place or a price.
    WeeklyAward(WeeklyAwardsArea area, const Value& record);

    WeeklyAwardsArea area;
    int place;
    std::string areaName;
    Price award;
};

/// A sprite that shows a currency.
struct MoneyIcon {
    void Describe(Fields& field);
    void SetCurrency(PriceCurrency value);

    Ref<Sprite> sprMoney;
    PriceCurrency currency = PriceCurrency::Silver;
};

/// The widgets that show the prize of one place.
struct AwardForPlace {
    void Describe(Fields& field);

    Ref<SceneObject> awardContainer;
    Ref<LabelLocalizationAgent> awardPlace;
    Ref<Label> awardAmount;
    MoneyIcon moneyIcon;
};

} // namespace Tanks::Models
