#pragma once

#include "game/Engine.h"

#include <vector>

class ActivatedUpDownButton;
class TweenBase;
namespace engine {
class ToggleButton;
class Touchable;
} // namespace engine

/// The row of stars of the rating window: a pressed star lights up with all those before it.
class RateGameStarsController : public Component {
public:
    void Describe(Fields& field) override;

    /// 0 until a star is pressed.
    int CountOfStars() const { return countOfStars; }
    void PlayAnimation();

private:
    void OnStart() override;
    void OnStarPressed(const Ref<Touchable>& pressed);

    std::vector<Ref<ToggleButton>> starsButtons;
    Ref<ActivatedUpDownButton> btnRateThisGame;
    Ref<TweenBase> tweenScale;

    int countOfStars = 0;
};
