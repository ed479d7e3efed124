/*
 * Builds ready-made scene objects with colliders, and with bodies where they are to move. ObjectAt
 * creates and places the bare object, and the other helpers add their components to it. They
 * return the component that a test is likely to work with, not the object. Boxes get no
 * PhysicsBody, while balls and figures do.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

// Things to put into a physics scene.

inline engine::Ref<engine::SceneObject> ObjectAt(engine::Vector3 position, std::string name = "Thing",
                                                 const engine::Ref<engine::SceneObject>& parent = nullptr)
{
    const auto object = engine::SceneObject::Create(std::move(name), parent);
    object->SetPosition(position);
    return object;
}

inline engine::Ref<engine::BoxCollider> BoxAt(engine::Vector3 position, engine::Vector3 size,
                                              const engine::Ref<engine::SceneObject>& parent = nullptr)
{
    const auto box = ObjectAt(position, "Box", parent)->Add<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

/// Its top is at 0.
inline engine::Ref<engine::BoxCollider> Floor(const engine::Ref<engine::SceneObject>& parent = nullptr)
{
    // The box is centred on its object, so a height of 1 around y = -0.5 reaches from -1 to 0. The
    // sides lie at -20 and 20.
    return BoxAt({0, -0.5f, 0}, {40, 1, 40}, parent);
}

/// A free ball of radius 0.5.
inline engine::Ref<engine::PhysicsBody> BallAt(engine::Vector3 position, std::string name = "Ball")
{
    // No radius is set here, so the ball's size is the default of SphereCollider.
    const auto ball = ObjectAt(position, std::move(name));
    ball->Add<engine::SphereCollider>();
    return ball->Add<engine::PhysicsBody>();
}

/// An upright capsule with a soldier's size and weight, standing on its object.
inline engine::Ref<engine::PhysicsBody> FigureAt(engine::Vector3 position)
{
    const auto figure = ObjectAt(position, "Figure");
    figure->SetLayer(engine::Layers::Find("Player"));
    const auto capsule = figure->Add<engine::CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    // Half of the height of 1.8, which puts the capsule's lower end at the object's own position:
    // a figure at y = 0 stands on Floor.
    capsule->SetCenter({0, 0.9f, 0});
    const auto body = figure->Add<engine::PhysicsBody>();
    body->SetMass(1000);
    body->SetKeptUpright(true);
    body->SetInterpolated(true);
    body->SetContinuous(true);
    return body;
}
