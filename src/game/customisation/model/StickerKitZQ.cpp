/*
 * Shows or hides a sticker object according to the decal it is given, and shifts the texture so
 * that the matching part is visible.
 */
#include "game/customisation/model/StickerKitZQ.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/customisation/bodykits/Decal.h"

#include <algorithm>

REGISTER_COMPONENT(StickerKitZQ);

void StickerKitZQ::StickerOffset::Describe(Fields& field)
{
    field.Required("id", id);
    field("value", value);
}

void StickerKitZQ::Describe(Fields& field)
{
    StickerKit::Describe(field);
    field("offsets", offsets);
}

void StickerKitZQ::TryActivate(const Decal* decal)
{
    // No decal gives the same result as a decal without an entry: the end iterator, which hides
    // the object.
    const auto offset = decal ? std::ranges::find(offsets, decal->id, &StickerOffset::id) : offsets.end();
    Object().SetActive(offset != offsets.end());
    if (offset == offsets.end())
        return;
    if (const auto material = Object().Get<MeshRenderer>()->OwnMaterial())
        material->SetTextureOffset("_MainTex", offset->value);
}
