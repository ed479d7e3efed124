/*
 * Links the quality buttons with the stored level and with `QualitySettings`, which puts a level
 * into effect. `InitQuality` takes the stored level, or works one out for the device when there is
 * none, then bars the buttons above the device's limit and selects the current one. `SaveQuality`
 * goes the other way, from the selected button to the preferences and the scene.
 */
#include "engine/base/Format.h"
#include "engine/device/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Touchable.h"
#include "game/media/quality/QualityManager.h"
#include "game/server/settings/DeviceClass.h"
#include "game/server/settings/QualitySettings.h"
#include "game/server/settings/Settings.h"
#include "game/startup/GameData.h"

#include <algorithm>

namespace {

constexpr const char* GRAPHICS_LEVEL_KEY = QualitySettings::GRAPHICS_LEVEL_KEY;
constexpr Color BARRED_COVER{0.3f, 0.3f, 0.3f, 0.7f};
constexpr Color BARRED_TEXT{0.4f, 0.4f, 0.4f};

void StoreLevel(int level)
{
    Preferences::SetInt(GRAPHICS_LEVEL_KEY, level);
    Preferences::Save();
}

void SetTappable(const Ref<SceneObject>& object, bool isTappable)
{
    // A button without a "checkBox" child passes null here.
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
    // An allowed button's cover is fully transparent; a barred one gets a half-dark veil and grey
    // text.
    if (const auto cover = button.Get<Sprite>())
        cover->SetColor(isAllowed ? Color::WHITE.WithAlpha(0) : BARRED_COVER);
    if (const auto text = button.GetInChildren<Label>(Search::IncludeInactive))
        text->SetColor(isAllowed ? Color::WHITE : BARRED_TEXT);
}

} // namespace

int Settings::GraphicsLevel()
{
    const Ref<QualitySettings> quality = QualitySettings::Instance();
    // Callers get an answer even before `QualitySettings` exists: its starting level, 4.
    return quality ? quality->GraphicsLevel() : QualitySettings::FIRST_GRAPHICS_LEVEL;
}

Routine Settings::SetQuality()
{
    if (const Ref<QualitySettings> quality = QualitySettings::Instance())
        return quality->SetQuality();
    Logger::Warning("[Settings] There are no quality settings to apply the graphics level");
    return {};
}

void Settings::ShowGraphicsLevel(int level)
{
    if (graphicsOptionsBtnGroup)
        graphicsOptionsBtnGroup->SetSelectedIndex(level);
}

void Settings::InitQuality()
{
    QualitySettings& quality = *QualitySettings::Instance();
    if (Preferences::Has(GRAPHICS_LEVEL_KEY)) {
        const int level = LoadSavedQuality();
        // The level is taken over even if the preset already matches. Only a mismatch starts the
        // material swap, so repeating `Init` does not redo it.
        quality.SetGraphicsLevel(level);
        if (Graphics::Preset() != level)
            quality.SwitchTo(level);
    } else {
        const int level = DeviceClass::OfThisDevice().OptimalLevel();
        Logger::Info(Format("[Settings] Determined optimal quality level: {0} for platform", level));
        // Stored at once, so the next `InitQuality` finds a saved level and does not work it out
        // again.
        StoreLevel(level);
        quality.SwitchTo(level);
    }
    RestrictQualityButtons();
    graphicsOptionsBtnGroup->SetSelectedIndex(quality.GraphicsLevel());
}

int Settings::LoadSavedQuality() const
{
    const int lastButton = static_cast<int>(graphicsOptionsBtnGroup->Toggles().size()) - 1;
    // With five buttons a stored 7 becomes 4 and a -1 becomes 0. The outer `max` comes last, so
    // even an empty group, whose `lastButton` is -1, yields 0.
    const int level = std::max(0, std::min(Preferences::GetInt(GRAPHICS_LEVEL_KEY), lastButton));

    // A device with 3000 MB and 2000 MHz falls into class 1, whose limit is 1, so a saved 3 is
    // lowered to 1 and stored that way.
    const int highest = DeviceClass::OfThisDevice().HighestAllowedLevel();
    if (level <= highest)
        return level;
    if (Preferences::GetInt("UserChangedQuality") == 1)
        Logger::Warning(
            Format("[Settings] User's saved quality {0} exceeds platform limit {1}. Clamping.", level, highest));
    StoreLevel(highest);
    return highest;
}

void Settings::RestrictQualityButtons()
{
    const int highest = DeviceClass::OfThisDevice().HighestAllowedLevel();
    int level = 0;
    // The level is compared before it is increased: a limit of 1 leaves buttons 0 and 1 open and
    // bars the rest.
    for (const Ref<ToggleButton>& button : graphicsOptionsBtnGroup->Toggles())
        SetAllowed(button->Object(), level++ <= highest);
    Logger::Info(Format("[Settings] Platform restrictions set. Max allowed level: {0}", highest));
}

void Settings::SaveQuality()
{
    QualitySettings& quality = *QualitySettings::Instance();
    const int level = graphicsOptionsBtnGroup->SelectedIndex();
    // The default -1 matches no button, so a selected level counts as new when none is stored. An
    // unchanged level is only applied again, without swapping materials or marking a player's
    // change.
    if (level == Preferences::GetInt(GRAPHICS_LEVEL_KEY, -1)) {
        quality.SetGraphicsLevel(level);
        return QualityManager::SetQualityLevel(level);
    }
    Preferences::SetInt(GRAPHICS_LEVEL_KEY, level);
    GameData::MarkUserChangedQuality();
    quality.SwitchTo(level);
}
