#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

/// The active sprites on and below an object, handled as one. What reads or colours the first throws if there is none.
class SpriteGroup {
public:
    /// Throws without an object.
    explicit SpriteGroup(const Ref<SceneObject>& parent);

    /// None for a group without sprites.
    Ref<SceneObject> GO() const { return object; }

    Vector3 SpriteScale() const;
    void SetScale(Vector3 scale);
    /// Of the first sprite only.
    Color SpriteColor() const;
    void SetSpriteColor(Color color);
    /// A group of several sprites has no picture to name or change.
    std::string CurrentSpriteName() const;
    void SetSprite(std::string_view name);

private:
    std::vector<Ref<Sprite>> sprites;
    Ref<SceneObject> object;
};
