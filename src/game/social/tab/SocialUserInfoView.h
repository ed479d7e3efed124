#pragma once

#include "game/Engine.h"

class Avatar;
class ISocialService;

namespace engine {
class Label;
}

/// Who is logged in to a social network: the user's first and last name and picture.
class SocialUserInfoView : public Component {
public:
    void Describe(Fields& field) override;

    /// Keeps the service, and shows its user when it is logged in.
    void Initialize(Ref<ISocialService> service);
    /// Without the service's player nothing changes.
    void SetupView();

private:
    Ref<Avatar> avatar;
    Ref<Label> nameLabel;
    Ref<ISocialService> socialService;
};
