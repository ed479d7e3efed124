#pragma once

#include "game/social/menus/MenuBehaviour.h"

namespace engine {
class LayoutRect;
}

/// The base of the menus that open over a leaderboard row, at the pointer.
class ScoresMenuBehaviour : public MenuBehaviour {
public:
    void Describe(Fields& field) override;

protected:
    ScoresMenuBehaviour() = default;

    /// Without a layout of its own it takes that of the leaderboard box's scroll area.
    void OnWake() override;

    Ref<LayoutRect> scoresScrollAreaUILayout; ///< The leaderboard's scroll area.
};
