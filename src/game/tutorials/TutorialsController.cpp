/*
 * Chooses the hangar's tutorial by the profile's index and builds its steps. Three messages lead
 * to Init, which may therefore run many times; the groups kept by tutorial prevent a second set of
 * steps. The battle's tutorial has no group: it sends the player straight into battle. Each other
 * group is a scene object whose children are copies of one frame, with a step's component added to
 * each.
 */
#include "game/tutorials/TutorialsController.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/maps/MapFramesCreator.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/tutorials/buttons/MainMenuButtons.h"
#include "game/tutorials/steps/CamouflageSteps.h"
#include "game/tutorials/steps/FirstSteps.h"
#include "game/tutorials/steps/ModuleSteps.h"

#include <algorithm>

REGISTER_COMPONENT(TutorialsController);

namespace {

// The copy of the frame comes first, since the step is a component added to it.
template <class Step>
Ref<Step> InstantiateTutorial(const Ref<SceneObject>& group)
{
    return Resources::LoadTemplate("Tutorials/TutorialHolder")->Copy({.parent = group})->Add<Step>();
}

} // namespace

// Has to run before OnWake, which uses the broker at once.
void TutorialsController::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void TutorialsController::Describe(Fields& field)
{
    field("isBattleTutorialOn", isBattleTutorialOn);
    field("isHangarTutorialOn", isHangarTutorialOn);
    field("mainMenuButtons", mainMenuButtons);
}

void TutorialsController::OnWake()
{
    instance = this;
    broker->Receive<EULAAcceptedMessage>().Subscribe(BIND(Init));
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(Init));
    broker->Receive<TutorialIndexChangedMessage>().Subscribe(BIND(Init));
}

// Goes by the profile as it stands at each call. An index beyond buyVehicle, the last tutorial,
// means that nothing is left to teach.
void TutorialsController::Init()
{
    if (profile->TutorialIndex() > static_cast<int>(Tutorials::buyVehicle) || !isHangarTutorialOn)
        Object().Destroy();
    if (!isBattleTutorialOn) {
        profile->accomplishedTutorials.Set(Tutorials::battleTutorial, true);
        if (!isHangarTutorialOn)
            MarkAllDone();
    }
    // Steps wait for the licence to be accepted; the message about its acceptance calls Init
    // again.
    if (!isHangarTutorialOn || !profile->EULA)
        return;

    MakeSteps(static_cast<Tutorials>(profile->TutorialIndex()));
    broker->Publish(TutorialsInitializedMessage{});
}

template <class... Steps>
Ref<SceneObject> TutorialsController::MakeGroup(Tutorials tutorial)
{
    // Looking up a missing tutorial adds an empty entry to the map, so an entry alone doesn't mean
    // that the group exists.
    if (tutorialGroups[tutorial])
        return nullptr;
    const Ref<SceneObject> group = SceneObject::Create(EnumName(tutorial), &Object());
    tutorialGroups[tutorial] = group;
    (InstantiateTutorial<Steps>(group), ...);
    return group;
}

void TutorialsController::MakeSteps(Tutorials tutorial)
{
    // Null means that the group was there before and has its arrow already, so a repeated Init
    // adds no second one.
    const auto addBackArrow = [=](const Ref<SceneObject>& group, TutorialPages shop) {
        if (group)
            InstantiateTutorial<GoBackTutorial>(group)->SetParams(shop, tutorial);
    };

    switch (tutorial) {
    case Tutorials::battleTutorial:
        return EnterBattleTutorial();
    case Tutorials::enterName:
        MakeGroup<EnterNameTutorial>(tutorial);
        // A player who has yet to enter a name gets both groups at once, each under its own key,
        // so that either can be destroyed alone.
        [[fallthrough]];
    case Tutorials::goToBattle:
        MakeGroup<GoToBattleTutorial>(Tutorials::goToBattle);
        return;
    case Tutorials::vehicleUpgrade:
        return addBackArrow(
            MakeGroup<GoToModuleShopTutorial, BuyModuleUpgradeTutorial, GoToBattleAfterModuleUpgradeTutorial>(tutorial),
            TutorialPages::Armory);
    case Tutorials::buyCamouflage:
        return addBackArrow(
            MakeGroup<GoToPatternShopTutorial, BuyPatternTutorial, GoToBattleAfterBuyingCamoTutorial>(tutorial),
            TutorialPages::PatternShop);
    // buyVehicle ends up here and gets no steps.
    default:
        return;
    }
}

void TutorialsController::EnterBattleTutorial() const
{
    // Init can run again in the same hangar, and players come back to it; only the first entry
    // leads into the battle.
    if (!GameData::IsHangarScene() || !HangarController::FirstEnter())
        return;
    const GameManager::MapId map = MapFramesCreator::GetTutorialMap();
    profile->lastMapId = static_cast<int>(map);
    HangarController::Instance()->EnterBattle(map);
}

bool TutorialsController::IsShowingHints()
{
    if (!instance)
        return false;
    // Tests the references and not the size of the map, which can hold empty entries.
    return std::ranges::any_of(instance->tutorialGroups, [](const auto& entry) { return bool(entry.second); });
}

void TutorialsController::DestroyGroup(Tutorials tutorial)
{
    if (const Ref<SceneObject> group = tutorialGroups[tutorial])
        group->Destroy();
}

void TutorialsController::MarkAllDone() const
{
    for (const Tutorials tutorial : EnumValues<Tutorials>())
        profile->accomplishedTutorials.Set(tutorial, true);
}

// The marks come first, because Init goes by the profile, and the save comes last, so that it
// includes them.
void TutorialsController::FinishAllTutorials()
{
    MarkAllDone();
    Init();
    broker->Publish(HangarTutorialSkippedMessage{});
    profile->SaveToServer();
}
