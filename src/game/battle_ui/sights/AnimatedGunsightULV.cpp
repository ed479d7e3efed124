/*
 * Turns the two rings of a sight a little further every frame, each at its own speed and from its
 * present rotation.
 */
#include "game/battle_ui/sights/AnimatedGunsightULV.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(AnimatedGunsightULV);

void AnimatedGunsightULV::Describe(Fields& field)
{
    field.Required("innerSprite", innerSprite);
    field.Required("outerSprite", outerSprite);
    field("innerRotationSpeed", innerRotationSpeed);
    field("outerRotationSpeed", outerRotationSpeed);
}

void AnimatedGunsightULV::OnUpdate()
{
    const auto turn = [](SceneObject& ring, float speed) {
        // Scaling by the frame time keeps the speed independent of the frame rate: 50 degrees a
        // second over 0.02 s is 1 degree.
        ring.SetLocalRotation(ring.LocalRotation() * AngleAxis(speed * Time::Delta(), Axis::FORWARD));
    };
    turn(innerSprite->Object(), innerRotationSpeed);
    turn(outerSprite->Object(), outerRotationSpeed);
}
