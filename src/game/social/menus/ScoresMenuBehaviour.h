#pragma once

#include "game/social/menus/MenuBehaviour.h"

namespace engine {
class LayoutRect;
}

/// The base of the menus of a leaderboard row. A menu opens beside its row, out of the list, so that it covers neither
/// the row's name nor those of the rows around it.
class ScoresMenuBehaviour : public MenuBehaviour {
public:
    void Describe(Fields& field) override;

protected:
    ScoresMenuBehaviour() = default;

    /// Without a layout of its own it takes that of the leaderboard box's scroll area.
    void OnWake() override;
    /// Opens the menu beside the row, level with its top; without the row, at the pointer.
    void ShowContextMenu(const Ref<LayoutRect>& rowLayout);
    void SetContextMenuPosition() override;

    Ref<LayoutRect> scoresScrollAreaUILayout; ///< The leaderboard's scroll area.

private:
    /// Between the row's end and the menu, in interface units: clear of the box's frame.
    static constexpr float OFFSET_X = 55;

    Ref<LayoutRect> tappedRow;
};
