#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// What a battle has paid without a VIP account, or with one. The frame that was not paid is dimmed.
class AfterBattleIncomeFrame : public Component {
public:
    NAMED_ENUM(RowType, Experience, Gold, Silver, Fuel);

    struct Data {
        int val = 0;
        std::string spriteName;  ///< Empty keeps the template's.
        std::string explanation; ///< A text's key, or empty.
    };

    struct RowPrefab {
        void Describe(Fields& field);

        RowType type{};
        Ref<SceneObject> row;
    };

    void Describe(Fields& field) override;
    void Init(bool isVipFrame);
    bool NotEmpty() const { return rowCount > 0; }

private:
    void AddRow(RowType type, int amount, const char* spriteName);

    Ref<SceneObject> incomeFrameRow;
    bool useCustomRowTemplates = false;
    std::vector<RowPrefab> customRowTemplates;
    Ref<SceneObject> lblEarnedInBattle;
    Ref<SceneObject> vipBaskground;
    Ref<SceneObject> dimmerBackground;
    Ref<SceneObject> columnWrapper;
    float interval = 60;

    int rowCount = 0;
};

class IncomeFrameRow : public Component {
public:
    void Describe(Fields& field) override;
    void Init(const AfterBattleIncomeFrame::Data& data) const;

private:
    Ref<Sprite> sprite;
    Ref<Label> incomeValue;
    Ref<Label> explanation;
};
