/*
 * Shows a price with the icon of its currency, a VIP mark and the buy button. SetPrice keeps the
 * value and passes it to PriceWidgets, which does the drawing; derived boxes override SetPrice to
 * choose another amount first, so Price() returns what the box really shows in its main row.
 */
#include "game/shop/boxes/HangarBuyingBox.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/tools/MiscTools.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/layout/HorizontalLayout.h"

REGISTER_COMPONENT(HangarBuyingBox);

void HangarBuyingBox::Describe(Fields& field)
{
    field("btnBuy", btnBuy);
    field("lblPrice", priceWidgets.label);
    field("sprSilver", priceWidgets.silver);
    field("sprGold", priceWidgets.gold);
    field("sprVip", sprVip);
}

void HangarBuyingBox::SetPrice(const std::optional<::Price>& value)
{
    price = value;
    priceWidgets.Show(price);
}

void HangarBuyingBox::SetIsProductVip(bool value)
{
    isProductVip = value;
    // The flag is kept even when content has no VIP mark; the box then only logs a warning.
    if (sprVip)
        sprVip->SetActive(value);
    else
        Logger::Warning("sprVip was not set in BuyingBox.", this);
}

void HangarBuyingBox::SetButtonActivated(bool activated)
{
    if (btnBuy)
        btnBuy->SetActivated(activated);
}

void HangarBuyingBox::PriceWidgets::Show(const std::optional<::Price>& shown) const
{
    // An absent price turns both icons off, and a present one leaves on only that of its currency.
    // This comes before the label check, so the icons are right in a box without a label.
    MiscTools::SetObjectsActivity(shown && shown->currency == PriceCurrency::Silver, silver);
    MiscTools::SetObjectsActivity(shown && shown->currency == PriceCurrency::Gold, gold);
    if (!label)
        return;
    label->Object().SetActive(shown.has_value());
    if (!shown)
        return;

    label->SetText(shown->LocalizedValue());
    ProfileInfo::SetMoneySpecificColorIfCan(label, shown);
    // Aligned after the text is set, because the new amount can change the label's width. A label
    // whose parent has no HorizontalLayout stays where it is.
    if (const Ref<HorizontalLayout> row = label->Object().Parent()->Get<HorizontalLayout>())
        row->Align();
}

// Reads the same three widgets under other field names, so that a sale box can describe two price
// rows in one set of fields.
void HangarBuyingBox::PriceWidgets::DescribeAsOld(Fields& field)
{
    field("lblOldPrice", label);
    field("sprOldSilver", silver);
    field("sprOldGold", gold);
}
