/*
 * Turns a vehicle's speed and turning rate into the motion of its tracks and wheels. OnWake finds
 * the vehicle and caches the track materials, which every update then needs. OnUpdate works out
 * one value per side, and Drive applies it to texture and wheels alike, so that they stay in step.
 */
#include "game/units/visuals/CaterpillarMotion.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/units/core/VehicleController.h"

#include <cmath>

REGISTER_COMPONENT(CaterpillarMotion);

namespace {

constexpr float IDLE_SPEED = 0.4f;
constexpr const char* TRACK_TEXTURE = "_MainTex";

} // namespace

void CaterpillarMotion::Describe(Fields& field)
{
    field("vehicleController", vehicleController);
    field.Required("caterpillarLeft", left.track);
    field.Required("caterpillarRight", right.track);
    field("caterpillarLeftLOD", left.distantTrack);
    field("caterpillarRightLOD", right.distantTrack);
    field.Required("wheelsLeft", left.wheels);
    field.Required("wheelsRight", right.wheels);
    field("perpendicular", perpendicular);
    field("trackSpinSpeed", trackSpinSpeed);
    field("turningGain", turningGain);
    field("wheelSpinSpeed", wheelSpinSpeed);
}

void CaterpillarMotion::OnWake()
{
    if (!vehicleController)
        vehicleController = Object().Get<VehicleController>();
    CacheMaterials();
}

// Must run again whenever the renderers get other materials, or Drive would go on scrolling the
// old ones.
void CaterpillarMotion::CacheMaterials()
{
    for (Side* side : {&left, &right})
        side->material = side->track->Get<MeshRenderer>()->OwnMaterial();
}

void CaterpillarMotion::OnUpdate()
{
    const float speed = vehicleController->CurrentSpeed();
    const float turn = vehicleController->LocalAngularVelocity().y * turningGain;

    // On the spot the tracks run against each other; under way the outer one speeds up.
    const bool idle = std::abs(speed) < IDLE_SPEED;
    // With a gain of 4, a turning rate of 0.5 gives a turn of 2. Standing, the left side gets 2
    // and the right -2; at speed 5 they get 7 and 5.
    Drive(left, idle ? turn : speed + std::max(turn, 0.f));
    Drive(right, idle ? -turn : speed + std::max(-turn, 0.f));
}

void CaterpillarMotion::Drive(const Side& side, float offset) const
{
    // Scaled by the frame time, so the pace does not depend on the frame rate. An offset of 5 over
    // 0.02 seconds gives 0.1, which moves the texture by 0.04 at the default speed.
    const float way = offset * Time::Delta();
    const Vector2 direction = perpendicular ? Vector2(1, 0) : Vector2(0, 1);
    side.material->SetTextureOffset(TRACK_TEXTURE,
                                    side.material->TextureOffset(TRACK_TEXTURE) + direction * (way * trackSpinSpeed));

    // Every child is turned as a wheel, so nothing else may be placed under this object.
    for (int index = 0; index < side.wheels->ChildCount(); ++index) {
        const Ref<SceneObject> wheel = side.wheels->Child(index);
        // Normalized each time, because rounding errors would build up over many small turns.
        wheel->SetLocalRotation(Normalized(wheel->LocalRotation() * AngleAxis(way * wheelSpinSpeed, Axis::RIGHT)));
    }
}
