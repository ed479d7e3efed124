#include "game/customisation/model/StickerKit.h"

#include "engine/content/Fields.h"

void StickerKit::Describe(Fields& field)
{
    field("id", id);
}
