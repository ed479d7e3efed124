#pragma once

#include "engine/widgets/SpriteSheet.h"
#include "engine/widgets/Widget.h"

#include <memory>
#include <string>

namespace engine {

/// How a picture covers a size that is not its own.
NAMED_ENUM(SpriteFit,
           Stretch, // Its borders, if it has any, keep their thickness.
           Tile,
           Contain // As large as fits without distortion.
);

/// Which way a sprite fills as its fill amount grows. The round ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// Shows a picture: plain, sliced, tiled, clipped or partly filled, from a sheet or from a texture.
class Sprite : public Widget {
public:
    void Describe(Fields& field) override;

    /// Null for a sprite that shows nothing.
    const SpritePicture* Picture() const;
    const std::string& PictureName() const { return name; }
    /// In its sheet, or -1.
    int PictureIndex() const;

    /// Looks in the sprite's sheet, then among all generated pictures. An unknown name or number keeps the old
    /// picture, is a warning, and gives false.
    bool SetPicture(std::string_view picture);
    bool SetPicture(int index);
    bool SetPicture(const std::shared_ptr<SpriteSheet>& newSheet, std::string_view picture);

    std::shared_ptr<SpriteSheet> Sheet() const;
    /// Keeps the old picture if the new sheet has none of its name.
    void SetSheet(const std::shared_ptr<SpriteSheet>& newSheet);

    /// Shows a whole texture, a pixel to the unit unless the sprite has a size. Null shows nothing.
    void SetTexture(const std::shared_ptr<Texture>& texture);
    /// Null unless the picture comes from a texture or a made sheet.
    std::shared_ptr<Texture> GetTexture() const;

    /// The dimensions before `Scale`: the picture's own until some are given. A negative one extends backwards.
    Vector2 Size() const;
    void SetSize(Vector2 value);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    void UsePictureSize();

    /// Left, bottom, right and top; the picture's own until some are given.
    Vector4 Borders() const;
    void SetBorders(Vector4 value);

    SpriteFit Fit() const { return fit; }
    void SetFit(SpriteFit value);

    /// The part that shows, in 0 to 1 from the bottom left. Like the fill amount, it leaves the bounds as they are.
    Rect ClipRect() const { return clip; }
    void SetClipRect(Rect value);

    float FillAmount() const { return fill; }
    void SetFillAmount(float amount);
    void SetFillDirection(FillDirection direction);

    /// `LocalArea` without the picture's clear margins.
    Rect TrimmedArea() const;

    void Stretch(std::optional<float> width, std::optional<float> height) override;

protected:
    Rect UnscaledArea() const override;
    std::span<const Quad> Paint(QuadStyle& style, float pixelsPerUnit) override;

private:
    bool Choose(const std::shared_ptr<SpriteSheet>& from, std::string_view picture) const;
    Vector2 ShownSize() const;
    void BuildQuads();

    std::string name;
    std::string sheetName;
    std::optional<Vector2> size;
    std::optional<Vector4> borders;
    SpriteFit fit = SpriteFit::Stretch;
    Rect clip{0, 0, 1, 1};
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;
    bool additive = false;

    std::shared_ptr<SpriteSheet> sheet; ///< Keeps a made sheet alive, which `sheetName` alone would not.
    mutable std::shared_ptr<const SpritePicture> shown;
    mutable bool isLookedUp = false;
};

} // namespace engine
