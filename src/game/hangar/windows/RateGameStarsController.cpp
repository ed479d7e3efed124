/*
 * Turns a press on one star into a rating from 1 up to the number of stars, and lights the row to
 * match. OnStart prepares the stars and the rate button, and each press then goes through
 * OnStarPressed.
 */
#include "game/hangar/windows/RateGameStarsController.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/Touchable.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/tweens/TweenBase.h"

REGISTER_COMPONENT(RateGameStarsController);

void RateGameStarsController::Describe(Fields& field)
{
    field.Required("starsButtons", starsButtons);
    field.Required("btnRateThisGame", btnRateThisGame);
    field.Required("tweenScale", tweenScale);
}

void RateGameStarsController::OnStart()
{
    btnRateThisGame->SetActivated(false);
    for (const Ref<ToggleButton>& star : starsButtons) {
        // A second tap on a lit star must not put it out, since OnStarPressed alone decides which
        // are lit.
        star->tapSwitchesOff = false;
        star->Item()->down += BIND(OnStarPressed);
    }
}

void RateGameStarsController::OnStarPressed(const Ref<Touchable>& pressed)
{
    const auto star = std::ranges::find(starsButtons, pressed, &ToggleButton::Item);
    // The order of starsButtons is the rating: the third star has index 2, so the count is 3 and
    // indices 0 to 2 light up. Pressing the first one later lowers the count to 1.
    countOfStars = static_cast<int>(star - starsButtons.begin()) + 1;
    for (int index = 0; index < CountOf(starsButtons); ++index)
        starsButtons[index]->SetOn(index < countOfStars);
    btnRateThisGame->SetActivated(true);
}

void RateGameStarsController::PlayAnimation()
{
    tweenScale->Play();
}
