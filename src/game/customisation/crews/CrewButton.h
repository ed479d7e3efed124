#pragma once

#include "game/Engine.h"
#include "game/customisation/crews/CrewFlags.h"

class CrewsManager;
class CrewsVM;

namespace engine {
class Clickable;
class Element;
} // namespace engine

/// The main menu's crew tile: the installed crew's portrait, rank marks, level and training arc, or the word for
/// crews while none is installed. A tap opens the crews page.
class CrewButton : public Component {
public:
    static constexpr const char* SPRITE_NAME_FORMAT = "crew_preview_{0:00}@1x";

    /// Neither is bound while crews are off.
    void Construct(IfBound<Ref<CrewsManager>> crews, IfBound<Ref<CrewsVM>> viewModel);

private:
    void OnEnable() override;
    void OnDisable() override;

    Task<> Appear(CancelToken token);
    void OnClick(const Ref<engine::Clickable>&);
    void StateHandler(CrewFlags flags, const CrewState& state);
    Task<> Redraw(CrewFlags flags, CrewState state);
    void TickHandler(CrewFlags flags, const CrewState& state, double);
    void DiscountHandler();
    void ShowArc(float value);

    Ref<CrewsManager> crewsManager;
    Ref<CrewsVM> crewsVM;
    Ref<engine::Element> root;
    Ref<engine::Element> header;
    Ref<engine::Clickable> button;
    CancelSource disableCts;
    bool listens = false;
    bool listensToDiscounts = false;
};
