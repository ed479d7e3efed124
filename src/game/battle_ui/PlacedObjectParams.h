#pragma once

#include "engine/content/Fields.h"
#include "game/Engine.h"

/// An object, and the local position that it takes in some layout of the HUD.
struct PlacedObjectParams {
    void Describe(Fields& field)
    {
        field("placedObject", placedObject);
        field("position", position);
    }

    void SetLocalPosition() const
    {
        if (placedObject)
            placedObject->SetLocalPosition(position);
    }

    Ref<SceneObject> placedObject;
    Vector3 position{};
};
