#include "app/script/Vocabulary.h"
#include "engine/device/Preferences.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/model/BodykitController.h"
#include "game/shop/Shop.h"
#include "game/shop/consumables/ConsumableInventory.h"
#include "game/shop/units/UserVehicle.h"
#include "game/units/kits/HangarWeaponsHolder.h"
#include "game/units/kits/WeaponKit.h"

using namespace app;

namespace {

int ReadId(ScriptLine& line)
{
    return static_cast<int>(line.Number("an id"));
}

/// `store-slot SLOT ID`, as an earlier run would have left it.
const StepDefinition STORE_SLOT("store-slot", [](ScriptLine& line) {
    const std::string key = "BattleItem:" + line.Word("a slot");
    return Do([key, id = ReadId(line)] { Preferences::SetInt(key, id); });
});

/// `stored-slots ID ID ID`
const ConditionDefinition STORED_SLOTS("stored-slots", [](ScriptLine& line) -> ScriptCondition {
    return [ids = std::array{ReadId(line), ReadId(line), ReadId(line)}] {
        const auto stored = [](const char* key) { return Preferences::GetInt(key, 0); };
        return ids == std::array{stored("BattleItem:0"), stored("BattleItem:1"), stored("BattleItem:2")};
    };
});

/// `takes-along ID COUNT`
const ConditionDefinition TAKES_ALONG("takes-along", [](ScriptLine& line) -> ScriptCondition {
    const int id = ReadId(line);
    return [id, count = ReadId(line)] { return ConsumableInventory::GetBattleInventoryDic().GetOr(id) == count; };
});

/// The pattern on the hangar's soldier, or 0.
const ConditionDefinition PAINTED("painted", [](ScriptLine& line) -> ScriptCondition {
    return [id = ReadId(line)] {
        const auto& pattern = Shop::CurrentVehicle->BodykitController()->CurrentCamo();
        return (pattern ? pattern->id : 0) == id;
    };
});

const ConditionDefinition WEAPON_ON_SHOW("weapon-on-show", [](ScriptLine& line) -> ScriptCondition {
    return [id = ReadId(line)] {
        const Ref<WeaponKit> weapon = HangarWeaponsHolder::Instance()->CurrentWeapon();
        return weapon && weapon->id == id;
    };
});

} // namespace
