// What the player cannot read off the screen: the battle camera's figures, and where a widget stands.

#include "app/script/Vocabulary.h"
#include "engine/device/Preferences.h"
#include "engine/input/RawInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/HumanCameraLBK.h"
#include "game/battle_ui/controls/Input.h"
#include "game/battle_ui/sights/StaticGunSightNRV.h"
#include "game/server/ProfileInfo.h"
#include "game/units/core/VehicleController.h"

using namespace app;

namespace {

using Figures = OrderedMap<std::string, float>;

// Yes-or-no figures read as 1 or 0, so that a script can bound them like the rest. The speed
// leaves out the vertical part: a soldier falling straight down has speed 0.
Figures MeasureCamera()
{
    const auto camera = dynamic_cast<HumanCameraLBK*>(BattleCamera::Instance().Get());
    const Ref<VehicleController> me = BattleController::MyVehicle();
    // With another kind of camera, or no soldier of the player's, only the cursor can be told. The
    // other names are then absent, and a condition on them is false instead of failing.
    if (!camera || !me)
        return {{"cursor-locked", RawInput::IsCursorLocked()}};
    const Vector3 angles = camera->Object().EulerAngles();
    return {
        {"pitch", DeltaAngle(0, angles.x)},
        {"fov", camera->Cam()->fieldOfView},
        {"sensitivity", camera->Steering().Sensitivity()},
        {"shows-me", camera->VehicleInView() == me && me->IsVisible()},
        {"cursor-locked", RawInput::IsCursorLocked()},
        {"voice-off", ProfileInfo::Instance()->isVoiceDisabled},
        {"firing", Input::GetButton("Fire Primary")},
        {"forward", Input::GetAxis("Move Forward/Backward")},
        {"speed", Length(WithY(me->Velocity(), 0))},
    };
}

Figures StoredSliders()
{
    Figures figures;
    // A key that was never stored reads as -1, which keeps it apart from a slider stored at 0.
    for (const char* key : {"MusicVolume", "SoundVolume", "TurretRotationSensitivity", "MoveJXSensibility",
                            "MoveJYSensibility", "MoveJDeadZoneX", "MoveJDeadZoneY"})
        figures.Set(key, Preferences::GetFloat(key, -1));
    // This one is kept as a whole number, so it is read as such and only then turned into a
    // figure.
    figures.Set("TurretControlType", static_cast<float>(Preferences::GetInt("TurretControlType", -1)));
    return figures;
}

// The words are read once, when the condition is built; the figures are measured anew at each
// check.
ScriptCondition Within(ScriptLine& line, std::function<Figures()> measure)
{
    const std::string what = line.Word("a figure");
    const float least = line.Number("its value");
    // A lone number is both bounds, which asks for equality within the tolerance below.
    const float most = line.NextIsNumber() ? line.Number("its largest value") : least;
    return [=] {
        // An unknown name finds no figure, so a misspelt one gives false at every check and no
        // error.
        const Figures figures = measure();
        const float* figure = figures.Find(what);
        // The margin absorbs rounding: `controls fov 60 70` accepts 59.99 to 70.01.
        return figure && *figure >= least - 0.01f && *figure <= most + 0.01f;
    };
}

/// `controls WHAT LEAST [MOST]`
const ConditionDefinition CONTROLS("controls", [](ScriptLine& line) { return Within(line, MeasureCamera); });

/// `sprite-at PATH x|y|scale LEAST [MOST]`, in the interface's units from the lower left.
const ConditionDefinition SPRITE_AT("sprite-at", [](ScriptLine& line) {
    // The path is taken from the line while this argument is built, before Within reads the
    // figure's name; that gives the order PATH, then x|y|scale.
    return Within(line, [path = line.Word("a path")]() -> Figures {
        for (const Ref<Sprite>& sprite : Scenes::FindAll<Sprite>()) {
            if (const SceneObject& object = sprite->Object(); object.PathEndsWith(path))
                return {{"x", object.Position().x},
                        {"y", object.Position().y},
                        {"scale", object.WorldScale().x * sprite->Scale().x}};
        }
        // While no sprite has that path, the condition is false.
        return {};
    });
});

/// `picture PATH "NAME"`: the sprite there shows the picture of that name.
const ConditionDefinition PICTURE("picture", [](ScriptLine& line) -> ScriptCondition {
    const std::string path = line.Word("a path");
    return [path, name = line.Text("a picture's name")] {
        // The first sprite with that path decides, even if a later one shows the picture.
        for (const Ref<Sprite>& sprite : Scenes::FindAll<Sprite>())
            if (sprite->Object().PathEndsWith(path))
                return sprite->PictureName() == name;
        return false;
    };
});

/// `stored KEY LEAST [MOST]`, of a fraction in the preferences.
const ConditionDefinition STORED("stored", [](ScriptLine& line) { return Within(line, StoredSliders); });

const StepDefinition AUTO_FIRE_OFF("switch-auto-fire-off",
                                   [](ScriptLine&) { return Do([] { Preferences::SetInt("AutoFire", 0); }); });

const TreeAnnotation CAMERA_FIGURES([](SceneObject& object) {
    std::string text;
    // Objects without this camera get an empty text. The figures come from the current battle
    // camera, not from the object passed in.
    for (const auto& [what, figure] : object.Get<HumanCameraLBK>() ? MeasureCamera() : Figures())
        text += fmt::format("{}={:.2f} ", what, figure);
    return text;
});

} // namespace
