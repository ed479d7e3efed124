/*
 * Finds pictures by name in a sheet or, when no sheet has the collection's name, as textures under
 * a folder path, and puts them on sprites.
 */
#include "game/bank/offers/SpriteCollection.h"

#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"

std::shared_ptr<const SpriteCollection> SpriteCollection::Open(std::string name)
{
    if (name.empty())
        return nullptr;
    auto collection = std::make_shared<SpriteCollection>();
    // The sheet has to be looked up before the next line moves the name away.
    collection->sheet = SpriteSheet::Find(name);
    collection->name = std::move(name);
    return collection;
}

bool SpriteCollection::Has(std::string_view picture) const
{
    if (picture.empty())
        return false;
    if (sheet)
        return sheet->Has(picture);
    // The name "a/b" and the picture "c" give the path "a/b/c".
    return Resources::Load<Texture>(name + "/" + std::string(picture)) != nullptr;
}

bool SpriteCollection::Show(Sprite& sprite, std::string_view picture) const
{
    if (!Has(picture))
        return false;
    if (sheet)
        return sprite.SetPicture(sheet, picture);
    sprite.SetTexture(Resources::Load<Texture>(name + "/" + std::string(picture)));
    return true;
}
