#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <string>

namespace engine {
class Label;
} // namespace engine

/// Keeps an object, such as a coin, at the same distance from one end of a label whose text changes.
class TextTie : public Component {
public:
    NAMED_ENUM(Location, LeftCenter, RightCenter);

    void Describe(Fields& field) override;

    Ref<Label> TextMesh() const;
    void SetText(std::string text);
    /// The middle of that end, in the world.
    Vector3 GetTiePosition() const;

private:
    Ref<SceneObject> tiedObject;
    Location location = Location::LeftCenter;
    Ref<Label> textMesh;
};
