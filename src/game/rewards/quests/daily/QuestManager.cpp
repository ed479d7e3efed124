/*
 * Builds the daily page from the profile and keeps its rows between builds, matched to tasks by
 * position. InitializeQuests is the central path: it fills the rows first, then derives the button
 * for the full reward, the closing message, the layout and the badge from their state. A reward
 * taken leads back to it, so the page follows the profile again. A timer tick changes only the
 * countdown.
 */
#include "game/rewards/quests/daily/QuestManager.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/core/tools/MiscTools.h"
#include "game/rewards/quests/daily/QuestFabric.h"
#include "game/rewards/quests/daily/QuestModel.h"
#include "game/rewards/quests/daily/QuestRewardButton.h"
#include "game/rewards/quests/daily/QuestsIndicator.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/rewards/DailyTasksGroup.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>

REGISTER_COMPONENT(QuestManager);

namespace {

/// Past this index of the hangar's tutorials the badge counts.
constexpr int FIRST_TUTORIAL_INDEX_WITH_BADGE = 3;

} // namespace

void QuestManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<GameDataContainer> optionsModel,
                             Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    options = optionsModel;
    profile = profileInfo;
}

void QuestManager::Describe(Fields& field)
{
    field.Required("_vipIcon", vipIcon);
    field.Required("_scrollArea", scrollArea);
    field.Required("_allQuestsRewardAmount", allQuestsRewardAmount);
    field.Required("_allQuestsRewardSprite", allQuestsRewardSprite);
    field.Required("_btnAllQuestsReward", btnAllQuestsReward);
    field.Required("_allQuestsRewardUpDownButton", allQuestsRewardUpDownButton);
    field("_indicator", indicator);
    field.Required("_timer", timer);
    field.Required("_completedQuestsMessage", completedQuestsMessage);
}

void QuestManager::OnWake()
{
    instantiatedQuests.clear();
    // The latest page to wake becomes the instance, unlike in QuestFabric, where the first one
    // stays.
    instance = this;
    btnAllQuestsReward->clicked += BIND(OnAllQuestsClick);
    broker->Receive<HangarTimerTickMessage>().Subscribe(BIND(OnTimer));
}

void QuestManager::OnDestroy()
{
    btnAllQuestsReward->clicked -= BIND(OnAllQuestsClick);
    // A newer page may have taken over the instance already, and then it must stay.
    if (instance == this)
        instance = nullptr;
}

void QuestManager::InitializeQuests()
{
    // Set before anything else, as the reward and message helpers below read questsPrefs and not
    // the profile.
    questsPrefs = profile->questDict;
    const bool isVip = profile->IsPlayerVIP();
    const ValueList& tasks = questsPrefs["tasks"].Items();
    // A row that exists is filled again in place and only a missing one is created: with two rows
    // and three tasks, positions 0 and 1 are reused and position 2 gets a copy.
    for (size_t position = 0; position < tasks.size(); ++position) {
        const bool exists = position < instantiatedQuests.size();
        const Ref<QuestModel> view = QuestFabric::Instance()->CreateQuest(
            tasks[position], isVip, exists ? instantiatedQuests[position] : nullptr, scrollArea->Content());
        if (!exists)
            instantiatedQuests.push_back(view);
    }

    // These steps read each row's active state and reward flag, so they have to follow the loop
    // that fills the rows.
    InitAllQuestsReward();
    SetQuestsFinishMessage();
    Align();
    vipIcon->SetAlpha(isVip ? 1 : QuestModel::VIP_ICON_ALPHA);
    if (indicator && profile->TutorialIndex() >= FIRST_TUTORIAL_INDEX_WITH_BADGE)
        indicator->UpdateCountQuests(instantiatedQuests);
}

/// Rows stay in the list when their reward is taken, so the slot is also the position.
void QuestManager::RemoveQuest(int slot)
{
    // Hides the row at once; a slot out of range hides nothing, but the rebuild still runs. That
    // rebuild sets the row's visibility again from the task's "isRewardReceived".
    if (slot >= 0 && slot < std::ssize(instantiatedQuests))
        instantiatedQuests[static_cast<size_t>(slot)]->Object().SetActive(false);
    if (indicator)
        indicator->UpdateCountQuests(instantiatedQuests);
    InitializeQuests();
}

void QuestManager::PlayBuyingSound()
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Buying});
}

void QuestManager::InitAllQuestsReward()
{
    const DailyTasksGroup& group = *options->DailyTasksGroup;
    // Without a reward in the options the label and icon keep what they show, yet the button's
    // state is still worked out.
    if (group.Reward) {
        allQuestsRewardAmount->SetText(MiscTools::GetCultureSpecificFormatOfNumber(group.Reward->value));
        allQuestsRewardSprite->SetPicture(Text::Lower(group.Reward->SpriteName()));
    }
    UpdateAllQuestsButton();
}

