#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <vector>

class HorizontalLayout;
class Quest;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The hangar's list of the battle quests, with an arrow at the current one. Its arrays have one entry for each row.
class QuestsUI : public Component {
public:
    static Ref<QuestsUI> Instance() { return instance; }

    void Describe(Fields& field) override;
    void MarkerizeQuestList();

private:
    void OnWake() override { instance = this; }
    void ShowRow(int row, const Quest& quest);

    static inline Ref<QuestsUI> instance;

    std::vector<Ref<Label>> questInfo;
    std::vector<Ref<Label>> questReward;
    std::vector<Ref<Sprite>> checkBoxes;
    std::vector<Ref<Sprite>> questSilverIcons;
    std::vector<Ref<Sprite>> questGoldIcons;
    std::vector<Ref<SceneObject>> questsParents;
    std::vector<Ref<HorizontalLayout>> arrayToAlign;
    Ref<SceneObject> currentQuestArrow;
    Ref<Label> goldReward;
    Color activeQuestColor{1, 0.5137f, 0.1764f, 1};
    Color inactiveQuestColor{1, 1, 1, 0.4f};
};
