/*
 * Binds a frame's widgets from content and passes changes of its visibility on to the page, which
 * then repositions its frames.
 */
#include "game/bank/offers/SpecialOfferPrefab.h"

#include "engine/content/Fields.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/offers/SpecialOffersPage.h"
#include "game/ui/prices/OldPriceRenderer.h"
#include "game/ui/prices/PriceRenderer.h"
#include "game/ui/prices/SaleSticker.h"

REGISTER_COMPONENT(SpecialOfferPrefab);

// Fields read without Required may stay null, so users check the label, VIP mark and sticker
// first. The buy button and the collider are used unchecked.
void SpecialOfferPrefab::Describe(Fields& field)
{
    field.Required("offerType", offerType);
    field.Required("priceRenderer", priceRenderer);
    field("oldPriceRenderer", oldPriceRenderer);
    field.Required("sprProduct", sprProduct);
    field("lblBuy", lblBuy);
    field.Required("btnBuy", btnBuy);
    field("info", info);
    field("vipLabel", vipLabel);
    field("saleSticker", saleSticker);
    field.Required("bgCollider", bgCollider);
    field("_formatSpriteName", formatSpriteName);
}

Vector2 SpecialOfferPrefab::FrameSize() const
{
    return bgCollider->Size();
}

void SpecialOfferPrefab::SetActive(bool active)
{
    // Views set the state on every update, so this return keeps an unchanged frame from triggering
    // a new layout.
    if (Object().IsActiveSelf() == active)
        return;
    Object().SetActive(active);
    if (const Ref<SpecialOffersPage> page = SpecialOffersPage::Instance())
        page->RepositionFrames();
}
