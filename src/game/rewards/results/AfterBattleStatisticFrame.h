#pragma once

#include "game/Engine.h"

#include <string_view>

namespace engine {
class Label;
}

/// One figure of the column: its name and its value.
struct BattleStatisticsFrameRow : Component {
    void Describe(Fields& field) override;

    Ref<Label> statFieldName;
    Ref<Label> statValue;
    int StatValue = 0; ///< What `statValue` shows.
};

/// The column of a battle's figures. Those below 1 are hidden, and so is the whole frame if all are.
class AfterBattleStatisticFrame : public Component {
public:
    void Describe(Fields& field) override;

    /// Also adds the battle to the player's totals.
    void FillStatisticFrame();
    void CheckIfFrameIsEmpty() const;
    bool NotEmpty() const { return notEmpty; }

private:
    Ref<BattleStatisticsFrameRow> CreateRow(int statValue, std::string_view localizationKey);

    Ref<SceneObject> battleStatisticsFrameRow;
    Ref<SceneObject> columnWrapper;
    Ref<SceneObject> lblBattleStatistics;
    float interval = 60;

    Ref<BattleStatisticsFrameRow> AccuracyRow;
    Ref<BattleStatisticsFrameRow> DeathsRow;
    Ref<BattleStatisticsFrameRow> FragsRow;
    Ref<BattleStatisticsFrameRow> HitsAmountRow;
    Ref<BattleStatisticsFrameRow> MileageRow;
    Ref<BattleStatisticsFrameRow> ShotsAmountRow;
    Ref<BattleStatisticsFrameRow> KillAssistRow;
    Ref<BattleStatisticsFrameRow> DamageRow;

    Vector3 nextRowLocalPos{};
    int rowCount = 0;
    bool notEmpty = false;
};
