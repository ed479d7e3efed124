/*
 * Builds a promo from a row of values, where a field that isn't text becomes an empty string
 * instead of failing the row.
 */
#include "game/services/offers/GamePromo.h"

namespace {

std::string TextOf(const engine::Value& text)
{
    return text.IsText() ? text.ToString() : "";
}

} // namespace

GamePromo GamePromo::fromDictionary(const engine::Value& row)
{
    GamePromo promo;
    // An id that names no known game gives Game::Undefined, and the row is still returned.
    promo.id = ParseEnum<Game>(TextOf(row["id"])).value_or(Game::Undefined);
    promo.name = TextOf(row["displayName"]);
    promo.wsaPdpId = TextOf(row["wsaPdpId"]);
    promo.wsaPhoneAppId = TextOf(row["wsaPhoneAppId"]);
    promo.wsaAppId = TextOf(row["wsaAppId"]);
    promo.iosId = TextOf(row["iosId"]);
    promo.iosScheme = TextOf(row["iosScheme"]);
    promo.macId = TextOf(row["macId"]);
    for (const auto& [network, address] : row["webUrls"].Entries()) {
        // An address under an unknown network name is left out.
        if (const auto platform = ParseEnum<SocialPlatform>(network))
            promo.webUrls.Set(*platform, TextOf(address));
    }
    return promo;
}
