/*
 * Reads one reward from its dictionary when constructed, then answers for its price, text and
 * sprite through RewardParts. The type is read first, because it decides which section and which
 * count are read after it.
 */
#include "game/rewards/entities/Entity.h"

#include "engine/base/Format.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/logging/Log.h"
#include "game/rewards/entities/RewardParts.h"
#include "game/startup/GameData.h"

Entity::Entity(const Value& dictionary)
{
    if (!CollectionExtensions::Extract(dictionary, "type", type))
        Log::Error(Format("Entity parsing errors!!! type  = {0}", type));
    CollectionExtensions::Extract(dictionary, "backColor", bgType, false);
    price = RewardParts::Money(dictionary, "price", false);
    // A money reward takes its sum from "money" and falls back on "price" when that section is
    // missing.
    if (type == EntityTypes::money)
        if (const auto money = RewardParts::Money(dictionary, "money", true))
            price = money;

    const Value item = RewardParts::Item(dictionary, type);
    if (item.IsNull())
        return;

    id = RewardParts::Number(item, "id");
    // A consumable has an amount and no lifetime, other items the reverse. The amount of a
    // consumable that is not in the catalogue stays 0.
    if (type != EntityTypes::consumable)
        lifeTime = static_cast<float>(RewardParts::Number(item, "lifetime"));
    else if (GameData::consumableInfos.Contains(id))
        amount = RewardParts::Number(item, "amount");
    else
        Log::Error(Format("Reference for unknown consumable! id = {0}", id));
}

std::optional<Price> Entity::Price() const
{
    return price ? std::optional(price->ToPrice()) : std::nullopt;
}

std::string Entity::Text() const
{
    return RewardParts::AmountText(type, price, amount, ToInt(lifeTime));
}

std::string Entity::GetSprite(bool useConsumableSpriteWithFrame) const
{
    // Pads the id to two digits, so 7 becomes 07.
    return RewardParts::SpriteName(type, price, id, "{0:00}", useConsumableSpriteWithFrame);
}
