#pragma once

#include "engine/input/KeyMap.h"
#include "game/hangar/HangarPage.h"

#include <array>
#include <optional>

namespace engine {
class Touchable;
} // namespace engine

/// The key page: two slots for each action, of which a clicked one takes the next key. A change holds at once, and is
/// forgotten at the next loading unless it is saved.
class UserRemapKeyboard : public HangarPage {
public:
    static constexpr int ITEMS_CAPACITY = 30;
    static constexpr float ASSIGMENT_TIMEOUT = 5;

    void Describe(Fields& field) override;

    void OpenPage();
    void ClickButton(const Ref<Touchable>& slot);
    /// Also leaves the page.
    void SaveAllMaps();
    void LoadAllMaps();
    void ResetOnDefault();

private:
    void Show() override;
    void Hide() override { FinishRemap(); }
    void OnLateUpdate() override;

    std::optional<KeyBinding> BindingAt(int slot) const;
    void LabelSlots();
    void Bind(Key key);
    void FinishRemap();
    void SetBlinking(bool blinks) const;
    void PlayClick() const;

    std::array<int, ITEMS_CAPACITY / KeyMap::SLOTS> actionIds{};
    std::array<Ref<Touchable>, ITEMS_CAPACITY> items;
    std::string noneKey = "Не назначено";

    std::shared_ptr<KeyMap> selectedMap;
    Ref<Touchable> itemOnRemapKey; ///< The slot that waits for a key.
    std::optional<KeyBinding> currentAssignmentChange;
    float time = 0; ///< How long it has waited.
};
