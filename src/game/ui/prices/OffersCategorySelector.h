#pragma once

#include "engine/tween/Tween.h"
#include "game/Engine.h"

namespace engine {
class ToggleButton;
class ToggleGroup;
} // namespace engine

/// The highlight that slides under the selected tab of the offers. It shares its parent with the tabs.
class OffersCategorySelector : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnStart() override;
    void OnEnable() override { FindSelectedTab(); }
    void OnDestroy() override { currentTween.Kill(); }

    Task<> FindSelectedTab();
    void MoveSelector(const Ref<ToggleButton>& tab);

    Ref<ToggleGroup> offersTabButtons;
    TweenHandle currentTween;
};
