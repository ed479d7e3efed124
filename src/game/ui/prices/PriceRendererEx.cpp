/*
 * Switches two sets of sprites by the currency of the price, in place of the base's single coin
 * picture.
 */
#include "game/ui/prices/PriceRendererEx.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(PriceRendererEx);

void PriceRendererEx::Describe(Fields& field)
{
    PriceRenderer::Describe(field);
    field("goldSprites", goldSprites);
    field("silverSprites", silverSprites);
}

void PriceRendererEx::UpdateElements()
{
    // Both sets are set each time, so a currency that is neither gold nor silver hides both.
    for (const Ref<Sprite>& sprite : goldSprites)
        sprite->Object().SetActive(GetPrice().currency == PriceCurrency::Gold);
    for (const Ref<Sprite>& sprite : silverSprites)
        sprite->Object().SetActive(GetPrice().currency == PriceCurrency::Silver);
    ShowAmount();
}
