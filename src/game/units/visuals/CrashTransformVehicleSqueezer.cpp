/*
 * Squashes the parts of a wreck in small steps while lowering them, and then switches them off.
 * OnEnable starts the routine, and OnDisable stops it and restores height and scale, so that the
 * same wreck can be used again.
 */
#include "game/units/visuals/CrashTransformVehicleSqueezer.h"

#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(CrashTransformVehicleSqueezer);

namespace {

constexpr float FLAT_SCALE = 0.1f;
constexpr float STEP_SECONDS = 0.1f;

} // namespace

void CrashTransformVehicleSqueezer::Describe(Fields& field)
{
    Wreck::Describe(field);
    field("compressPersent_", compressPersent);
    field("delay_", delay);
    field.Required("body_", bodyPart);
    field.Required("turret_", turretPart);
    field("cannon_", cannonPart);
}

void CrashTransformVehicleSqueezer::OnEnable()
{
    // Measured only once, while the parts still have their full size; later uses start from the
    // same values.
    if (parts.empty())
        MeasureParts();
    squeezing = Squeezing();
}

void CrashTransformVehicleSqueezer::OnDisable()
{
    // Stopped before the restoring, or the routine would go on shrinking the restored parts.
    squeezing.Stop();
    for (const Part& part : parts) {
        if (!part.object)
            continue;
        part.object->SetLocalPosition(WithY(part.object->LocalPosition(), part.startHeight));
        part.object->SetLocalScale({1, 1, 1});
    }
}

void CrashTransformVehicleSqueezer::MeasureParts()
{
    float lostBelow = 0;
    // The order matters: the loss is summed from the body upwards. A missing cannon is skipped.
    for (const Ref<MeshRenderer>& renderer : {bodyPart, turretPart, cannonPart}) {
        if (!renderer)
            continue;
        lostBelow += renderer->WorldBounds().size.y * ScaleStep();
        parts.push_back({&renderer->Object(), renderer->Object().LocalPosition().y, lostBelow / 2});
    }
}

Routine CrashTransformVehicleSqueezer::Squeezing()
{
    // An earlier use has left them hidden.
    for (const Part& part : parts)
        part.object->SetActive(true);

    co_await Seconds(delay);
    // All parts shrink alike, so the body's scale stands for all. At 2 percent a step, going from
    // 1 to 0.1 takes about 45 steps, or 4.5 seconds. The percentage must be above zero for this to
    // end.
    while (bodyPart->Object().LocalScale().y > FLAT_SCALE) {
        for (const Part& part : parts) {
            part.object->SetLocalScale(part.object->LocalScale() - Axis::UP * ScaleStep());
            part.object->SetLocalPosition(part.object->LocalPosition() - Axis::UP * part.sinkStep);
        }
        co_await Seconds(STEP_SECONDS);
    }
    for (const Part& part : parts)
        part.object->SetActive(false);
}
