/*
 * Carries a hangar hint from waking to closing. Construct has to come before OnWake, which
 * subscribes through the broker; after the start a task waits for the hangar, and Init places the
 * parts. From then on messages lead to Refresh, which works out anew whether the hint shows, while
 * purchases are written to the profile and to a static that the steps share. CloseTutorial ends
 * the step and announces the next index.
 */
#include "game/tutorials/steps/Tutorial.h"

#include "engine/widgets/HitBox.h"
#include "engine/widgets/ScreenAnchor.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/hangar/panels/RightPanel.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"
#include "game/tutorials/TutorialSettigns.h"
#include "game/tutorials/TutorialsController.h"
#include "game/tutorials/buttons/MainMenuButtons.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/pages/GUIPager.h"

using enum TutorialHolder::CamAnchors;

void Tutorial::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                         std::shared_ptr<TutorialSettigns> tutorialSettings)
{
    broker = globalBroker;
    profile = profileInfo;
    settings = std::move(tutorialSettings);
}

void Tutorial::SetParams(TutorialPages shownOn, Tutorials partOf)
{
    page = shownOn;
    index = partOf;
}

void Tutorial::OnWake()
{
    // The holder must sit on the same object. It is fetched before the subscriptions, since a
    // handler that refreshes goes through it in Show.
    holder = Object().Get<TutorialHolder>();
    DoMessageBrokerSubscriptions();
}

void Tutorial::DoMessageBrokerSubscriptions()
{
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(AfterHangarInitMessageHandler));
    // An index or page change alters what IsCurrent and IsOnPage answer, so without these a hint
    // would stay up on the wrong page.
    RefreshOn<TutorialIndexChangedMessage, PageChangedMessage, TutorialsInitializedMessage>();
    broker->Receive<HangarTutorialSkippedMessage>().Subscribe(BIND(HangarTutorialSkippedMessageHandler));
    broker->Receive<ProfileInfoLoadedFromServerMessage>().Subscribe(BIND(ProfileInfoLoadedFromServerMessageHandler));

    // What the player does of his own accord, before its turn, counts too.
    broker->Receive<CamouflageBoughtMessage>().Subscribe(BIND(CamouflageBoughtMessageHandler));
    broker->Receive<ModuleReceivedMessage>().Subscribe(BIND(ModuleReceivedMessageHandler));
    broker->Receive<UnitBoughtMessage>().Subscribe(BIND(UnitBoughtMessageHandler));
}

Task<> Tutorial::DelayedInit()
{
    // The instance is tested first, as the controller may not exist yet.
    co_await Until([] { return HangarController::Instance() && HangarController::Instance()->IsInitialized(); });
    Init();
}

void Tutorial::Init()
{
    // Init is reached both from DelayedInit and from AfterHangarInitMessage, in either order; the
    // flag keeps a second call from placing the parts twice.
    if (!isInitialized) {
        Object().SetName(std::string(Type()->Name()));
        InstantiateTutorialParts();
        SetCameraToAnchors();
        // Has to be set before Refresh, because IsShown answers false without it.
        isInitialized = true;
    }
    Refresh();
}

void Tutorial::SetCameraToAnchors() const
{
    for (const Ref<SceneObject>& anchor : holder->Anchors())
        anchor->Get<ScreenAnchor>()->SetCamera(GameData::CurSceneGuiCamera());
}

bool Tutorial::IsCurrent() const
{
    return profile->TutorialIndex() == static_cast<int>(index);
}

bool Tutorial::IsOnPage() const
{
    // Compares text, so an enumerator of TutorialPages must be spelt exactly as its page is named.
    return GUIPager::ActivePageName() == EnumName(page);
}

// A step that follows a purchase does not go by the index, and would take the right panel with it.
void Tutorial::HangarTutorialSkippedMessageHandler()
{
    // Nothing clears this, so the hint stays hidden for the rest of its life.
    isSkipped = true;
    Refresh();
}

Routine Tutorial::RefreshingRoutine()
{
    const bool isShown = IsShown();
    Show(isShown);
    // Sent when the step is hidden too: the same request with true gives the panel back.
    if (hidesRightPanel)
        broker->Publish(ChangeElementStateRequestMessage{this, {typeid(RightPanel)}, !isShown});
    // The tutor stands where the leaderboard box slides in.
    broker->Publish(ChangeElementStateRequestMessage{this, {typeid(ScoresController)}, !isShown});

    co_await EndOfFrame();
    // Asked again because other messages of the same frame may have hidden the step. The exchange
    // empties the voice, so of several refreshes only the first to arrive there speaks.
    if (!IsShown())
        co_return;
    if (const std::optional<VoiceEventKey> spoken = std::exchange(voice, std::nullopt))
        broker->Publish(VoiceRequiredMessage{static_cast<int>(*spoken)});
}

