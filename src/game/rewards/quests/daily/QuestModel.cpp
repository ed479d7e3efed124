/*
 * Turns one task of the profile into a visible row. Fill stores the task's values first, then
 * writes the name, the bar, the button and the rewards from them, and can run again on the same
 * row. The bar's width is the only store of the progress, so whatever asks for the progress reads
 * the widget. The static rules need no row and work on the task alone.
 */
#include "game/rewards/quests/daily/QuestModel.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/tools/WidgetTools.h"
#include "game/rewards/quests/daily/QuestRewardButton.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>

REGISTER_COMPONENT(QuestModel);

namespace {

constexpr const char* MOVE_ACTION = "move";
/// A "move" task counts the odometer, of which each unit of its "amount" takes this many.
constexpr int ODOMETER_UNITS_PER_AMOUNT = 1000;
// Counted in frames and not in time: about 1.5 seconds at 60 frames a second.
constexpr int BAR_ANIMATION_FRAMES = 90;

} // namespace

void QuestModel::Describe(Fields& field)
{
    field.Required("_lblName", lblName);
    field.Required("_bar", bar);
    field.Required("_sprReward", sprReward);
    field.Required("_countReward", countReward);
    field.Required("_sprVipReward", sprVipReward);
    field.Required("_countVipReward", countVipReward);
    field.Required("_receiveButton", receiveButton);
    field("_clanQuestNameColor", clanQuestNameColor);
    field("_eliteQuestNameColor", eliteQuestNameColor);
    field("_eliteQuestNameSuffix", eliteQuestNameSuffix);
}

int QuestModel::MissingAmount(const Value& task)
{
    const int target = task["amount"].IntOr(0);
    const int progress = task["progress"].IntOr(0);
    // Whole units only: a "move" task with amount 5 and progress 3400 has 3 done and 2 missing.
    // Progress beyond the target gives 0.
    const int done = task["action"] == MOVE_ACTION ? progress / ODOMETER_UNITS_PER_AMOUNT : progress;
    return std::max(0, target - done);
}

float QuestModel::ProgressOf(const Value& task)
{
    const int target = task["amount"].IntOr(0);
    // A task without a target counts as finished, which also avoids a division by zero.
    if (target <= 0)
        return 1;
    const float share = static_cast<float>(task["progress"].IntOr(0)) / static_cast<float>(target);
    // Fractions are kept here, unlike in MissingAmount: 3400 of amount 5 gives 680, then 0.68.
    return task["action"] == MOVE_ACTION ? share / ODOMETER_UNITS_PER_AMOUNT : share;
}

bool QuestModel::IsEliteReward(int value, std::string_view currency)
{
    // The limits themselves are not elite: 50 gold is not, 51 is. Other currencies never are.
    return (currency == "gold" && value > REWARD_ELIT_GOLD_VALUE) ||
           (currency == "silver" && value > REWARD_ELIT_SILVER_VALUE);
}

void QuestModel::Fill(const Value& task, bool isVip)
{
    slotId = task["slotIndex"].IntOr(0);
    amount = MissingAmount(task);
    isRewardReceived = task["isRewardReceived"].BoolOr(false);
    // A missing or unknown difficulty falls back to Easy.
    difficulty = ParseEnum<QuestDifficulty>(task["difficulty"].TextOr(""), true).value_or(QuestDifficulty::Easy);
    action = task["action"].TextOr("");

    // Judged by the reward that applies to this player, so the same task can be elite for a VIP
    // and plain for others.
    const Value& judged = task["reward"][isVip ? "vip" : "base"];
    isEliteQuest = IsEliteReward(judged["value"].IntOr(0), judged["currency"].TextOr(""));
    // Needs the action, amount, difficulty and elite flag set above.
    ShowName();

    SetProgress(ProgressOf(task));
    Object().SetActive(!isRewardReceived);
    // Progress() reads the bar, so SetProgress must have run for this task before.
    const bool isFinished = Progress() >= 1 && !isRewardReceived;
    receiveButton->SetActivated(isFinished);
    // Has to follow SetActivated, because a purchase action turns the button on again to serve as
    // a link. A finished task passes an empty action and so gets the button that takes the reward.
    receiveButton->SetAction(isFinished ? std::string() : action);
    ShowRewards(task, isVip);
}

void QuestModel::ShowName()
{
    std::string key = "qst" + action;
    // Makes "qstMove" from "move". The length test covers an empty action, where index 3 is past
    // the last letter.
    if (key.size() > 3)
        key[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[3])));
    std::string name = Localizer::GetText(key, std::to_string(amount));
    // With nothing missing, the "(0)" is cut from the text along with the spaces left at its end.
    if (amount == 0) {
        if (const auto zero = name.find("(0)"); zero != std::string::npos)
            name.erase(zero, 3);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
    }
    // Elite comes first, so an elite clan task gets the elite colour and suffix only.
    if (isEliteQuest)
        name = HelpTools::ToInlineColorFormatString(eliteQuestNameColor) + name + eliteQuestNameSuffix;
    else if (difficulty == QuestDifficulty::Clan)
        name = HelpTools::ToInlineColorFormatString(clanQuestNameColor) + name;
    lblName->SetText(name);
}

void QuestModel::ShowRewards(const Value& task, bool isVip)
{
    const Value& base = task["reward"]["base"];
    const Value& vip = task["reward"]["vip"];
    const int baseValue = base["value"].IntOr(0);
    countReward->SetText(baseValue < 1 ? "error" : std::to_string(baseValue));
    // A VIP value of 0 or less leaves the label's text as it was, while a base value below 1 is
    // shown as "error".
    if (const int vipValue = vip["value"].IntOr(0); vipValue > 0)
        countVipReward->SetText(std::to_string(vipValue));
    sprReward->SetPicture(base["currency"].TextOr(""));
    sprVipReward->SetPicture(vip["currency"].TextOr(""));

    // Dims the reward that does not apply to this player.
    const float baseAlpha = isVip ? VIP_ICON_ALPHA : 1;
    const float vipAlpha = isVip ? 1 : VIP_ICON_ALPHA;
    countReward->SetAlpha(baseAlpha);
    sprReward->SetAlpha(baseAlpha);
    countVipReward->SetAlpha(vipAlpha);
    sprVipReward->SetAlpha(vipAlpha);
}

float QuestModel::Progress() const
{
    return bar->Size().x / MAX_BAR_VALUE;
}

void QuestModel::SetProgress(float value)
{
    bar->SetWidth(MAX_BAR_VALUE * value);
}

Routine QuestModel::AnimateProgress()
{
    // Read before the bar is emptied, since the width is the only record of it. Until the last
    // frame Progress() returns the animated share: at frame 45, half of the target.
    const float target = Progress();
    SetProgress(0);
    for (int frame = 1; frame <= BAR_ANIMATION_FRAMES; ++frame) {
        co_await NextFrame();
        SetProgress(target * static_cast<float>(frame) / BAR_ANIMATION_FRAMES);
    }
}
