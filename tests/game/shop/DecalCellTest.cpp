/*
 * Builds a decal from a dictionary and a picture, hands it to a copy of the shop's cell template
 * and reads the caption and picture that the cell shows. The hub services, the shop manager and
 * the shop page are set up once, before the first cell, and serve all the cases.
 */
#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"
#include "game/customisation/bodykits/BodykitInEditor.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/shops/DecalShop.h"
#include "game/customisation/shops/DecalShopItemCell.h"
#include "game/shop/ShopManager.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

namespace {

// "Bison_battle rifle" is cut at its underscore to "Bison", and a description without one is used
// whole. Failing a description, the picture's name serves: "04_battle_rifle" drops its number and
// shows its other underscore as a space, giving "battle rifle".
TEST(DecalShopItemCell, CaptionIsTheDescriptionUpToItsUnderscoreOrElseTheNameOfTheWeaponsPicture)
{
    const HubServices hub;
    const Ref<ShopManager> manager = SceneObject::Create("Shops")->Add<ShopManager>();
    const Ref<SceneObject> page = SceneObject::Create("DecalShop");
    Resources::LoadTemplate("Hangar/Shop/Strip")->Copy({page});
    manager->decalShop = page->Add<DecalShop>();
    const auto sheet = SpriteSheet::Make(std::make_shared<Texture>(4, 4), {{"04_battle_rifle", {0, 0, 4, 4}}});

    const struct {
        const char* description;
        const char* caption;
    } cases[] = {
        {"Bison_battle rifle", "Bison"},
        {"Bison", "Bison"},
        {"", "battle rifle"},
    };
    for (const auto& [description, caption] : cases) {
        const Ref<DecalInEditor> source = SceneObject::Create("4_Bison")->Add<DecalInEditor>();
        Value entry = Value::NewDictionary();
        entry.Set("id", 4);
        entry.Set("description", description);
        source->LoadFromDictionary(entry);
        // The picture has to be on the source before the Decal is made from it below.
        source->Object().Add<Sprite>()->SetPicture(sheet, "04_battle_rifle");

        const Ref<SceneObject> cell = Resources::LoadTemplate("Hangar/Shop/DecalCell")->Copy();
        cell->Get<DecalShopItemCell>()->Set(std::make_shared<Decal>(*source));
        EXPECT_EQ(cell->Find("Face/Name")->Get<Label>()->Text(), caption) << '"' << description << '"';
        EXPECT_EQ(cell->Find("Face/Unlocked/Image")->Get<Sprite>()->PictureName(), "04_battle_rifle");
    }
}

} // namespace
