/*
 * Handles the name entry, the way to the first battle and the arrow back out of a shop. The first
 * two steps close themselves on messages: a changed nick, or a departure to battle alone or with a
 * squad. The step back closes nothing and is just judged again, on messages and whenever another
 * tutorial becomes the recently finished one.
 */
#include "game/tutorials/steps/FirstSteps.h"

#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/server/ProfileInfo.h"
#include "game/tutorials/buttons/MainMenuButtons.h"
#include "game/tutorials/steps/CamouflageSteps.h"
#include "game/tutorials/steps/ModuleSteps.h"
#include "game/tutorials/steps/UnitSteps.h"

REGISTER_COMPONENT(EnterNameTutorial);
REGISTER_COMPONENT(GoToBattleTutorial);
REGISTER_COMPONENT(GoBackTutorial);

EnterNameTutorial::EnterNameTutorial() : Tutorial(Tutorials::enterName, TutorialPages::EnterName)
{
    voice = VoiceEventKey::EnterNameLesson;
}

void EnterNameTutorial::DoMessageBrokerSubscriptions()
{
    Tutorial::DoMessageBrokerSubscriptions();
    broker->Receive<ChangeNick>().Subscribe(BIND(CloseTutorial));
}

void EnterNameTutorial::Init()
{
    Tutorial::Init();
    // A name settled before this step was set up closes it at once, without waiting for a
    // `ChangeNick` message.
    if (IsNameSettled())
        CloseTutorial();
}

bool EnterNameTutorial::IsNameSettled() const
{
    // A rejected name counts as settled too, so the step does not hold the player after a refusal.
    return profile->nickEntered || profile->nickRejected;
}

GoToBattleTutorial::GoToBattleTutorial() : Tutorial(Tutorials::goToBattle, TutorialPages::MainMenu)
{
    hidesRightPanel = true;
    voice = VoiceEventKey::GoToBattleLesson;
}

void GoToBattleTutorial::DoMessageBrokerSubscriptions()
{
    Tutorial::DoMessageBrokerSubscriptions();
    broker->Receive<WentToBattleMessage>().Subscribe(BIND(CloseTutorial));
    broker->Receive<SquadWentToBattleMessage>().Subscribe(BIND(CloseTutorial));
}

void GoToBattleTutorial::InstantiateTutorialParts()
{
    PlaceTutor(1);
    PlaceArrowOver(*Buttons().goToBattleBtn);
}

void GoBackTutorial::DoMessageBrokerSubscriptions()
{
    // Leaves out the base's subscriptions, unlike the other steps here; these four messages just
    // refresh the arrow.
    RefreshOn<ModuleReceivedMessage, CamouflageBoughtMessage, UnitInstalledMessage, PageChangedMessage>();
}

bool GoBackTutorial::IsActive() const
{
    // A finished tutorial is not enough: one of the three buying steps must also have an instance.
    return IsJustFinishedOnPage() &&
           (BuyModuleUpgradeTutorial::Instance() || BuyPatternTutorial::Instance() || BuyVehicleTutorial::Instance());
}

void GoBackTutorial::OnUpdate()
{
    // The exchange stores the present value and returns the one seen at the last update, so a
    // change from one tutorial to another refreshes once and the next update finds them equal.
    if (std::exchange(lastSeenFinished, RecentlyFinishedTutorialIndex) != RecentlyFinishedTutorialIndex)
        Refresh();
}
