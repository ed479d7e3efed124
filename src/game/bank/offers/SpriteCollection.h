#pragma once

#include "game/Engine.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
class SpriteSheet;
} // namespace engine

/// A named set of pictures: a sheet of `content/sprites/`, or a folder of textures such as the soldiers' portraits.
class SpriteCollection {
public:
    /// A sheet of that name if there is one, else the folder of that path.
    static std::shared_ptr<const SpriteCollection> Open(std::string name);

    const std::string& Name() const { return name; }
    /// Null for a folder.
    const std::shared_ptr<SpriteSheet>& Sheet() const { return sheet; }

    bool Has(std::string_view picture) const;
    /// Puts the picture on the sprite; false, and the sprite unchanged, when the collection has none of that name.
    bool Show(Sprite& sprite, std::string_view picture) const;

private:
    std::string name;
    std::shared_ptr<SpriteSheet> sheet;
};
