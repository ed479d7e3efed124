#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

struct EventInfo_IIB;

namespace engine {
class Sprite;
} // namespace engine

/// The sight in the middle of the screen: it swells at a shot, is tinted at a hit, and hides during a reload.
class StaticGunSightNRV : public Component {
public:
    /// In units of scale a second.
    static constexpr float GUNSIGHT_NORMALIZE_SPEED = 5;

    void Describe(Fields& field) override;
    /// Flashes in the colour of a hit.
    void TargetTakesHit();

    bool reloading = false; ///< It shows at the next change of colour.

private:
    void OnWake() override;
    void OnUpdate() override;

    void OnTargetAimed(const EventInfo_IIB& aim);
    void MyTankShots();
    void OnSoldierRespawned();
    void ChangeColor();
    void EndHit();
    void Shrink();

    Ref<Sprite> sprStaticGunSight;
    Color shotColor = Color::WHITE;
    float timeOfShotColor = 0.2f;
    float scaleBig = 2.5f;
    float scaleNormal = 1;

    float currentTimeToShotColor = 0;
    bool aimed = false;
    bool iDamageTarget = false;
};
