#pragma once

#include "game/social/menus/MenuBehaviour.h"

namespace engine {
class LayoutRect;
}

/// The menu of a recorded battle video. Like the leaderboard's, it opens at the pointer.
class VideoRecordMenuBehaviour : public MenuBehaviour {
public:
    void Describe(Fields& field) override;
    void HideContextMenu();

private:
    Ref<LayoutRect> interfaceLayout; ///< The screen of the videos that the menu opens over.
};
