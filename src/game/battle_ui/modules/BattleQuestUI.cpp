/*
 * Shows the current quest's text and completion mark, and itself measures progress for a mileage
 * quest. Nothing happens until the main tank appears: Initialize then decides whether there is a
 * quest to show and subscribes to updates. Refresh writes the widgets from the shared quest
 * object, which OnUpdate also changes, so both work on the same progress.
 */
#include "game/battle_ui/modules/BattleQuestUI.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/quests/Quest.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(BattleQuestUI);

namespace {

std::shared_ptr<Quest> CurrentQuest()
{
    const Ref<Http::BattleServer> reports = Http::Manager::BattleServer();
    return reports ? reports->quest : nullptr;
}

} // namespace

void BattleQuestUI::Describe(Fields& field)
{
    InterfaceModuleBase::Describe(field);
    field.Required("questProgress", questProgress);
    field.Required("sprComplete", sprComplete);
    field("showQuestProgressOnNextString", showQuestProgressOnNextString);
}

void BattleQuestUI::OnWake()
{
    InterfaceModuleBase::OnWake();
    // Without the subscriptions Initialize doesn't run, so isInitiated stays false and OnUpdate
    // does nothing during the tutorial.
    if (!ProfileInfo::Instance()->IsBattleTutorialCompleted())
        return;
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(Initialize));
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(OnStatTableVisibility));
}

void BattleQuestUI::Initialize()
{
    needToShow = CurrentQuest() != nullptr;
    SetActive(needToShow);
    if (!needToShow)
        return;

    // If MainTankAppeared comes again, the exchange returns true and the handlers aren't
    // subscribed twice.
    if (!std::exchange(isInitiated, true)) {
        Dispatcher::Subscribe(EventId::BattleQuestUpdated, BIND(Refresh));
        messageBrokerGlobal->Receive<OnLanguageChangeMessage>().Subscribe(BIND(Refresh));
    }
    Refresh();
}

void BattleQuestUI::Refresh()
{
    const std::shared_ptr<Quest> quest = CurrentQuest();
    if (!quest)
        return;
    // A finished quest isn't checked again, so it can't fall back to unfinished here.
    if (!quest->isComplete) {
        quest->isComplete = quest->CheckQuestComplete();
        quest->progress = quest->CheckQuestProgress();
    }

    const std::string description = quest->LocalizedDescription();
    // Revenge shows no numbers; other types read like "Drive (350 / 1000)", or with a line break
    // before the bracket.
    if (quest->type == Quest::Type::Revenge)
        questProgress->SetText(description);
    else
        questProgress->SetText(Format("{0}{1}({2} / {3})", description, showQuestProgressOnNextString ? "\n" : " ",
                                      quest->progress, quest->CompleteCount()));
    sprComplete->SetActive(quest->isComplete);
}

void BattleQuestUI::OnUpdate()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    const std::shared_ptr<Quest> quest = isInitiated && me ? CurrentQuest() : nullptr;
    if (!quest || quest->isComplete || quest->type != Quest::Type::Mileage)
        return;

    const int distance = ToInt(me->Odometer());
    BattleStatisticsManager::BattleStats()["Mileage"] = distance;
    quest->isComplete = distance >= quest->CompleteCount();
    // The exchange stands first so that progress is stored even on completion. The text is
    // rewritten only when the whole number changes or the quest completes; going from 999 to 1000
    // of 1000 does both.
    if (std::exchange(quest->progress, distance) != distance || quest->isComplete)
        Refresh();
    // The next update returns early on isComplete, so this method sends the event once per quest.
    if (quest->isComplete)
        Dispatcher::Send(EventId::QuestCompleted, EventInfo_I(static_cast<int>(quest->type)));
}

void BattleQuestUI::OnStatTableVisibility(const EventInfo_B& shown)
{
    // With needToShow, a closing table doesn't reveal the module when there is no quest.
    SetActive(needToShow && !shown.bool1);
}
