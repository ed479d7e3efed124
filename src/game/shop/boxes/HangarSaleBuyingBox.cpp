#include "game/shop/boxes/HangarSaleBuyingBox.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(HangarSaleBuyingBox);

void HangarSaleBuyingBox::Describe(Fields& field)
{
    HangarBuyingBox::Describe(field);
    oldPriceWidgets.DescribeAsOld(field);
}

void HangarSaleBuyingBox::SetPrice(const std::optional<::Price>& listPrice)
{
    SetOldPrice(listPrice);
    HangarBuyingBox::SetPrice(listPrice);
}
