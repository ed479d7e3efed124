/*
 * Ties the shared state visualizer to the flags of a clan row.
 */
#pragma once

#include "game/ui/elements/StateVisualizer.h"

NAMED_FLAGS(ClanVisualState, None = 1, Self = 2);
using VisualStateOfClan = VisualState<ClanVisualState>;

/// Marks the row of the player's own clan.
class ClanStateVisualizer : public StateVisualizer {
public:
    void Describe(Fields& field) override;

    ClanVisualState ClanState() const { return clanState; }
    void SetState(ClanVisualState state);

private:
    std::vector<VisualStateOfClan> states;
    // Zero until the first SetState, which is neither None nor Self, since None is 1.
    ClanVisualState clanState{};
};
