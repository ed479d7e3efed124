/*
 * Slides its object between an open and a closed position and saves which one was chosen last. The
 * activation message records both positions; clicks and page changes then move between them. A
 * click first completes any running tween, because the object's position decides which way to go.
 * The arrows switch at the start of a slide, whereas isShowedChanged reports opening at the start
 * and closing at the end.
 */
#include "game/rewards/scores/AnimatedWindow.h"

#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/tween/Tweened.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

#include <glm/gtx/norm.hpp>

REGISTER_COMPONENT(AnimatedWindow);

namespace {

/// The engine's equality of positions.
constexpr float SAME_POSITION = 1e-10f;

} // namespace

void AnimatedWindow::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void AnimatedWindow::Describe(Fields& field)
{
    field.Required("deltaPosition", deltaPosition);
    field("timeToFinish", timeToFinish);
    field("arrowIsOpened", arrowIsOpened);
    field("arrowIsClosed", arrowIsClosed);
    field.Required("button", button);
}

void AnimatedWindow::OnWake()
{
    broker->Receive<ScoresBoxActivatedMessage>().Subscribe(BIND(OnScoresBoxActivated));
    broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
    button->clicked += BIND(OnClick);
}

bool AnimatedWindow::IsAt(Vector3 position) const
{
    // The limit applies to the squared distance, so positions less than 0.00001 apart count as
    // equal.
    return glm::length2(Object().LocalPosition() - position) < SAME_POSITION;
}

void AnimatedWindow::ShowArrows(bool opened)
{
    if (arrowIsOpened)
        arrowIsOpened->SetActive(opened);
    if (arrowIsClosed)
        arrowIsClosed->SetActive(!opened);
}

void AnimatedWindow::SetShowed(bool showed)
{
    // The new value is stored before the event fires, so a listener that calls IsShowed already
    // gets it.
    if (std::exchange(isShowed, showed) != showed)
        isShowedChanged(showed);
}

void AnimatedWindow::OnScoresBoxActivated()
{
    currentTimeToFinish = 0;
    // Finishes any slide first, so that showPosition is not read halfway along it. From there, a
    // window at x 0 with a delta of -300 is closed at x -300.
    Complete();
    showPosition = Object().LocalPosition();
    Object().SetLocalPosition(showPosition + deltaPosition);
    hidePosition = Object().LocalPosition();
    isActivated = true;
    ShowArrows(false);

    // The button is withheld only if all three conditions hold. Any saved state, even 0 for
    // closed, brings it back.
    const bool keepsHidden = HangarController::FirstEnter() && profile->Level() <= GameData::hideScoresTillLevel &&
                             !Preferences::Has(REGKEY_SCORES_BOX_STATE);
    button->Object().SetActive(!keepsHidden);
    if (!keepsHidden && Preferences::GetInt(REGKEY_SCORES_BOX_STATE) != 0)
        Btn_OnClick();
}

void AnimatedWindow::OnClick()
{
    currentTimeToFinish = timeToFinish;
    Btn_OnClick();
}

void AnimatedWindow::Btn_OnClick()
{
    broker->Publish(HideContextMenuMessage{});
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::CheckBox});
    Complete();

    // If both positions coincide, the first test makes the window count as closed.
    const bool isOpen = !IsAt(hidePosition) && IsAt(showPosition);
    if (isOpen) {
        Preferences::SetInt(REGKEY_SCORES_BOX_STATE, 0);
        ShowArrows(false);
        tween = TweenLocalPosition(&Object()).To(hidePosition, currentTimeToFinish).OnComplete(BIND(OnSlidClosed));
        if (currentTimeToFinish <= 0)
            tween.Complete();
    } else {
        Preferences::SetInt(REGKEY_SCORES_BOX_STATE, 1);
        ShowArrows(true);
        tween = TweenLocalPosition(&Object()).To(showPosition, currentTimeToFinish);
        SetShowed(true);
        if (currentTimeToFinish <= 0)
            tween.Complete();
    }
    Preferences::Save();
    broker->Publish(TouchableAreaChangedMessage{});
}

void AnimatedWindow::Complete()
{
    if (tween.IsRunning())
        tween.Complete();
}

void AnimatedWindow::OnPageChanged(const PageChangedMessage& message)
{
    // Before its first activation the window has no closed position to go to.
    if (!isActivated || message.previousPageName != GUIPager::MAIN_MENU || IsAt(hidePosition))
        return;
    // The tween is killed before the position is set, so it cannot move the window afterwards. The
    // closed state is then reported directly instead of through OnSlidClosed.
    tween.Kill();
    Preferences::SetInt(REGKEY_SCORES_BOX_STATE, 0);
    Preferences::Save();
    ShowArrows(false);
    Object().SetLocalPosition(hidePosition);
    SetShowed(false);
}
