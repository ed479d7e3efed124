/*
 * Collects an object's sprites once, on construction, so sprites added later are not in the group.
 * Scale goes to all of them, colour to the first, and a picture only to a sprite that is alone.
 */
#include "game/ui/helpers/SpriteGroup.h"

#include "engine/widgets/Sprite.h"
#include "game/core/logging/Log.h"

SpriteGroup::SpriteGroup(const Ref<SceneObject>& parent)
{
    if (!parent)
        throw std::invalid_argument("Null as parentTransform SpriteGroup constructor");
    sprites = parent->GetAllInChildren<Sprite>();
    if (sprites.empty())
        Log::Error("There are no sprites for SpriteGroup", parent.Get());
    else
        object = parent;
}

Vector3 SpriteGroup::SpriteScale() const
{
    return {sprites.at(0)->Scale(), 1};
}

void SpriteGroup::SetScale(Vector3 scale)
{
    for (const Ref<Sprite>& sprite : sprites)
        sprite->SetScale(Vector2(scale));
}

Color SpriteGroup::SpriteColor() const
{
    return sprites.at(0)->GetColor();
}

void SpriteGroup::SetSpriteColor(Color color)
{
    sprites.at(0)->SetColor(color);
}

std::string SpriteGroup::CurrentSpriteName() const
{
    // Two sprites give an empty name, but none at all makes `at(0)` throw, whereas `SetSprite`
    // does nothing in both cases.
    return sprites.size() > 1 ? "" : sprites.at(0)->PictureName();
}

void SpriteGroup::SetSprite(std::string_view name)
{
    if (sprites.size() == 1)
        sprites[0]->SetPicture(name);
}
