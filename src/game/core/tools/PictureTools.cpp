/*
 * Fits sprites to their pictures' proportions, resizes textures, and reads or sets a few screen
 * properties. NaturalSize supplies the picture's size and FitInto the largest size of the same
 * shape within a box. A size of zero stands for a missing picture, and the sizing functions check
 * for it before they divide.
 */
#include "game/core/tools/PictureTools.h"

#include "engine/device/SystemHints.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"

namespace MiscToolsCommon {
namespace {

constexpr int ERROR_IMAGE_SIDE = 8;

Vector2 NaturalSize(const Sprite& sprite)
{
    return sprite.Picture() ? sprite.Picture()->size : Vector2();
}

// Both sides of the picture must differ from 0. A 50 by 100 picture in a 200 by 100 box has ratio
// 2: full width would need a height of 400, so full height is taken, giving 50 by 100.
Vector2 FitInto(Vector2 box, Vector2 picture)
{
    const float ratio = picture.y / picture.x;
    const Vector2 fullWidth{box.x, box.x * ratio};
    const Vector2 fullHeight{box.y / ratio, box.y};
    if (box.x > box.y)
        return fullWidth.y <= box.y ? fullWidth : fullHeight;
    return fullHeight.x <= box.x ? fullHeight : fullWidth;
}

} // namespace

std::shared_ptr<Texture> GetScreenshot()
{
    return Screen::Capture();
}

void SetScreenAutoOrientation(bool activate)
{
    SystemHints::Current().rotateToLandscapeLeft = activate;
    SystemHints::Current().rotateToLandscapeRight = activate;
}

bool isErrorImage(const std::shared_ptr<Texture>& texture)
{
    // All the properties have to match, so an 8 by 8 picture that has a name does not count. Null
    // gives false.
    return texture && texture->name.empty() && texture->Width() == ERROR_IMAGE_SIDE &&
           texture->Height() == ERROR_IMAGE_SIDE && texture->filter == TextureFilter::Bilinear &&
           texture->anisotropy == 1 && texture->wrap == TextureWrap::Repeat && texture->mipBias == 0;
}

void SetSpritesAlpha(const std::vector<Ref<Sprite>>& sprites, float alpha)
{
    // Unlike in the collection functions of HelpTools, the list must hold no empty slots.
    for (const Ref<Sprite>& sprite : sprites)
        sprite->SetAlpha(alpha);
}

void ResizeSlicedSpriteAccordingToTextureProportions(const Ref<Sprite>& sprite, bool stretchToMax)
{
    const Vector2 natural = NaturalSize(*sprite);
    // Without a usable picture the sprite keeps its size and its borders.
    if (natural.x == 0 || natural.y == 0)
        return;

    const Vector2 fitted = FitInto(sprite->Size(), natural);
    // A 50 by 50 picture in a 100 by 100 sprite fits at 100 by 100, but the sprite shrinks to 50
    // by 50 unless stretching is asked for.
    const bool staysSmall = !stretchToMax && natural.x < fitted.x && natural.y < fitted.y;
    sprite->SetSize(staysSmall ? natural : fitted);
    sprite->SetBorders({});
}

void ResizeSlicedSpriteAccordingToTextureProportions(const Ref<Sprite>& sprite, Vector2 maxSize, bool stretchToMax)
{
    // Must come first, because the other overload takes the sprite's current size as the box.
    sprite->SetSize(maxSize);
    ResizeSlicedSpriteAccordingToTextureProportions(sprite, stretchToMax);
}

Vector2 GetLimitedSpriteSize(const Ref<LayoutRect>& box, const Ref<Sprite>& sprite)
{
    if (!box || !sprite)
        return {1, 1};

    // Expressed in the sprite's own units: a box 200 wide leaves 100 for a sprite with scale 2.
    const Vector2 limit = Vector2(box->LocalMax() - box->LocalMin()) / sprite->Scale();
    const Vector2 natural = NaturalSize(*sprite);
    if (limit.x == 0 || limit.y == 0 || natural.x == 0 || natural.y == 0)
        return natural;
    // The smaller factor keeps both sides inside: 50 by 200 in a limit of 100 by 100 has factors 2
    // and 0.5, and gives 25 by 100.
    return SamePosition(natural, {}) ? Vector2() : natural * std::min(limit.x / natural.x, limit.y / natural.y);
}

} // namespace MiscToolsCommon

namespace TextureExtensions {

void ScaleTexture(Texture& texture, int width, int height)
{
    if (width != 0 && height != 0)
        texture.Resize(width, height);
}

void ScaleDownTexture(Texture& texture, int width, int height)
{
    // One smaller side is enough, so the other may grow: 100 by 100 becomes 50 by 200 if asked.
    if (width < texture.Width() || height < texture.Height())
        ScaleTexture(texture, width, height);
}

} // namespace TextureExtensions
