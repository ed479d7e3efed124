/*
 * Loads the upgrade tables, writes them back, and answers questions about prices.
 * LoadFromDictionary puts each module both in this component and in TankModules, so that
 * TankModules::Of needs no instance, though it returns null until the tables are loaded. A reload
 * replaces the module objects and does not alter them, so whoever still holds an old pointer keeps
 * the old prices.
 */
#include "game/customisation/upgrades/TankModuleInfos.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "game/core/json/JsonPrefs.h"
#include "game/customisation/upgrades/QuickDelivery.h"
#include "game/shop/catalogue/CatalogueLists.h"

REGISTER_COMPONENT(TankModuleInfos);

std::shared_ptr<const TankModuleInfos::Module> TankModuleInfos::Module::FromDictionary(const Value& dictionary)
{
    return std::make_shared<Module>(
        Module{.type = ToEnum<ModuleType>(dictionary.At("type").ToString()),
               .primaryParameter = ToEnum<UnitParameter>(dictionary.At("primaryParameter").ToString()),
               .secondaryParameter = ToEnum<UnitParameter>(dictionary.At("secondaryParameter").ToString()),
               .priceRatio = JsonPrefs(dictionary).ValueFloat("priceRatio"),
               .prices = CatalogueLists::Floats(dictionary["prices"])});
}

// FromDictionary reads these same keys, and the enums by name, so a change here needs its match
// there.
Value TankModuleInfos::Module::ToDictionary() const
{
    return ValueDictionary{{"type", EnumName(type)},
                           {"primaryParameter", EnumName(primaryParameter)},
                           {"secondaryParameter", EnumName(secondaryParameter)},
                           {"priceRatio", ToText(priceRatio, "F2")},
                           {"prices", Value::ListOf(prices)}};
}

int TankModuleInfos::Module::GetPrice(int level) const
{
    // Levels count from 1 and the table from 0. With prices 100 and 250 and a ratio of 1.5, level
    // 2 costs 250 * 1.5 = 375. Widening before the subtraction keeps it from overflowing.
    return ToInt(ItemAt(prices, std::int64_t{level} - 1) * priceRatio);
}

// The delivery times double as the limits of the price bands. If the first of several entries is
// 60 minutes for 12 gold, 15 minutes left cost 12 / 60 * 15 = 3.
int TankModuleInfos::GetQuickDeliveryPrice(float minutes)
{
    return QuickDelivery::GoldPrice(minutes, instance->inventionTime, instance->speedupPrices);
}

void TankModuleInfos::LoadFromDictionary(const Value& dictionary)
{
    speedupPrices = CatalogueLists::Floats(dictionary["speedupPrices"]);
    inventionTime = CatalogueLists::Floats(dictionary["inventionTime"]);
    TankModules::cannon = cannon = Module::FromDictionary(dictionary.At("cannonInfo"));
    TankModules::armor = armor = Module::FromDictionary(dictionary.At("armorInfo"));
    TankModules::engine = engine = Module::FromDictionary(dictionary.At("engineInfo"));
    TankModules::tracks = tracks = Module::FromDictionary(dictionary.At("tracksInfo"));
    TankModules::reloader = reloader = Module::FromDictionary(dictionary.At("reloaderInfo"));
}

Value TankModuleInfos::ToDictionary() const
{
    // A module that has not been loaded is written as an empty value.
    const auto write = [](const auto& module) { return module ? module->ToDictionary() : Value(); };
    return ValueDictionary{{"speedupPrices", Value::ListOf(speedupPrices)},
                           {"inventionTime", Value::ListOf(inventionTime)},
                           {"cannonInfo", write(cannon)},
                           {"reloaderInfo", write(reloader)},
                           {"armorInfo", write(armor)},
                           {"engineInfo", write(engine)},
                           {"tracksInfo", write(tracks)}};
}

std::shared_ptr<const TankModuleInfos::Module> TankModules::Of(ModuleType type)
{
    switch (type) {
    case ModuleType::Cannon:
        return cannon;
    case ModuleType::Reloader:
        return reloader;
    case ModuleType::Armor:
        return armor;
    case ModuleType::Engine:
        return engine;
    case ModuleType::Tracks:
        return tracks;
    // None ends up here, so a caller must test the result unless it passes one of the five types.
    default:
        return nullptr;
    }
}
