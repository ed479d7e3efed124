/*
 * Runs the window that shows the player's climb in one leaderboard. Init builds a fresh page from
 * the scores or the friends list, finds the player's row, sets the titles and prepares one of two
 * animations. Show then starts that animation with two waiters, which poll IsAnimating and give
 * back the buttons and the touch input when it ends. Show uses the chosen animation and the page
 * without a check, so call it only after Init has returned true. StopAll ends whatever Show
 * started.
 */
#include "game/rewards/scores/animation/ScoresAnimationController.h"

#include "engine/content/Fields.h"
#include "engine/web/wire/SocialAnswers.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScreenAnchor.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/rewards/scores/ScoresItem.h"
#include "game/rewards/scores/ScoresPage.h"
#include "game/rewards/scores/animation/NumbersTransition.h"
#include "game/rewards/scores/animation/PlaceChange.h"
#include "game/rewards/scores/animation/ScoresAnimationManager.h"
#include "game/social/buttons/SocialButton.h"
#include "game/social/menus/MenuBehaviour.h"
#include "game/social/menus/ScoresMenuBehaviourClan.h"
#include "game/social/menus/ScoresMenuBehaviourPlayer.h"
#include "game/startup/GameData.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(ScoresAnimationController);

namespace {

/// Context menus draw above the window.
constexpr int MENU_SORTING_RAISE = 20;

void RaiseMenu(const Ref<MenuBehaviour>& menu)
{
    if (!menu)
        return;
    for (const Ref<Widget>& widget : menu->Object().GetAllInChildren<Widget>(Search::IncludeInactive)) {
        if (widget.As<Sprite>() || widget.As<Label>())
            widget->SetSortingOrder(widget->SortingOrder() + MENU_SORTING_RAISE);
    }
}

} // namespace

void ScoresAnimationController::Describe(Fields& field)
{
    field.Required("scrollableArea", scrollableArea);
    field("lblPlaceIncrease", lblPlaceIncrease);
    field("changingPlaceAnimation", changingPlaceAnimation);
    field("transitionNumbersAnimation", transitionNumbersAnimation);
    field("leaderboardArea", leaderboardArea);
    field("regionLabel", regionLabel);
    field("anchors", anchors);
    field("layoutToBeResized", frame.layout);
    field("playerMenuBehaviour", playerMenuBehaviour);
    field("clanMenuBehaviour", clanMenuBehaviour);
    field("btnOk", btnOk);
    field("btnShare", _shareButton);
    field.Method(BIND(OnOKButtonPress));
    field.Method(BIND(SharePlaceIncrease));
}

void ScoresAnimationController::OnWake()
{
    // Menus assigned in the content take precedence; the shared instances only fill the gaps, and
    // RaiseMenu copes if these are null as well.
    frame.Remember();
    if (!playerMenuBehaviour)
        playerMenuBehaviour = ScoresMenuBehaviourPlayer::Instance();
    if (!clanMenuBehaviour)
        clanMenuBehaviour = ScoresMenuBehaviourClan::Instance();
}

void ScoresAnimationController::OnStart()
{
    if (const Ref<InterfaceCamera> camera = GameData::CurSceneGuiCamera()) {
        for (const Ref<ScreenAnchor>& anchor : anchors) {
            if (anchor)
                anchor->SetCamera(camera);
        }
    }
}