bool QuestManager::IsAllQuestsRewardTaken() const
{
    const DailyTasksGroup& group = *options->DailyTasksGroup;
    const int rewardCount = questsPrefs["rewardCount"].IntOr(0);
    // With a cycle of 3, a count of 3 means that all rounds are used up. A cycle of 0 is excluded,
    // as it would equal the default count of 0; then the flag below decides.
    if (group.IsTasksRefreshingEnabled && group.TasksRefreshingCycle == rewardCount && group.TasksRefreshingCycle != 0)
        return true;
    return questsPrefs["isRewardReceived"].BoolOr(false);
}

void QuestManager::UpdateAllQuestsButton()
{
    // A hidden row counts as taken. For an empty list all_of is true, so then only the second
    // condition decides.
    const bool allTaken = std::ranges::all_of(instantiatedQuests, [](const Ref<QuestModel>& quest) {
        return quest->IsRewardReceived() || !quest->Object().IsActiveSelf();
    });
    allQuestsRewardUpDownButton->SetActivated(allTaken && !IsAllQuestsRewardTaken());
}

void QuestManager::SetQuestsFinishMessage()
{
    const DailyTasksGroup& group = *options->DailyTasksGroup;
    const bool anyShown = std::ranges::any_of(
        instantiatedQuests, [](const Ref<QuestModel>& quest) { return quest->Object().IsActiveSelf(); });
    // The message stays hidden while a row is still on show, and also when refreshing is on with a
    // cycle of 0.
    if (anyShown || (group.IsTasksRefreshingEnabled && group.TasksRefreshingCycle == 0)) {
        completedQuestsMessage->Object().SetActive(false);
        return;
    }
    completedQuestsMessage->Object().SetActive(true);
    const int rewardCount = questsPrefs["rewardCount"].IntOr(0);
    // The round just finished is counted in by the + 1. With a cycle of 3, a count of 0 gives
    // "1/3" and a count of 1 gives "2/3", while a count of 2 gives the final text.
    if (!group.IsTasksRefreshingEnabled || rewardCount + 1 >= group.TasksRefreshingCycle)
        completedQuestsMessage->SetText(Localizer::GetText("lblQuestsFinish"));
    else
        completedQuestsMessage->SetText(Format("{0}/{1}", rewardCount + 1, group.TasksRefreshingCycle));
}

void QuestManager::Align()
{
    // Counts placed rows and not list positions, so hidden ones leave no gap. With the second of
    // three rows hidden, the others sit at 0 and -100 and the content is 200 long.
    int placed = 0;
    for (const Ref<QuestModel>& quest : instantiatedQuests) {
        if (!quest->Object().IsActiveSelf() || quest->IsRewardReceived())
            continue;
        quest->Object().SetLocalPosition({0, -static_cast<float>(placed) * BAR_HEIGHT, 0});
        ++placed;
    }
    scrollArea->SetContentLength(BAR_HEIGHT * static_cast<float>(placed));
}

void QuestManager::OnTimer(const HangarTimerTickMessage&)
{
    // Turns negative once the day's end has passed and the profile is not renewed yet; the timer
    // then stands at zero.
    const double left = profile->nextDayServerTime - GameData::CorrectedCurrentTimeStamp();
    timer->SetText(Clock::GetTimerString(std::max<int64_t>(0, static_cast<int64_t>(left))));
}

void QuestManager::AnimateProgressForAllQuests()
{
    for (const Ref<QuestModel>& quest : instantiatedQuests) {
        // Empty and finished bars have nothing to show by growing, and a row outside the active
        // scene is skipped.
        if (quest->Progress() > 0 && quest->Progress() < 1 && quest->Object().IsActiveInScene())
            quest->AnimateProgress();
    }
}

void QuestManager::PushToPreferences()
{
    // Stores the action under the slot's key, so a later task with another action in that slot no
    // longer matches the mark.
    for (const Ref<QuestModel>& quest : instantiatedQuests)
        Preferences::SetText(QuestsIndicator::PreferenceKey(quest->SlotID()), quest->Action());
}

void QuestManager::GetAllQuestsReward()
{
    // Turned off before sending, so that OnAllQuestsClick drops further clicks while the answer is
    // pending. The request names no slot, which sets it apart from the one for a single task on
    // the same route.
    allQuestsRewardUpDownButton->SetActivated(false);
    Http::Send(QuestRewardButton::RECEIVE_TASK_REWARD_ROUTE, {}, BIND(OnAllQuestsRewardTaken),
               BIND(OnAllQuestsRewardRefused));
}

void QuestManager::OnAllQuestsClick(Ref<Touchable>)
{
    // The handler stays bound while the button is off, so its state has to be tested here.
    if (allQuestsRewardUpDownButton->Activated())
        GetAllQuestsReward();
}

void QuestManager::OnAllQuestsRewardTaken(const Http::Response&)
{
    if (indicator)
        indicator->UpdateCountQuests(instantiatedQuests);
    PlayBuyingSound();
    // Works out the button's state anew from the profile, as nothing here marks the reward as
    // taken.
    InitializeQuests();
}

void QuestManager::OnAllQuestsRewardRefused(const Http::Response&)
{
    // Undoes the switch-off made before the request, so the player can try again.
    allQuestsRewardUpDownButton->SetActivated(true);
}
