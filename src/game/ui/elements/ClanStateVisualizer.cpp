/*
 * Remembers the clan state and has the base class apply it to the configured states.
 */
#include "game/ui/elements/ClanStateVisualizer.h"

REGISTER_COMPONENT(ClanStateVisualizer);

void ClanStateVisualizer::Describe(Fields& field)
{
    field("States", states);
}

void ClanStateVisualizer::SetState(ClanVisualState state)
{
    clanState = state;
    StateVisualizer::SetState(state, states);
}
