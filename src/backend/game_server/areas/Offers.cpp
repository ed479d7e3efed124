// The studio's other games, offered for a reward: a click first, then the install, which is paid once.

#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"

namespace backend {
namespace {

using namespace engine;

constexpr std::string_view CLICK_ROUTE = "/corvane/offers/click/";
constexpr std::string_view INSTALL_ROUTE = "/corvane/offers/install/";

/// The offer of the options that the rest of the path names; an unknown one refuses the request.
const Value& OfferOf(const Call& call, std::string_view route)
{
    const std::string id = call.path.substr(route.size());
    const Value& offer = call.document["options"]["CorvaneOffer"]["games"][id];
    if (id.empty() || !offer.IsDictionary())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such offer");
    return offer;
}

Value& OffersOf(Profile& player)
{
    Value& offers = player.Edit("CorvaneOffers");
    if (!offers.IsDictionary())
        offers = Value::NewDictionary();
    return offers;
}

void Click(Call& call)
{
    OfferOf(call, CLICK_ROUTE);
    const std::string id = call.path.substr(CLICK_ROUTE.size());
    Profile& player = call.Player();
    if (player.Get("CorvaneOffers")[id]["status"] != "Installed")
        OffersOf(player).Set(id, ValueDictionary{{"status", "Clicked"}});
}

/// Pays only after a click, and only once.
void Install(Call& call)
{
    const Value& offer = OfferOf(call, INSTALL_ROUTE);
    const std::string id = call.path.substr(INSTALL_ROUTE.size());
    Profile& player = call.Player();
    if (player.Get("CorvaneOffers")[id]["status"] != "Clicked")
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "the offer was not clicked");
    OffersOf(player).Set(id, ValueDictionary{{"status", "Installed"}});
    player.Earn(Money::Read(offer["price"]));
}

const Area OFFERS("offers", [](Routes& routes) {
    routes.Post(std::string(CLICK_ROUTE) + "*", Click);
    routes.Post(std::string(INSTALL_ROUTE) + "*", Install);
});

} // namespace
} // namespace backend
