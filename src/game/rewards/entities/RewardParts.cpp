/*
 * Holds the parsing and display rules that the reward classes share. Money, Item and Number read
 * parts of a reward's dictionary, while AmountText and SpriteName turn the parts already read into
 * what a cell shows. Each choice depends on the reward's type, and types without a rule of their
 * own give an empty result.
 */
#include "game/rewards/entities/RewardParts.h"

#include "engine/base/Format.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/json/Conversion.h"
#include "game/rewards/entities/EntityCommon.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/units/consumables/ConsumableInfo.h"

namespace RewardParts {
namespace {

// A section that is not found leaves the pointer empty, and callers see that as a null value.
Value Section(const Value& reward, std::string_view key, bool required)
{
    std::shared_ptr<ValueDictionary> found;
    CollectionExtensions::Extract(reward, key, found, required);
    return found;
}

} // namespace

std::optional<SimplePrice> Money(const Value& reward, std::string_view key, bool required)
{
    const Value money = Section(reward, key, required);
    return money.IsNull() ? std::nullopt : std::optional(SimplePrice::FromDictionary(money));
}

Value Item(const Value& reward, EntityTypes type)
{
    switch (type) {
    case EntityTypes::consumable:
        return Section(reward, "consumable", true);
    case EntityTypes::cam:
        return Section(reward, "camouflage", true);
    case EntityTypes::decal:
        return Section(reward, "decal", true);
    // Money, VIP and kit rewards have no item section, so nothing is looked up for them.
    default:
        return {};
    }
}

int Number(const Value& item, std::string_view key)
{
    const Value& value = item[key];
    // An absent count is 0, but one that is present and cannot be converted leaves the optional
    // empty and throws below.
    const std::optional<int> number = value.IsNull() ? 0 : ConvertValue<int>(value);
    if (!number)
        throw ValueError(fmt::format("The '{}' of a reward is '{}', not a whole number", key, value.ToString()));
    return *number;
}

// Only the argument that suits the type is used: the money for money, the amount for consumables,
// the lifetime for patterns and decals.
std::string AmountText(EntityTypes type, const std::optional<SimplePrice>& money, int amount, int lifetime)
{
    switch (type) {
    case EntityTypes::money:
        return money ? money->ToPrice().LocalizedValue() : "";
    case EntityTypes::consumable:
        return EntityCommon::GetConsumableAmountText(amount);
    case EntityTypes::cam:
    case EntityTypes::decal:
        return EntityCommon::GetCamOrDecalAmountText(lifetime);
    default:
        return {};
    }
}

std::string SpriteName(EntityTypes type, const std::optional<SimplePrice>& money, int id, std::string_view idFormat,
                       bool framed)
{
    switch (type) {
    case EntityTypes::money:
        return money ? ProfileInfo::GetBankSpriteByPriceRange(money->ToPrice()) : "";
    case EntityTypes::consumable: {
        // An id that the catalogue lacks gives an empty name.
        const auto consumable = GameData::consumableInfos.GetOr(id);
        return consumable ? consumable->GetIcon(framed) : "";
    }
    case EntityTypes::cam:
    case EntityTypes::decal:
        // The caller's format sets the padding: id 7 is 07 with "{0:00}" and 007 with "{0:000}".
        return Format(idFormat, id);
    default:
        return {};
    }
}

} // namespace RewardParts
