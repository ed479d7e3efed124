/*
 * Reports game happenings as attribution events. They arrive by two routes: Construct subscribes
 * to typed messages on the global broker, and OnWake subscribes to numbered battle events on the
 * Dispatcher. The handlers pick out the few values worth sending, some from the message and some
 * from the player's profile, and pass them as text to AppsFlyerImpl::TrackRichEvent.
 */
#include "game/services/analytics/AppsFlyerDispatcher.h"

#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/extensions/TextExtensions.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/services/analytics/AFInAppEvents.h"
#include "game/services/analytics/AppsFlyerImpl.h"
#include "game/tutorials/Tutorials.h"
#include "game/tutorials/battle/BattleTutorial.h"

REGISTER_COMPONENT(AppsFlyerDispatcher);

namespace {

using Parameter = AFInAppEventParameterName;
using EndCause = BattleController::EndBattleCause;

// Shared by the Dispatcher subscriptions in OnWake; unsubscribing does not need it.
constexpr int PRIORITY = 3;

} // namespace

// The results are spelled like the LeftBattle names in AnalyticsEnums::Action but written out
// here, so renaming an enumerator there does not change what is reported. A cause with no case of
// its own becomes "LeftBattleUnknownCause".
const char* AppsFlyerDispatcher::CauseName(int endBattleCause)
{
    switch (static_cast<EndCause>(endBattleCause)) {
    // Running out of time and the plain end of a battle share one name, so the reports cannot tell
    // them apart.
    case EndCause::Timeouted:
    case EndCause::BattleEnd:
        return "LeftBattleTimeouted";
    case EndCause::Inactivity:
        return "LeftBattleInactive";
    case EndCause::ApplicationPaused:
        return "LeftBattlePaused";
    case EndCause::AlreadyInBattle:
        return "LeftBattleForSecondEnter";
    case EndCause::FinishedTutorial:
        return "LeftBattleCompletedTutorial";
    default:
        return "LeftBattleUnknownCause";
    }
}

void AppsFlyerDispatcher::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    // Stored before the subscriptions, because several handlers read the profile.
    profile = profileInfo;
    globalBroker->Receive<ChangeNick>().Subscribe(BIND(OnNickChanged));
    globalBroker->Receive<AppInstalledMessage>().Subscribe(BIND(OnAppInstalled));
    globalBroker->Receive<TutorialModuleBoughtMessage>().Subscribe(BIND(OnTutorialModuleBought));
    globalBroker->Receive<TutorialCamouflageBoughtMessage>().Subscribe(BIND(OnTutorialCamouflageBought));
    globalBroker->Receive<WentToBattleMessage>().Subscribe(BIND(OnWentToBattle));
    // Going to battle alone or in a squad reaches the same handler and gives the same event.
    globalBroker->Receive<SquadWentToBattleMessage>().Subscribe(BIND(OnWentToBattle));
    globalBroker->Receive<UnitBoughtMessage>().Subscribe(BIND(OnUnitBought));
    globalBroker->Receive<PlayerLevelChangedMessage>().Subscribe(BIND(OnPlayerLevelChanged));
    globalBroker->Receive<StarterKitBoughtMessage>().Subscribe(BIND(OnStarterKitBought));
}

void AppsFlyerDispatcher::OnWake()
{
    Dispatcher::Subscribe(EventId::TutorialCompleted, BIND(OnTutorialCompleted), PRIORITY);
    Dispatcher::Subscribe(EventId::BattleEnd, BIND(OnBattleEnd), PRIORITY);
    Dispatcher::Subscribe(EventId::SquadBattleEnd, BIND(OnBattleEnd), PRIORITY);
    Dispatcher::Subscribe(EventId::BattleLessonAccomplished, BIND(OnBattleLessonAccomplished), PRIORITY);
    Dispatcher::Subscribe(EventId::PlayerFled, BIND(OnPlayerFled), PRIORITY);
}

// Undoes OnWake pair by pair. A Dispatcher subscription added there needs its counterpart here,
// with the same event and handler.
void AppsFlyerDispatcher::OnDestroy()
{
    Dispatcher::Unsubscribe(EventId::TutorialCompleted, BIND(OnTutorialCompleted));
    Dispatcher::Unsubscribe(EventId::BattleEnd, BIND(OnBattleEnd));
    Dispatcher::Unsubscribe(EventId::SquadBattleEnd, BIND(OnBattleEnd));
    Dispatcher::Unsubscribe(EventId::BattleLessonAccomplished, BIND(OnBattleLessonAccomplished));
    Dispatcher::Unsubscribe(EventId::PlayerFled, BIND(OnPlayerFled));
}

