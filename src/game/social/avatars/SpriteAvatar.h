#pragma once

#include "game/social/avatars/Registry.h"

/// A sprite that shows the real picture of a social network's user.
class SpriteAvatar : public Component {
public:
    void Describe(Fields& field) override;

    void LoadAvatar(SocialPlatform userPlatform, std::string userId);
    void LoadAvatar();

private:
    void OnStart() override { LoadAvatar(); }
    void OnLoaded(bool success, std::shared_ptr<Avatars::AvatarRecord> loaded);

    SocialPlatform platform = SocialPlatform::Undefined;
    std::string uid;

    std::shared_ptr<Avatars::AvatarRecord> record;
};
