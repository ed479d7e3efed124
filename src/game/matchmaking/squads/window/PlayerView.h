/*
 * Declares the row, which keeps its member so that a click can open the menu for him.
 */
#pragma once

#include "game/matchmaking/squads/room/PhotonPlayerModel.h"

class Avatar;

namespace engine {
class Label;
}

/// A member's row in the squad's window.
class PlayerView : public Component {
public:
    void Describe(Fields& field) override;

    const SquadMember& GetPlayer() const { return player; }
    void SetPlayer(SquadMember member);
    // Switches the icons only and leaves the member's own readiness as it is.
    void SetReadiness(bool isReady) const;

private:
    void OnWake() override;
    void OnClick() const;

    Ref<Label> nickName;
    Ref<Label> score;
    Ref<Avatar> avatar;
    Ref<SceneObject> readyIcon;
    Ref<SceneObject> notReadyIcon;
    // Empty until SetPlayer is called.
    SquadMember player;
};
