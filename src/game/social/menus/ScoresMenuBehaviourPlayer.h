#pragma once

#include "game/social/menus/ScoresMenuBehaviour.h"
#include "game/social/models/Player.h"

#include <memory>

class PlayerContextMenu;

/// The menu of a player's row of the leaderboard: friendship, a private message and his info.
class ScoresMenuBehaviourPlayer : public ScoresMenuBehaviour {
public:
    static Ref<ScoresMenuBehaviourPlayer> Instance() { return instance; }

    void Describe(Fields& field) override;

    /// `row` is the tapped row, `rowLayout` its layout.
    void ShowContextMenu(const Ref<SceneObject>& row, const Ref<LayoutRect>& rowLayout,
                         std::shared_ptr<Tanks::Models::Player> player);

    void OnAddToFriends();
    void OnRemoveFromFriends();
    void OnSendMessageToFriend();
    void ShowPlayerInfo();

private:
    void OnWake() override;
    void OnDestroy() override;
    PlayerContextMenu& Menu();

    static inline Ref<ScoresMenuBehaviourPlayer> instance;

    std::shared_ptr<Tanks::Models::Player> scoresPlayer;
};