void AppsFlyerDispatcher::OnTutorialCompleted(const BattleEvent& event)
{
    // The event must carry an EventInfo_I, whose int1 holds the tutorial's number; the friendly
    // name is sent, not the number.
    const auto tutorial = static_cast<Tutorials>(event.As<EventInfo_I>().int1);
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::TUTORIAL_COMPLETION,
                                  {{Parameter::CONTENT_ID, EnumExtensions::ToFriendlyString(tutorial)}});
}

// Serves both the ordinary and the squad battle end. One call can send two events: a battle
// tutorial ended with FinishedTutorial first gives BATTLE_END with the cause
// "LeftBattleCompletedTutorial", then TUTORIAL_COMPLETION if the profile counts the tutorial as
// completed.
void AppsFlyerDispatcher::OnBattleEnd(const BattleEvent& event)
{
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::BATTLE_END,
                                  {{Parameter::CAUSE, CauseName(event.As<EventInfo_I>().int1)}});
    // Both checks are needed: the profile alone would also report a completion after later
    // battles, once the tutorial is done.
    if (BattleTutorial::Instance() && profile->IsBattleTutorialCompleted())
        AppsFlyerImpl::TrackRichEvent(
            AFInAppEventType::TUTORIAL_COMPLETION,
            {{Parameter::CONTENT_ID, EnumExtensions::ToFriendlyString(Tutorials::battleTutorial)}});
}

void AppsFlyerDispatcher::OnBattleLessonAccomplished(const BattleEvent& event)
{
    // Here int1 is the lesson's number, read as BattleLessons and not as Tutorials.
    const auto lesson = static_cast<BattleTutorial::BattleLessons>(event.As<EventInfo_I>().int1);
    AppsFlyerImpl::TrackRichEvent(BATTLE_LESSON_ACCOMPLISHED,
                                  {{Parameter::CONTENT_ID, EnumExtensions::ToFriendlyString(lesson)}});
}

// Leaving by choice has its own event, which is why CauseName has no name for it.
void AppsFlyerDispatcher::OnPlayerFled()
{
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::LEFT_BATTLE_MANUALLY);
}

void AppsFlyerDispatcher::OnNickChanged(const ChangeNick& message)
{
    // The message covers other nickname actions too; those send nothing.
    if (message.changeNicknameActionType == ChangeNick::ActionType::NicknameChanged)
        AppsFlyerImpl::TrackRichEvent(PLAYER_NICKNAME_CHANGED_MANUALY, {{PLAYER_NICKNAME, message.newNickname}});
}

// Answers the message that AppsFlyerTrackerCallbacks publishes just before it sends the conversion
// data. No CONTENT_ID goes with it, unlike the other completions reported here.
void AppsFlyerDispatcher::OnAppInstalled()
{
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::TUTORIAL_COMPLETION);
}

void AppsFlyerDispatcher::OnTutorialModuleBought()
{
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::TUTORIAL_BOUGHT_MODULE);
}

void AppsFlyerDispatcher::OnTutorialCamouflageBought()
{
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::TUTORIAL_BOUGHT_CAMOUFLAGE);
}

void AppsFlyerDispatcher::OnWentToBattle()
{
    // Event values are texts, so the flag travels as "True" or "False", with a capital letter.
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::WENT_TO_BATTLE,
                                  {{Parameter::BATTLE_IS_TUTORIAL, profile->IsBattleTutorial() ? "True" : "False"}});
}

void AppsFlyerDispatcher::OnUnitBought(const UnitBoughtMessage& message)
{
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::VEHICLE_BOUGHT,
                                  {{Parameter::VEHICLE_ID, std::to_string(message.unitId)}});
}

void AppsFlyerDispatcher::OnPlayerLevelChanged()
{
    // The message is not consulted: level and experience are whatever the profile holds when it
    // arrives, so the profile must be updated before the message is published.
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::LEVEL_ACHIEVED,
                                  {{Parameter::LEVEL, std::to_string(profile->Level())},
                                   {Parameter::SCORE, std::to_string(profile->Experience())}});
}

void AppsFlyerDispatcher::OnStarterKitBought(const StarterKitBoughtMessage& message)
{
    // The product ID tells the kits apart and travels under CONTENT_TYPE.
    AppsFlyerImpl::TrackRichEvent(ON_STARTER_KIT_BOUGHT, {{Parameter::CONTENT_TYPE, message.productId}});
}
