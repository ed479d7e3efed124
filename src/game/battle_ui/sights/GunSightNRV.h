#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

struct EventInfo_B;
struct EventInfo_II;

namespace engine {
class Sprite;
} // namespace engine

/// The mark that lights up when a guided missile can be launched.
class GunSightNRV : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnSACLOSLaunchRequired(const EventInfo_B& required);
    void OnSecondaryWeaponUsed(const EventInfo_II& use);

    Ref<Sprite> sprMissileAimed;
    Color missileAimedActiveColor = Color::WHITE;
    Color missileAimedInactiveColor = Color::WHITE;
};
