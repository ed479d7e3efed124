#pragma once

#include "game/Engine.h"
#include "game/shop/catalogue/ModuleType.h"

#include <string>

class LabelLocalizationAgent;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The Armory's panel that describes one module at one level, and lets the player step through the levels.
class HangarModuleWindow : public Component {
public:
    /// Whenever the level is set or changed.
    static inline Event<ModuleType, int> OnLevelChange;

    static Ref<HangarModuleWindow> Instance() { return instance; }

    /// The player can then step from 1 to `bound`.
    static void SetData(ModuleType type, int level, int bound);
    static int Level() { return instance->level; }

    void Describe(Fields& field) override;

    void ChangeLevel(const std::string& buttonName);
    /// The description makes room for the button of a free delivery.
    void SetActiveModuleInfoText(bool active);

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void FindLabel(Ref<Label>& label, std::string_view childName) const;
    void Show(int newLevel);
    void SetLevelText();

    static inline Ref<HangarModuleWindow> instance;

    Ref<Sprite> sprPicture;
    Ref<Label> lblTitle;
    Ref<Label> lblDescription;
    Ref<Label> lblLevel;
    Ref<SceneObject> leftButton;
    Ref<SceneObject> rightButton;

    int level = 1;
    int maxLevel = 1;
    Ref<LabelLocalizationAgent> levelLabelAgent;
    ModuleType type = ModuleType::None;
};
