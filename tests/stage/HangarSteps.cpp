#include "app/script/Vocabulary.h"
#include "engine/render/Screen.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/HangarCrashPrevention.h"
#include "game/hangar/camera/HangarItemRotation.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/hangar/panels/FuelBarManager.h"
#include "game/media/quality/QualityManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/settings/Settings.h"
#include "game/ui/pages/GUIPager.h"
#include "game/units/kits/WeaponKit.h"

using namespace app;

namespace {

const StepDefinition OPEN_PAGE("open-page", [](ScriptLine& line) {
    return Do([page = line.Word("a page's name")] { GUIPager::SetActivePage(page); });
});

/// Draws the frame, which a headless game otherwise does not.
const StepDefinition DRAW("draw", [](ScriptLine&) { return Do([] { Screen::Capture(); }); });

const StepDefinition ENTER_BATTLE("enter-battle", [](ScriptLine& line) {
    return Do([map = static_cast<int>(line.Number("a map's id"))] {
        HangarController::Instance()->EnterBattle(static_cast<GameManager::MapId>(map));
    });
});

const StepDefinition ADD_GOLD("add-gold", [](ScriptLine& line) {
    return Do([amount = static_cast<int>(line.Number("an amount"))] {
        ProfileInfo::Instance()->ReplenishBalance(Price(amount, PriceCurrency::Gold));
        HangarController::Instance()->ShowUserInfo();
    });
});

/// `stay-away SECONDS` dates the last visit back.
const StepDefinition STAY_AWAY("stay-away", [](ScriptLine& line) {
    return Do([seconds = line.Number("seconds")] { ProfileInfo::Instance()->lastVisit -= seconds; });
});

/// `start-operation NAME` tells the watchdog of a loading step that never ends.
const StepDefinition START_OPERATION("start-operation", [](ScriptLine& line) {
    return Do([name = line.Word("an operation's name")] { HangarCrashPrevention::Instance()->StartOperation(name); });
});

const ConditionDefinition PAGE("page", [](ScriptLine& line) -> ScriptCondition {
    return [page = line.Word("a page's name")] { return GUIPager::ActivePageName() == page; };
});

/// `cans FILLED TOTAL` of the fuel bar.
const ConditionDefinition CANS("cans", [](ScriptLine& line) -> ScriptCondition {
    const auto filled = static_cast<int>(line.Number("the filled cans"));
    const auto total = static_cast<int>(line.Number("all cans"));
    return [filled, total] {
        const Ref<FuelBarManager> bar = FuelBarManager::Instance();
        return bar && bar->FilledCanAmount() == filled && bar->TotalCanAmount() == total;
    };
});

/// The ids of the weapons that can be seen below an object.
std::vector<int> WeaponsUnder(const Ref<SceneObject>& parent)
{
    std::vector<int> ids;
    for (const Ref<WeaponKit>& weapon : parent->GetAllInChildren<WeaponKit>())
        ids.push_back(weapon->id);
    return ids;
}

/// `weapon ID held|displayed`: it is the only one in sight, in the soldier's hands or on the stand.
const ConditionDefinition WEAPON("weapon", [](ScriptLine& line) -> ScriptCondition {
    const auto id = static_cast<int>(line.Number("a weapon's id"));
    return [id, isHeld = line.Word("held or displayed") == "held"] {
        const std::vector<int> held = WeaponsUnder(HangarVehiclesHolder::FindSoldiersRoot());
        const std::vector<int> displayed = WeaponsUnder(HangarItemRotation::Instance()->Weapons());
        return (isHeld ? held : displayed) == std::vector{id} && (isHeld ? displayed : held).empty();
    };
});

/// `status "part"` of a line such as "Veteran, 15 gold, quality 2, music 0.20, level 5, battle tutorial done, applied
/// 2", where the last level is the one that was put into effect.
const ConditionDefinition STATUS("status", [](ScriptLine& line) -> ScriptCondition {
    return [part = line.Text("a part of the status")] {
        const Ref<ProfileInfo> profile = ProfileInfo::Instance();
        const std::string status = fmt::format(
            "{}, {} gold, quality {}, music {:.2f}, level {}, battle tutorial {}, applied {}", profile->PlayerName(),
            profile->Gold(), Settings::GraphicsLevel(), Settings::MusicVolume(), profile->Level(),
            profile->IsBattleTutorialCompleted() ? "done" : "ahead", QualityManager::CurrentQualityLevel());
        return status.find(part) != std::string::npos;
    };
});

} // namespace
