#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Touchable.h"
#include "game/battle/map/Map.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/quality/QualityManager.h"
#include "game/server/settings/DeviceClass.h"
#include "game/server/settings/Settings.h"
#include "game/startup/GameData.h"

#include <algorithm>

namespace {

constexpr const char* GRAPHICS_LEVEL_KEY = "GraphicsLevel";
constexpr Color BARRED_COVER{0.3f, 0.3f, 0.3f, 0.7f};
constexpr Color BARRED_TEXT{0.4f, 0.4f, 0.4f};

bool isSettingQuality = false;
Routine materialRoutine;

/// Holds the flag for as long as a routine lives, also one that a change of scene cuts off.
struct SettingQuality {
    SettingQuality() { isSettingQuality = true; }
    ~SettingQuality() { isSettingQuality = false; }
};

/// The root of the scenery: a hangar's is named as its scene is, and a map's "Level_Lumbrook_1".
Ref<SceneObject> FindLevelObject()
{
    if (const Ref<SceneObject> root = Map::LevelObjectsRoot())
        return root;
    return Scenes::Find(Text::Replace(Scenes::ActiveName(), "scnb_", "Level_"));
}

void StoreLevel(int level)
{
    Preferences::SetInt(GRAPHICS_LEVEL_KEY, level);
    Preferences::Save();
}

void SetTappable(const Ref<SceneObject>& object, bool isTappable)
{
    if (!object)
        return;
    if (const auto item = object->Get<Touchable>())
        item->SetEnabled(isTappable);
    if (const auto hitBox = object->Get<HitBox>())
        hitBox->SetEnabled(isTappable);
}

void SetAllowed(SceneObject& button, bool isAllowed)
{
    SetTappable(&button, isAllowed);
    SetTappable(button.Find("checkBox"), isAllowed);
    if (const auto cover = button.Get<Sprite>())
        cover->SetColor(isAllowed ? Color::WHITE.WithAlpha(0) : BARRED_COVER);
    if (const auto text = button.GetInChildren<Label>(Search::IncludeInactive))
        text->SetColor(isAllowed ? Color::WHITE : BARRED_TEXT);
}

} // namespace

void Settings::InitQuality()
{
    if (Preferences::Has(GRAPHICS_LEVEL_KEY)) {
        LoadSavedQuality();
        if (Graphics::Preset() != graphicsLevel)
            SwitchQuality();
    } else {
        graphicsLevel = DeviceClass::OfThisDevice().OptimalLevel();
        Logger::Info(Format("[Settings] Determined optimal quality level: {0} for platform", graphicsLevel));
        StoreLevel(graphicsLevel);
        SwitchQuality();
    }
    RestrictQualityButtons();
    graphicsOptionsBtnGroup->SetSelectedIndex(graphicsLevel);
}

void Settings::LoadSavedQuality()
{
    const int lastButton = static_cast<int>(graphicsOptionsBtnGroup->Toggles().size()) - 1;
    graphicsLevel = std::max(0, std::min(Preferences::GetInt(GRAPHICS_LEVEL_KEY), lastButton));

    const int highest = DeviceClass::OfThisDevice().HighestAllowedLevel();
    if (graphicsLevel <= highest)
        return;
    if (Preferences::GetInt("UserChangedQuality") == 1)
        Logger::Warning(Format("[Settings] User's saved quality {0} exceeds platform limit {1}. Clamping.",
                               graphicsLevel, highest));
    graphicsLevel = highest;
    StoreLevel(graphicsLevel);
}

void Settings::RestrictQualityButtons()
{
    const int highest = DeviceClass::OfThisDevice().HighestAllowedLevel();
    int level = 0;
    for (const Ref<ToggleButton>& button : graphicsOptionsBtnGroup->Toggles())
        SetAllowed(button->Object(), level++ <= highest);
    Logger::Info(Format("[Settings] Platform restrictions set. Max allowed level: {0}", highest));
}

void Settings::SaveQuality()
{
    graphicsLevel = graphicsOptionsBtnGroup->SelectedIndex();
    if (graphicsLevel == Preferences::GetInt(GRAPHICS_LEVEL_KEY, -1))
        return QualityManager::SetQualityLevel(graphicsLevel);
    Preferences::SetInt(GRAPHICS_LEVEL_KEY, graphicsLevel);
    GameData::MarkUserChangedQuality();
    SwitchQuality();
}

void Settings::SwitchQuality()
{
    Graphics::SetPreset(graphicsLevel);
    RunOn(*this, &SetQuality);
}

Routine Settings::SetQuality()
{
    if (isSettingQuality) {
        Logger::Info("[Settings] SetQuality already in progress, skipping");
        co_return;
    }
    {
        const SettingQuality inProgress;
        materialRoutine.Stop();
        if (const Ref<SceneObject> levelObject = FindLevelObject(); levelObject && QualityManager::Instance()) {
            materialRoutine = QualityManager::Instance()->ChangeObjectMaterials(levelObject);
            co_await materialRoutine;
        }
        QualityManager::SetQualityLevel(graphicsLevel);
    }
    if (instance) {
        instance->messageBrokerGlobal->Publish(QualitySettingsChangedMessage{});
        co_return;
    }
    Log::Error(Format("TODO Split out Settings entity from Settings.HangarPage => Instance == null:{0}", true));
    // A level applied with no settings page (a battle's first unit, the start) must still reach the cube maps; the
    // page's broker is the project's own, so the listeners are the same.
    Contexts::Project().Resolve<IMessageBrokerGlobal>()->Publish(QualitySettingsChangedMessage{});
}
