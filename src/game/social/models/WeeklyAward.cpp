/*
 * Reads one prize of the weekly tournament from a record and binds the widgets that show such a
 * prize. The record is checked while it is read, so a WeeklyAward that exists has a place of at
 * least 1 and a price.
 */
#include "game/social/models/WeeklyAward.h"

#include "engine/content/Fields.h"
#include "engine/web/wire/SocialAnswers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/json/JsonPrefs.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"

namespace Tanks::Models {

WeeklyAward::WeeklyAward(WeeklyAwardsArea area, const Value& record) : area(area)
{
    const JsonPrefs reader(record);
    place = reader.ValueInt(engine::social::award::PLACE);
    areaName = reader.ValueString(engine::social::award::NAME);
    const std::optional<Price> price = reader.ValuePrice(engine::social::award::PRICE);
    if (place < 1)
        throw std::invalid_argument("place: Cannot be zero or negative!");
    if (!price)
        throw std::invalid_argument("price: Cannot be null!");
    award = *price;
}

void MoneyIcon::Describe(Fields& field)
{
    field("sprMoney", sprMoney);
    field("currency", currency);
}

void MoneyIcon::SetCurrency(PriceCurrency value)
{
    currency = value;
    // A number outside the enum is stored but leaves the picture as it was. Defined currencies
    // other than Gold show "silver".
    if (IsEnumDefined(currency))
        sprMoney->SetPicture(currency == PriceCurrency::Gold ? "gold" : "silver");
}

void AwardForPlace::Describe(Fields& field)
{
    field("awardContainer", awardContainer);
    field("awardPlace", awardPlace);
    field("awardAmount", awardAmount);
    field("moneyIcon", moneyIcon);
}

} // namespace Tanks::Models
