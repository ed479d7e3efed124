#pragma once

#include "game/Engine.h"

#include <string_view>

namespace engine {
class Label;
}

struct BattleStatisticsFrameRow : Component {
    void Describe(Fields& field) override;

    Ref<Label> statFieldName;
    Ref<Label> statValue;
};

/// The column of a battle's figures. Those below 1 are left out, and so is the whole frame if all are.
class AfterBattleStatisticFrame : public Component {
public:
    void Describe(Fields& field) override;

    /// Also adds the battle to the player's totals.
    void FillStatisticFrame();
    void CheckIfFrameIsEmpty() const;
    bool NotEmpty() const { return notEmpty; }

private:
    void CreateRow(int statValue, std::string_view localizationKey);

    Ref<SceneObject> battleStatisticsFrameRow;
    Ref<SceneObject> columnWrapper;
    Ref<SceneObject> lblBattleStatistics;
    float interval = 60;

    Vector3 nextRowLocalPos{};
    int rowCount = 0;
    bool notEmpty = false;
};
