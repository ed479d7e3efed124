#include "app/script/Vocabulary.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/model/BodykitController.h"
#include "game/hangar/MenuController.h"
#include "game/shop/Shop.h"
#include "game/shop/boxes/HangarRentingBox.h"
#include "game/shop/consumables/ConsumableInventory.h"
#include "game/shop/units/UserVehicle.h"
#include "game/units/kits/HangarWeaponsHolder.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/soldier/SoldierController.h"

#include <cmath>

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

/// `rent-left SHARE`, as the renting box's bar shows it.
const ConditionDefinition RENT_LEFT("rent-left", [](ScriptLine& line) -> ScriptCondition {
    return [share = line.Number("a share")] {
        return std::abs(MenuController::Instance()->rentingBox->Progress() - share) < 0.01;
    };
});

/// `fights-with PATTERN WEAPON`, of the player's soldier in a battle.
const ConditionDefinition FIGHTS_WITH("fights-with", [](ScriptLine& line) -> ScriptCondition {
    const int patternId = ReadId(line);
    return [patternId, weaponId = ReadId(line)] {
        const auto soldier = BattleController::MyVehicle().As<SoldierController>();
        if (!soldier || !soldier->CurrentWeapon())
            return false;
        const auto& pattern = soldier->GetBodykitController()->CurrentCamo();
        return (pattern ? pattern->id : 0) == patternId && soldier->CurrentWeapon()->id == weaponId;
    };
});

/// `carries ID COUNT`, of a consumable in a battle.
const ConditionDefinition CARRIES("carries", [](ScriptLine& line) -> ScriptCondition {
    const int id = ReadId(line);
    return [id, count = ReadId(line)] { return BattleController::battleInventory.GetOr(id) == count; };
});

/// `leave-battle`: as "Leave the battle" does. The exit counts down first, as it does for a player, and then he leaves
/// with the final report.
const StepDefinition LEAVE_BATTLE("leave-battle", [](ScriptLine&) {
    return Do([] {
        if (!StatTable::Instance())
            throw ScriptError("there is no battle to leave");
        StatTable::OnExitToHangarClick();
    });
});

/// `timings` tells by how many the scene's objects have grown, inactive ones included.
const TimingsCounter OBJECTS("objects", [] {
    std::int64_t count = 0;
    for (const Ref<SceneObject>& root : Scenes::Roots())
        root->Walk([&](SceneObject&) { return ++count > 0; });
    return count;
});

} // namespace
