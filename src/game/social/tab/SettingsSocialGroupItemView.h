#pragma once

#include "game/Engine.h"
#include "game/social/networks/SocialNetworkGroup.h"

#include <memory>
#include <vector>

namespace engine {
class Label;
class Sprite;
class Touchable;
} // namespace engine

/// One of the game's groups in the logged-in network: a join button for a non-member, a link for a member.
class SettingsSocialGroupItemView : public Component {
public:
    void Describe(Fields& field) override;

    void Initialize(std::shared_ptr<SocialNetworkGroup> group);

    /// The name of the logo sprite for a group's picture name.
    static std::string LogoOf(const std::string& pictureName);

private:
    void OnWake() override;
    void OnJoinClick();
    void OnLinkClick();
    void OnJoined(const std::string& groupId);
    void Refresh();

    Ref<Touchable> joinGroupButton;
    Ref<SceneObject> joinGroupRoot;
    Ref<SceneObject> linkGroupRoot;
    Ref<Touchable> linkButton;
    std::vector<Ref<Label>> nameLabels;
    std::vector<Ref<Sprite>> socialNetworkIcons;
    std::shared_ptr<SocialNetworkGroup> group;
    SocialNetworkGroupInfo info;
    bool isMember = false;
};
