#pragma once

#include "game/ui/elements/StateVisualizer.h"

NAMED_FLAGS(PlayerVisualState, None = 1, Self = 2, Online = 4, Offline = 8, Vip = 16);
using VisualStateOfPlayer = VisualState<PlayerVisualState>;

/// Shows on a player's row or avatar whether it is one's own, online, or a VIP's.
class PlayerStateVisualizer : public StateVisualizer {
public:
    void Describe(Fields& field) override;

    PlayerVisualState PlayerState() const { return playerState; }
    void SetState(PlayerVisualState state);

private:
    std::vector<VisualStateOfPlayer> states;
    PlayerVisualState playerState{};
};
