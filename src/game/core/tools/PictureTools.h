#pragma once

#include "game/Engine.h"

#include <memory>
#include <vector>

namespace engine {
class LayoutRect;
class Sprite;
class Texture;
} // namespace engine

/// Sprites, textures and the screen.
namespace MiscToolsCommon {

std::shared_ptr<Texture> GetScreenshot();
void SetScreenAutoOrientation(bool activate);

/// Whether this is the small nameless picture that a failed download leaves.
bool isErrorImage(const std::shared_ptr<Texture>& texture);

constexpr bool IsDeviceAppleIphone()
{
    return false;
}

void SetSpritesAlpha(const std::vector<Ref<Sprite>>& sprites, float alpha);

/// Fits the picture's proportions into the sprite's size, or into `maxSize`, and takes its borders away. A smaller
/// picture is enlarged only with `stretchToMax`.
void ResizeSlicedSpriteAccordingToTextureProportions(const Ref<Sprite>& sprite, bool stretchToMax = false);
void ResizeSlicedSpriteAccordingToTextureProportions(const Ref<Sprite>& sprite, Vector2 maxSize,
                                                     bool stretchToMax = false);

/// The size at which the sprite, with its scale, just fits the box.
Vector2 GetLimitedSpriteSize(const Ref<LayoutRect>& box, const Ref<Sprite>& sprite);

} // namespace MiscToolsCommon

namespace TextureExtensions {

/// Resizes in place; a side of 0 does nothing.
void ScaleTexture(Texture& texture, int width, int height);

/// Only if one of the sides gets smaller.
void ScaleDownTexture(Texture& texture, int width, int height);

} // namespace TextureExtensions
