/*
 * Pays a player the configured price for rating the game, once: the first call sets a flag in the
 * profile, even where no award is configured, and later calls stop at it.
 */
#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"

namespace backend {
namespace {

void RateGame(Call& call)
{
    Profile& player = call.Player();
    if (player.Get("IsGameRated").BoolOr(false))
        return;

    player.Set("IsGameRated", true);
    if (const engine::Value& award = call.document["options"]["GameData"]["rateGame"]["price"]; award.Has("currency"))
        player.Earn(Money::Read(award));
}

const Area RATING("rating", [](Routes& routes) {
    routes.Post("/player/rateGame", RateGame);
    routes.Post("/player/rateGameCancel", [](Call& call) { call.Player(); });
});

} // namespace
} // namespace backend
