#pragma once

#include "game/battle_ui/layout/ButtonSettingsJSON.h"

class BattleInterfaceSetting;

/// Puts the battle's real buttons where the layout editor has its copies.
class BattleButtonsManager : public Component {
public:
    void Describe(Fields& field) override;
    void UpdateButtonPosition();

private:
    void OnStart() override;

    std::array<Ref<SceneObject>, LAYOUT_BUTTON_COUNT> buttons;
    Ref<BattleInterfaceSetting> bis;
};
