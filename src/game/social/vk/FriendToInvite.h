#pragma once

#include "game/Engine.h"
#include "game/social/vk/VKRecords.h"

#include <optional>

class Avatar;

namespace engine {
class Label;
class LayoutRect;
class Sprite;
class Touchable;
} // namespace engine

/// One row of the invite page: a VK friend's avatar and name, and the invite button.
class FriendToInvite : public Component {
public:
    void Describe(Fields& field) override;

    void Init(const VKUser& user);
    float ItemHeight() const;
    const std::optional<VKUser>& Friend() const { return friendUser; }

    /// Bound to the row's invite button.
    Routine Invite();
    void GetFuelForInvite();

private:
    void OnInviteClick();
    void OnInviteFailed(const std::string& answer);

    Ref<Label> Name;
    Ref<Avatar> avatar;
    Ref<LayoutRect> layout;
    Ref<Sprite> bgRenderer;
    Ref<Touchable> inviteButton;
    std::optional<VKUser> friendUser;
};
