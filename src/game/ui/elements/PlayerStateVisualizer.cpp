/*
 * Keeps the player's flags and has the base switch the listed decorations to match them.
 */
#include "game/ui/elements/PlayerStateVisualizer.h"

REGISTER_COMPONENT(PlayerStateVisualizer);

void PlayerStateVisualizer::Describe(Fields& field)
{
    field("States", states);
}

void PlayerStateVisualizer::SetState(PlayerVisualState state)
{
    playerState = state;
    // Self with Online is 6: an entry for Online shows its objects, one for Vip hides them.
    StateVisualizer::SetState(state, states);
}
