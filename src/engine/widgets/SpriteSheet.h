#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

struct SpritePicture {
    std::string name;
    Vector2 size{};          ///< Untrimmed, in interface units.
    Rect region{0, 0, 1, 1}; ///< Texture coordinates.
    Rect inked{0, 0, 1, 1};  ///< The part of the picture that is not clear.
    Vector4 borders{};       ///< Left, bottom, right and top: what does not stretch.
    int page = 0;            ///< Of the generated atlas; it counts only without a `texture`.
    std::shared_ptr<Texture> texture;

    /// Loads the page on first use. Null if that fails.
    const Texture* GetTexture() const;
};

/// A collection of named pictures: one file of `content/sprites/`, or one made at run time.
class SpriteSheet {
public:
    struct Region {
        std::string name;
        Rect pixels; ///< From the texture's bottom left.
    };

    /// The sheet of `content/sprites/NAME.sprites`, or a made one that is still in use; else null. The empty name
    /// gives the sheet of all generated pictures, with which every sprite starts.
    static std::shared_ptr<SpriteSheet> Find(std::string_view name);

    /// A pixel of the texture is one interface unit.
    static std::shared_ptr<SpriteSheet> Make(const std::shared_ptr<Texture>& texture,
                                             const std::vector<Region>& regions);

    /// "1x" or "2x". It is only remembered: one atlas with mip levels serves both.
    static const std::string& Variant();
    static void SetVariant(std::string variant);

    const std::string& Name() const { return name; }
    int Count() const { return static_cast<int>(pictures.size()); }
    bool Has(std::string_view picture) const { return IndexOf(picture) >= 0; }
    /// -1 for an unknown name.
    int IndexOf(std::string_view picture) const;
    /// Throws std::out_of_range.
    const SpritePicture& At(int index) const;

private:
    static std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> LoadGenerated();
    void Add(SpritePicture picture);

    std::string name;
    std::vector<SpritePicture> pictures;
    std::map<std::string, int, std::less<>> indexes;
};

} // namespace engine
