/*
 * Shows a price as a coin picture and an amount. `SetPrice` stores the value and then calls the
 * virtual `UpdateElements`, so a subclass can replace the coin and still reuse `ShowAmount`.
 */
#include "game/ui/prices/PriceRenderer.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(PriceRenderer);

void PriceRenderer::Describe(Fields& field)
{
    field("sprCoins", sprCoins);
    field.Required("amount", amount);
}

void PriceRenderer::SetPrice(const Price& value)
{
    price = value;
    UpdateElements();
}

void PriceRenderer::SetSpriteCoins(const std::string& picture)
{
    sprCoins->SetPicture(picture);
}

void PriceRenderer::UpdateElements()
{
    // The picture is named after the enum value, so renaming a currency changes which picture is
    // asked for: `Gold` gives "gold", or "gold_b" in Quellmoor.
    SetSpriteCoins(Text::Lower(EnumName(price.currency)) + (GameData::IsGame(Game::Quellmoor) ? "_b" : ""));
    ShowAmount();
}

void PriceRenderer::ShowAmount()
{
    amount->SetText(price.LocalizedValue());
    ProfileInfo::SetMoneySpecificColorIfCan(amount, price);
}
