#include "game/startup/options/offers/ShopGroup.h"

void ShopGroup::Read(const JsonPrefs& section)
{
    ShopJsonPrefs = section;
}
