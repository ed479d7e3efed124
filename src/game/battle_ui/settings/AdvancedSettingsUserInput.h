#pragma once

#include "game/core/messages/GlobalMessages.h"
#include "game/hangar/HangarPage.h"

#include <array>
#include <vector>

namespace engine {
class Slider;
class ToggleGroup;
class Touchable;
} // namespace engine

/// The hangar's page for the joystick and the aim's sensitivity. What it saves holds from the next battle on.
class AdvancedSettingsUserInput : public HangarPage {
public:
    static Ref<AdvancedSettingsUserInput> Instance() { return instance; }

    void Describe(Fields& field) override;

    void OpenPage();
    void PageSelectionClick(const Ref<Touchable>& tabButton);
    void SubmitForAdvancedInput();
    void ResetToDefault();

private:
    struct SettingsPages {
        void Describe(Fields& field);

        Ref<SceneObject> page;
        Ref<Touchable> button;
    };

    void Create() override;
    void ProfileChanged() override;
    void OnMessageBoxToggle();
    void Play(PlaySoundMessage::ButtonSounds sound) const;

    static inline Ref<AdvancedSettingsUserInput> instance;

    std::array<Ref<Slider>, 5> sliders; ///< Any of them may be left out.
    Ref<ToggleGroup> typeTurret;
    std::vector<SettingsPages> settingsPages;
    Ref<SceneObject> wrapper;
};
