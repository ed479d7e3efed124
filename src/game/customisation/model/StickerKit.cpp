/*
 * Shows a sticker when the chosen decal has its id, and otherwise hides or destroys it.
 */
#include "game/customisation/model/StickerKit.h"

#include "engine/content/Fields.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/hangar/MenuController.h"

void StickerKit::Describe(Fields& field)
{
    field("id", id);
}

void StickerKit::TryActivate(const Decal* decal)
{
    const bool fits = decal && decal->id == id;
    const Ref<MenuController> menu = MenuController::Instance();
    // In a menu that is not entering battle a misfit is only hidden, so that a later decal can
    // bring it back.
    if (fits || (menu && !menu->IsBattleEntering()))
        Object().SetActive(fits);
    else
        Object().Destroy();
}
