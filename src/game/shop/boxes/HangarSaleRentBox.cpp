#include "game/shop/boxes/HangarSaleRentBox.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(HangarSaleRentBox);

void HangarSaleRentBox::Describe(Fields& field)
{
    HangarRentBox::Describe(field);
    oldPriceWidgets.DescribeAsOld(field);
}

void HangarSaleRentBox::SetPrice(const std::optional<::Price>& listPrice)
{
    SetOldPrice(listPrice);
    HangarRentBox::SetPrice(listPrice);
}
