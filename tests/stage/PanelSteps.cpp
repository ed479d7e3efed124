#include "app/script/Vocabulary.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Scenes.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/hangar/camera/HangarCameraController.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"

using namespace app;

namespace {

/// `place N` is the one that the player took in the last battle.
const StepDefinition PLACE("place", [](ScriptLine& line) {
    return Do([place = ToInt(line.Number("a place"))] { StatTable::SetMyVehicleRank(place); });
});

const StepDefinition REACH_LEVEL("reach-level", [](ScriptLine& line) {
    return Do([level = ToInt(line.Number("a level"))] {
        ProfileInfo::Instance()->SetExperience(ProfileInfo::ExperienceForLevel(level) + 1);
    });
});

/// `switch-slot NAME on|off`, as the unit shop does.
const StepDefinition SWITCH_SLOT("switch-slot", [](ScriptLine& line) {
    const std::string name = line.Word("a slot's name");
    return Do([name, on = line.Word("on or off") == "on"] { Scenes::Find("Soldiers")->Find(name)->SetActive(on); });
});

/// Flies the camera to a close-up that looks along x.
const StepDefinition APPROACH_MODULE("approach-module", [](ScriptLine&) {
    return Do([] {
        const Ref<SceneObject> point = SceneObject::Create("LookPoint");
        point->SetPose({1, 1, 2}, Euler(0, 90, 0));
        const Ref<CameraLookPoints> points = point->Add<CameraLookPoints>();
        points->armor = {point, point};
        HangarCameraController::Instance()->SetLookPoints(*points);
        HangarCameraController::Instance()->OnModuleClicked(ModuleType::Armor);
    });
});

/// `chosen MAP MODE` is what the player has chosen.
const ConditionDefinition CHOSEN("chosen", [](ScriptLine& line) -> ScriptCondition {
    const int map = ToInt(line.Number("a map's id"));
    return [map, mode = line.Word("a mode")] {
        return ProfileInfo::Instance()->lastMapId == map && EnumName(GameData::Mode()) == mode;
    };
});

/// `yaw PATH LEAST MOST`, in degrees from 0 to 360.
const ConditionDefinition YAW("yaw", [](ScriptLine& line) -> ScriptCondition {
    const std::string path = line.Word("an object's path");
    const double least = line.Number("the least angle");
    return [path, least, most = line.Number("the greatest angle")] {
        const Ref<SceneObject> object = Scenes::Find(path);
        return object && object->EulerAngles().y >= least && object->EulerAngles().y <= most;
    };
});

} // namespace
