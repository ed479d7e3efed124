/*
 * Builds the description of a consumable from a dictionary: required fields first, then the price,
 * the effects and the optional item part. The price shown is derived from basePrice and can be
 * worked out again when the multiplier changes. Further methods answer questions on VIP status and
 * build the icon name and the localized description.
 */
#include "game/units/consumables/ConsumableInfo.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/logging/Log.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

using CollectionExtensions::Extract;
using CollectionExtensions::ExtractOrDefault;

ConsumableInfo::ConsumableInfo(const Value& dictionary)
{
    ReadRequired(dictionary);
    // Keeps the first wait above zero, whatever the data says.
    if (firstDelay <= 0)
        firstDelay = MIN_FIRST_DELAY;
    UpdatePrice();

    // Has to follow ReadRequired, since the effects take over the id and duration read there.
    effects = LoadEffects(dictionary["effects"]);
    templateName = ExtractOrDefault(dictionary, "prefabName", "");
    targetType = ExtractOrDefault(dictionary, "target", ConsumableTargetType::None);
    // An item part without an "enabled" flag counts as switched off, and its values are not read.
    if (const Value& item = dictionary["item"]; item.IsDictionary() && ExtractOrDefault(item, "enabled", false))
        ReadItem(item);
}

void ConsumableInfo::ReadRequired(const Value& dictionary)
{
    const auto read = [&](std::string_view key, auto& field) { return Extract(dictionary, key, field); };
    std::shared_ptr<ValueDictionary> priceObject;
    // The chain stops at the first field that fails, so the ones after it are not read either. The
    // failure is logged, and the object is still built.
    const bool complete = read("id", id) && read("name", name) && read("position", position) &&
                          read("availabilityLevel", availabilityLevel) && read("isHidden", isHidden) &&
                          read("isVip", isVip) && read("price", priceObject) && read("countToBuy", countToBuy) &&
                          read("maxInBattle", maxInBattle) && read("firstDelay", firstDelay) &&
                          read("reloadTime", reloadTime) && read("duration", duration) && read("icon", icon) &&
                          read("target", target);
    if (!complete)
        Log::Error("Hangar supply parsing errors!!!");
    basePrice = SimplePrice::FromDictionary(priceObject);
}

void ConsumableInfo::ReadItem(const Value& item)
{
    // A field that fails here does not keep the next from being read, unlike in ReadRequired.
    Extract(item, "radius", radius, false);
    Extract(item, "range", range, false);
    Extract(item, "activationTime", activationTime, false);
    Extract(item, "activationRadius", activationRadius, false);
    Extract(item, "context", powerContext, false);
    Extract(item, "modifier", powerModifier, false);
    Extract(item, "parameter", powerParameter, false);
    Extract(item, "value", powerValue, false);
}

bool ConsumableInfo::IsVip(int consumableId)
{
    const auto info = GameData::consumableInfos.GetOr(consumableId);
    // An id without an entry counts as not VIP.
    return info && info->isVip;
}

void ConsumableInfo::UpdatePrice()
{
    // Starts from basePrice each time, so that repeated calls do not pile up: a base of 100 with a
    // multiplier of 2 stays at 200 and does not become 400.
    price = basePrice;
    if (GameData::isPriceMultiplierEnabled)
        price.value = WrappingMultiply(price.value, ProfileInfo::Instance()->CurrentPriceMultiplier());
}

std::optional<std::vector<VehicleEffect>> ConsumableInfo::LoadEffects(const Value& list) const
{
    // No list gives no value at all, which differs from an empty list: that gives an empty vector.
    if (!list.IsList())
        return std::nullopt;

    std::vector<VehicleEffect> loaded;
    // The duration is set on the element in the vector, so all effects last as long as the
    // consumable says.
    for (const Value& effect : list.Items())
        loaded.emplace_back(effect, BonusType::Consumable, id).SetDuration(duration);
    return loaded;
}

std::string ConsumableInfo::IconWithFrame() const
{
    return icon + GameData::SPRITE_FRAMED_VERSION_SUFFIX_CONSUMABLES;
}

bool ConsumableInfo::IsEnabledByVipStatus() const
{
    // Consumables that are not VIP are open to everyone.
    return !isVip || ProfileInfo::Instance()->IsPlayerVIP();
}

std::string ConsumableInfo::LocalizedDescription() const
{
    const std::string key = fmt::format("ConsumableName_{}", id);
    // Without a text for the key, such as "ConsumableName_7" for id 7, the plain name has to do.
    if (!Localizer::ContainsKey(key))
        return name;

    std::vector<std::string> bonuses;
    if (effects)
        for (const VehicleEffect& effect : *effects)
            bonuses.push_back(effect.BonusString());
    // The bonuses go into the text as one argument, one to a line; without effects it is an empty
    // string.
    return Localizer::GetText(key, Text::Join(bonuses, "\n"));
}
