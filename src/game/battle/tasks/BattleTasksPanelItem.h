#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

class BattleTaskData;

namespace engine {
class Label;
}

/// One line of the task panel, such as "Kill enemies 7/10".
class BattleTasksPanelItem : public Component {
public:
    static constexpr float SHIFT_ANIMATION_TIME = 0.3f;

    void Describe(Fields& field) override;

    /// Also shows the line.
    void SetTaskData(const BattleTaskData& task);
    void SetVisibility(bool visible) { Object().SetActive(visible); }

    Vector3 SlotPosition(int slot) const { return {0, -static_cast<float>(slot) * itemSpace, 0}; }
    /// Moves a hidden line too.
    Task<> AnimateItemShift(int slot);

private:
    Ref<Label> label;
    Ref<SceneObject> completionIcon;
    Color finishedTaskColor;
    float itemSpace = 0;
};