bool ScoresAnimationController::Init(const Value& scoresData, const Value& friends, const LeaderboardDelta& climb)
{
    delta = climb;
    const bool isFriends = climb.area == "friends";
    // The friends' climb has an empty time, which gives "_friends".
    const std::string pageName = climb.time + "_" + climb.area;
    // The friends' rows are passed in ready to use, while the other boards are looked up by time
    // and then by area, with the rows and the name as fields of the result.
    const Value area = isFriends ? Value() : scoresData[climb.time][climb.area];
    const Value entries = isFriends ? friends : area[engine::social::board::ROWS];
    const std::string regionName = isFriends ? std::string() : area[engine::social::board::NAME].TextOr("Unknown");

    // The old page goes before the later checks, so a return of false can leave the window without
    // content.
    if (const Ref<SceneObject> previous = scrollableArea->Content())
        previous->Destroy();
    const Ref<ScoresController> box = ScoresController::Instance();
    if (!box)
        return false;
    if (climb.area == "clans")
        scoresPage =
            ScoresPage::Create<ScoresPageClans>(pageName, scrollableArea, box->ClanItemTemplate(), clanMenuBehaviour);
    else
        scoresPage = ScoresPage::Create<ScoresPagePlayers>(pageName, scrollableArea, box->PlayerItemTemplate(),
                                                           playerMenuBehaviour);
    scoresPage->SetPlaceKey(climb.area);
    for (int index = 0; index < entries.Count(); ++index)
        scoresPage->AddItem(entries.Items()[index]);
    scoresPage->Reposition();

    // The highlighted row is looked up only after the entries have been added and laid out.
    scoresItemToMove = scoresPage->HighlightedItem();
    if (!scoresItemToMove) {
        Log::Error("ScoresAnimationController.Init: scoresPage.HighlightedItem == null");
        // In debug mode a board without the player can still be played: the first row at the
        // climb's new place stands in for his.
        if (!ScoresAnimationManager::Dbg())
            return false;
        for (const Ref<ScoresItem>& item : scoresPage->Items()) {
            if (!scoresItemToMove && item->Place() == climb.newLeaderboardItem.place)
                scoresItemToMove = item;
        }
        if (!scoresItemToMove)
            return false;
    }
    // The animations set the scroll value themselves, so the page is told not to scroll to the row
    // on its own before it becomes active.
    scoresPage->SetScrollToHighlightedItem(false);
    scoresPage->Object().SetActive(true);
    scrollableArea->SetContent(&scoresPage->Object());
    // ScaleUp reads this length as its starting point, so it has to be set before the animation
    // runs.
    scrollableArea->SetContentLength(scoresPage->ContentLength());

    const bool hasName = AreaWindowLayout::HasAreaName(climb.area);
    std::string title = isFriends ? Localizer::GetText("lblStatsFriends") : AreaWindowLayout::Title(climb.area);
    // The region's name gets a label of its own if there is one; otherwise it becomes the second
    // line of the title.
    if (regionLabel)
        regionLabel->SetText(hasName ? regionName : "");
    else if (hasName)
        title += "\n" + regionName;
    if (leaderboardArea)
        leaderboardArea->SetText(title);
    if (lblPlaceIncrease)
        lblPlaceIncrease->SetParameter(std::to_string(climb.PlaceDelta()));
    frame.Fit(climb.area == "world" || climb.area == "clans");

    if (btnOk && _shareButton) {
        btnOk->SetActivated(false);
        _shareButton->SetActivated(false);
    }
    // An empty optional equals neither value, and scoresAnimation then keeps what it held. A null
    // animation makes Init return false.
    if (climb.animation == Animation::TransitionNumbers)
        scoresAnimation = transitionNumbersAnimation;
    else if (climb.animation == Animation::ChangePlace)
        scoresAnimation = changingPlaceAnimation;
    // Setup comes last because it reads the rows' positions and sets the scroll value, which needs
    // the page in place as the content of the area.
    return scoresAnimation && scoresAnimation->Setup(scrollableArea, scoresPage, climb, scoresItemToMove);
}

void ScoresAnimationController::Show()
{
    RaiseMenu(playerMenuBehaviour);
    RaiseMenu(clanMenuBehaviour);
    running.clear();
    const Ref<ScoresAnimation> animation = scoresAnimation;
    // The animation starts ahead of the waiters because it sets its running flag in its first
    // step. Started earlier, they would find nothing running and turn the buttons and rows on at
    // once. The lambda holds its own reference, so a later change of scoresAnimation does not
    // affect this run.
    running.push_back(RunOn(*this, [animation] { return animation->Show(); }));
    running.push_back(ButtonsWaiter());
    running.push_back(PressEventsWaiter());
}

void ScoresAnimationController::StopAll()
{
    // The waiters stop along with the animation, so this does not turn the buttons or rows back
    // on.
    for (const Routine& routine : running)
        routine.Stop();
    running.clear();
}

bool ScoresAnimationController::IsAnimating() const
{
    // Both are asked, so the waiters need not know which animation was chosen.
    return (changingPlaceAnimation && changingPlaceAnimation->IsAnimating()) ||
           (transitionNumbersAnimation && transitionNumbersAnimation->IsAnimating());
}

Routine ScoresAnimationController::ButtonsWaiter()
{
    if (!btnOk && !_shareButton)
        co_return;
    while (IsAnimating())
        co_await NextFrame();
    if (btnOk)
        btnOk->SetActivated(true);
    if (_shareButton)
        _shareButton->SetActivated(true);
}

void ScoresAnimationController::SetPressable(bool pressable)
{
    // Rows and background are switched together, so that a touch on either has no effect during
    // the animation.
    for (const Ref<ScoresItem>& item : scoresPage->Items()) {
        if (item && item->UiItem())
            item->UiItem()->SetEnabled(pressable);
    }
    if (const Ref<Touchable> background = scrollableArea->BackgroundItem())
        background->SetEnabled(pressable);
}

Routine ScoresAnimationController::PressEventsWaiter()
{
    SetPressable(false);
    while (IsAnimating())
        co_await NextFrame();
    SetPressable(true);
}

void ScoresAnimationController::OnOKButtonPress()
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    GUIPager::SetActivePage(GUIPager::MAIN_MENU, true, false);
}

void ScoresAnimationController::SharePlaceIncrease()
{
    // Uses the copy of the climb that Init stored; a climb from 8 to 5 puts 3 into the text.
    Share(Localizer::GetText("textSharePlaceIncrease", delta.PlaceDelta()), true);
}
