/*
 * Fills a consumable's record from a dictionary and tolerates gaps in it. The required keys go
 * through one helper that remembers whether any of them failed, so a single log line covers the
 * record; the optional keys fall back to defaults. The price, the effects and the item are nested,
 * and are read after the flat keys because the effects need the duration found there.
 */
#include "game/shop/consumables/ConsumableInfoCommon.h"

#include "game/core/json/CollectionExtensions.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"

using CollectionExtensions::Extract;
using CollectionExtensions::ExtractOrDefault;

namespace {

// The duration is handed in by the constructor: all effects of a consumable share its own.
ConsumableInfoEffectsData ReadEffect(const Value& effect, float duration)
{
    return {.type = ExtractOrDefault(effect, "parameter", EffectDataParameterType::None),
            .modType = ExtractOrDefault(effect, "modifier", ModifierType::Sum),
            .modifierValue = ExtractOrDefault(effect, "value", 0.f),
            .duration = duration};
}

ConsumableInfoItemData ReadItem(const Value& consumable)
{
    // No "item" gives the defaults of the struct, where `flightSpeed`, for example, is 0. An item
    // that merely lacks "flightSpeed" gets -1 below, so the two cases differ.
    if (!consumable.Has("item"))
        return {};

    JsonPrefs::Dictionary found;
    Extract(consumable, "item", found);
    // If nothing was extracted, an empty dictionary takes its place, and the reads below give
    // their defaults.
    const Value item = found ? Value(found) : Value::NewDictionary();
    return {.isEnabled = ExtractOrDefault(item, "enabled", false),
            .range = ExtractOrDefault(item, "range", 0.f),
            .radius = ExtractOrDefault(item, "radius", 0.f),
            .activationRadius = ExtractOrDefault(item, "activationRadius", 0.f),
            .activationTime = ExtractOrDefault(item, "activationTime", 0.f),
            .interceptionProbability = ExtractOrDefault(item, "interceptionProbability", -1.f),
            .flightDistance = ExtractOrDefault(item, "flightDistance", -1.f),
            .flightSpeed = ExtractOrDefault(item, "flightSpeed", -1.f),
            .captureTime = ExtractOrDefault(item, "captureTime", -1.f),
            .powerValue = ExtractOrDefault(item, "value", 0.f),
            .powerContext = ExtractOrDefault(item, "context", DamageCalcContext::None),
            .powerParameter = ExtractOrDefault(item, "parameter", ItemDataPowerParameterType::None),
            .powerModifier = ExtractOrDefault(item, "modifier", ModifierType::Sum)};
}

} // namespace

// Null data becomes an empty dictionary, so the other constructor treats it as a record whose keys
// are all missing.
ConsumableInfoCommon::ConsumableInfoCommon(const JsonPrefs& entry)
    : ConsumableInfoCommon(entry.Data().IsNull() ? Value::NewDictionary() : entry.Data())
{
}

ConsumableInfoCommon::ConsumableInfoCommon(const Value& dictionary)
{
    bool complete = true;
    // `&=` evaluates its right side even when `complete` is already false, so one missing key does
    // not stop the later ones from being read. A short-circuiting `&&` would.
    const auto require = [&](std::string_view key, auto& field) { complete &= Extract(dictionary, key, field); };
    JsonPrefs::Dictionary priceObject;
    require("id", id);
    require("name", name);
    require("localizationKey", localizationKey);
    require("position", position);
    require("availabilityLevel", availabilityLevel);
    require("isHidden", isHidden);
    require("isVip", isVip);
    require("isSpecial", isSpecial);
    require("isSuperWeapon", isSuperWeapon);
    require("isTutorial", isTutorial);
    require("price", priceObject);
    require("countToBuy", countToBuy);
    require("maxInBattle", maxInBattle);
    require("lifetime", lifetime);
    require("icon", iconName);
    require("firstDelay", firstDelay);
    require("reloadTime", reloadTime);
    require("duration", duration);
    if (!complete)
        Log::Error(fmt::format("Hangar consumable parsing errors!!! consumable id = {0}", id));

    if (priceObject)
        price = SimplePrice::FromDictionary(priceObject);
    prefabName = ExtractOrDefault(dictionary, "prefabName", "");
    // The field's present value is the fallback, so the default stays defined in one place, the
    // header.
    targetType = ExtractOrDefault(dictionary, "target", targetType);
    effectsContext = ExtractOrDefault(dictionary, "effectsContext", effectsContext);
    // Has to come after "duration" is read: placed earlier, each effect would copy the initial 0.
    for (const Value& effect : dictionary["effects"].Items())
        effectsDataList.push_back(ReadEffect(effect, duration));
    itemData = ReadItem(dictionary);
}
