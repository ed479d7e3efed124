#pragma once

#include "game/Engine.h"

#include <vector>

class ProfileInfo;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The row under the friends that invites more, with the fuel that an invitation may bring.
class InviteItem : public Component {
public:
    void Construct(Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void InviteClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateBonusObjects();

    Ref<Sprite> platformLogo;
    Ref<Label> bonusValue;
    std::vector<Ref<SceneObject>> bonusObjects;
    Ref<ProfileInfo> profile;
};
