#pragma once

#include "game/Engine.h"

#include <map>
#include <string>

/// Tells double and triple presses of an action.
class InputWrapper : public Component {
public:
    static constexpr float MULTIPLE_CLICK_RATE = 0.25f;

    /// Whether the action was pressed in this frame, for at least the `times`-th time in a row. Only the presses that
    /// it is asked about count, so ask in every frame, and once.
    static bool GetButtonDown(const std::string& action, int times);

private:
    struct ButtonInteraction {
        void RegisterInteraction();

        int multipleClicksCount = 0;
        float lastInteractedTime = 0;
    };

    void OnWake() override { instance = this; }

    static inline Ref<InputWrapper> instance;

    std::map<std::string, ButtonInteraction> buttonInteractions;
};
