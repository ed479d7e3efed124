#pragma once

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "game/Engine.h"

class QuestRewardButton;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One row of the "Quests" page: a daily task's name, its progress bar, its two rewards and its button.
class QuestModel : public Component {
public:
    NAMED_ENUM(QuestDifficulty, Easy, Normal, Hard, Clan);

    static constexpr int REWARD_ELIT_GOLD_VALUE = 50;
    static constexpr int REWARD_ELIT_SILVER_VALUE = 50000;
    /// The width of a full bar.
    static constexpr float MAX_BAR_VALUE = 875;
    static constexpr float VIP_ICON_ALPHA = 0.3f;

    void Describe(Fields& field) override;

    /// Shows a task of the profile's "DailyTasks".
    void Fill(const Value& task, bool isVip);

    int SlotID() const { return slotId; }
    /// What is still missing; for "move" in whole units of distance. Never below 0.
    int Amount() const { return amount; }
    bool IsRewardReceived() const { return isRewardReceived; }
    QuestDifficulty Difficulty() const { return difficulty; }
    const std::string& Action() const { return action; }
    bool IsElite() const { return isEliteQuest; }

    /// The share done, held as the bar's width; above 1 is not cut.
    float Progress() const;
    void SetProgress(float value);

    /// Grows the bar from empty again over 90 frames.
    Routine AnimateProgress();

    /// Pure rules of a task, for the page and its badge.
    static int MissingAmount(const Value& task);
    static float ProgressOf(const Value& task);
    static bool IsEliteReward(int value, std::string_view currency);

private:
    void ShowName();
    void ShowRewards(const Value& task, bool isVip);

    Ref<Label> lblName;
    Ref<Sprite> bar;
    Ref<Sprite> sprReward;
    Ref<Label> countReward;
    Ref<Sprite> sprVipReward;
    Ref<Label> countVipReward;
    Ref<QuestRewardButton> receiveButton;
    Color clanQuestNameColor = Color::WHITE;
    Color eliteQuestNameColor = Color::WHITE;
    std::string eliteQuestNameSuffix;

    std::string action;
    bool isEliteQuest = false;
    bool isRewardReceived = false;
    int slotId = 0;
    int amount = 0;
    QuestDifficulty difficulty = QuestDifficulty::Easy;
};