void Tutorial::CloseTutorial()
{
    if (!IsCurrent())
        return;
    TutorialsController::Instance()->DestroyGroup(index);
    Object().Destroy();
    profile->accomplishedTutorials.Set(index, true);

    // Read only after the tutorial is marked, so that the signal and the message both carry the
    // index that follows.
    const int next = profile->TutorialIndex();
    SignalManager::Bus()->TryFire(HangarTutorialStepCompletedSignal{next});
    broker->Publish(TutorialIndexChangedMessage{next});
    profile->SaveToServer();
}

void Tutorial::Accomplish(Tutorials tutorial) const
{
    profile->accomplishedTutorials.Set(tutorial, true);
    // Unlike CloseTutorial, this publishes no index change, so a step that must react to the
    // purchase calls Refresh itself, and only after this line, as IsJustFinishedOnPage reads the
    // value.
    RecentlyFinishedTutorialIndex = tutorial;
    profile->SaveToServer();
}

const MainMenuButtons& Tutorial::Buttons()
{
    return TutorialsController::Buttons();
}

float Tutorial::CharacterXOffset() const
{
    return settings->characterXOffset;
}

float Tutorial::CharacterYOffset() const
{
    return settings->characterYOffset;
}

float Tutorial::MessageXOffset() const
{
    return settings->messageXOffset;
}

float Tutorial::MessageYOffset() const
{
    return settings->messageYOffset;
}

float Tutorial::ArrowYOffset() const
{
    return settings->arrowYOffset;
}

float Tutorial::BackArrowXOffset() const
{
    return settings->backArrowXOffset;
}

float Tutorial::BackArrowYOffset() const
{
    return settings->backArrowYOffset;
}

float Tutorial::BuyBtnArrowXOffset() const
{
    return settings->buyBtnArrowXOffset;
}

float Tutorial::BuyBtnArrowYOffset() const
{
    return settings->buyBtnArrowYOffset;
}

const std::string& Tutorial::TutorialMessagePath() const
{
    return settings->tutorialMessagePath;
}

// The number goes only into the name of the message's object: 4 gives tutorialMessage_4.
void Tutorial::PlaceTutor(int messageNumber) const
{
    const Vector3 place = Buttons().vehicleShopBtn->Position() + Vector3(CharacterXOffset(), 0, 0);
    const Ref<SceneObject> character =
        MenuController::InstantiateTutorialPart(*holder, "Tutorials/sprCharacterFromResLBK", CharacterAnchor(), place,
                                                CharacterYOffset(), {}, "Character", false, nullptr);
    // The message hangs at a fixed height on the character. The interface counts its world in units of a 1920-wide
    // screen, so the character's world height would throw the message off any screen, and further on a taller one.
    MenuController::InstantiateTutorialPart(*holder, TutorialMessagePath(), TutorialMessageAnchor(),
                                            character->Position() + Vector3(MessageXOffset(), 0, 0), MessageYOffset(),
                                            {}, fmt::format("tutorialMessage_{}", messageNumber), true, character);
}

Ref<SceneObject> Tutorial::PlaceArrow(TutorialHolder::CamAnchors anchor, float x, float y, float angle,
                                      std::string name) const
{
    return MenuController::InstantiateTutorialPart(*holder, "Tutorials/ArrowPointerWrapper", anchor, {x, 0, 0}, y,
                                                   {0, 0, angle}, std::move(name), false, nullptr);
}

void Tutorial::PlaceArrowOver(const SceneObject& button) const
{
    // A button at local y 40 with a hit box 80 high and an ArrowYOffset of 10 gets its arrow at
    // 130, so a taller button pushes the arrow up.
    const float y = button.LocalPosition().y + ArrowYOffset() + button.Get<HitBox>()->Area().height;
    PlaceArrow(lowerLeft, button.Position().x, y, 0, "ArrowPointerWrapper");
}

void Tutorial::PlaceArrowAtBuyButton(const ActivatedUpDownButton& button, float yCorrection) const
{
    // The x offset is subtracted, so a positive setting moves the arrow left, whereas
    // PlaceBackArrow adds its own.
    PlaceArrow(lowerLeft, button.Object().Position().x - BuyBtnArrowXOffset(),
               button.Object().LocalPosition().y + BuyBtnArrowYOffset() + yCorrection, 90);
}

void Tutorial::PlaceBackArrow() const
{
    const SceneObject& button = *Buttons().backBtn;
    PlaceArrow(upperLeft, button.Position().x + BackArrowXOffset(), button.LocalPosition().y + BackArrowYOffset(), -135,
               "backArrow");
}

Ref<SceneObject> Tutorial::PlaceArrowOverCell(SceneObject& cell) const
{
    const Ref<SceneObject> arrow = PlaceArrow(lowerLeft, cell.Position().x, 0, 0, "ArrowPointerWrapper");
    arrow->SetParent(&cell, Keep::World);
    // Replaces the provisional y of 0 with the cell's world y plus the offset; z stays as the
    // arrow was placed.
    arrow->SetPosition({cell.Position().x, cell.Position().y + ArrowYOffset(), arrow->Position().z});
    return arrow;
}
