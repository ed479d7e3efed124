/*
 * Copies place and size from the layout editor's buttons to the battle's own, once at the start
 * and again after each saved layout. Both sides are indexed by LayoutButton, and buttons that do
 * not apply to the platform or the game are left where they are.
 */
#include "game/battle_ui/layout/BattleButtonsManager.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/layout/BattleInterfaceSetting.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(BattleButtonsManager);

namespace {

bool IsPlacedHere(LayoutButton button)
{
    switch (button) {
    case LayoutButton::Joystick:
    case LayoutButton::Zoom:
    case LayoutButton::Fire:
        // Without touch these have been moved out of view, for good.
        return BattleGUI::IsTargetPlatformForShowingJoysticks();
    case LayoutButton::Punch:
        return GameData::IsGame(Game::Lumbrook);
    default:
        return true;
    }
}

} // namespace

void BattleButtonsManager::Describe(Fields& field)
{
    // In the order of LayoutButton, as UpdateButtonPosition casts the index to it.
    constexpr std::array<const char*, LAYOUT_BUTTON_COUNT> NAMES = {"fire",   "zoom",   "reload", "joystick",
                                                                    "bonus1", "bonus2", "bonus3", "punch"};
    for (int button = 0; button < LAYOUT_BUTTON_COUNT; ++button)
        field.Required(NAMES[button], buttons[button]);
}

void BattleButtonsManager::OnStart()
{
    // Not read earlier, because the editor sets its instance and applies the stored layout in its
    // own OnWake.
    bis = BattleInterfaceSetting::Instance();
    UpdateButtonPosition();

    // Also while hidden, as the controls are under the settings, where the layout is edited.
    BattleInterfaceSetting::OnChangeSettings += BIND(UpdateButtonPosition);
}

void BattleButtonsManager::UpdateButtonPosition()
{
    if (!bis) {
        Logger::Info("Не удалось получить данные настроек боевого интерфейса!");
        return;
    }
    for (int index = 0; index < LAYOUT_BUTTON_COUNT; ++index) {
        const auto button = static_cast<LayoutButton>(index);
        if (!IsPlacedHere(button))
            continue;
        const SceneObject& copy = *bis->ButtonOf(button);
        // Only x and y are taken, and z becomes 0. The scale below is a local one, so the sizes
        // match only under parents of equal scale.
        buttons[index]->SetPosition({Vector2(copy.Position()), 0});
        buttons[index]->SetLocalScale(copy.LocalScale());
    }
}
