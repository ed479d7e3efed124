#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"

#include <algorithm>

namespace backend {
namespace {

using namespace engine;

constexpr std::string_view ACTIONS[] = {"bookmarked", "joined", "shared", "invited", "activated"};

/// The form fields by which a client on a device names its network's user, and the platform word that the server
/// keeps for each. They carry no proof, so a uid is only ever linked to the session's own profile.
constexpr std::pair<std::string_view, std::string_view> MOBILE_FIELDS[] = {
    {"vkontakte", "vkontakte"},
    {"odnoklassniki", "odnoklassniki"},
};

const Value& GameDataOption(const Call& call, std::string_view name)
{
    return call.document["options"]["GameData"][name];
}

/// Each action is recorded once for a player, and its record pays the bonus, when it is on.
void RecordActivity(Call& call)
{
    const std::string action = call.Text("action");
    if (std::ranges::find(ACTIONS, action) == std::end(ACTIONS))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS);

    Profile& player = call.Player();
    ValueList done = player.Get("SocialActivity").Items();
    if (std::ranges::find(done, Value(action)) != done.end())
        return;
    done.emplace_back(action);
    player.Set("SocialActivity", done);

    const Value& bonus = GameDataOption(call, "bonusForSocialActivity");
    if (bonus["enabled"].BoolOr(false) && bonus["price"].Has("currency"))
        player.Earn(Money::Read(bonus["price"]));
}

/// Links the network's user that the request names to its session's profile. A user linked to another profile stays
/// with it. A profile's first link of all activates it and pays the reward.
void LinkSocialUser(Call& call)
{
    for (const auto& [field, platform] : MOBILE_FIELDS) {
        const std::string* uid = call.form.Find(field);
        if (!uid || uid->empty())
            continue;
        call.db.Run("INSERT OR IGNORE INTO social_links VALUES (?, ?, ?)", std::string(platform), *uid,
                    call.PlayerId());
        const auto owner =
            call.db.Row("SELECT player FROM social_links WHERE platform = ? AND uid = ?", std::string(platform), *uid);
        if (!owner || owner->Int(0) != call.PlayerId())
            continue;

        Profile& player = call.Player();
        if (player.Get("IsSocialActivated").BoolOr(false))
            continue;
        player.Set("IsSocialActivated", true);
        if (const Value& reward = GameDataOption(call, "socialActivationReward"); reward.Has("currency"))
            player.Earn(Money::Read(reward));
    }
}

/// Once a server day.
void FuelForInvite(Call& call)
{
    Profile& player = call.Player();
    if (!player.Get("IsFuelForInviteAvailable").BoolOr(true))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS);
    player.AddFuel(GameDataOption(call, "fuelForInvite").DoubleOr(0));
    player.Set("IsFuelForInviteAvailable", false);
    player.Notes().Set("fuelForInviteDay", player.Get("NextDayServerTime").LongOr(0));
}

/// A new server day offers the fuel for an invitation again.
void OfferFuelForInvite(Call& call)
{
    Profile& player = call.Player();
    const Value& day = player.Notes()["fuelForInviteDay"];
    if (!player.Get("IsFuelForInviteAvailable").BoolOr(true) &&
        day.LongOr(0) < player.Get("NextDayServerTime").LongOr(0))
        player.Set("IsFuelForInviteAvailable", true);
}

const Area SOCIAL("social", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS social_links (platform TEXT NOT NULL, uid TEXT NOT NULL, player INTEGER NOT NULL,
                                                 PRIMARY KEY (platform, uid));
    )");
    routes.BeforeEach(LinkSocialUser);
    routes.BeforeEach(OfferFuelForInvite);
    routes.Post("/player/socialActivity", RecordActivity);
    routes.Post("/shop/fuelForInvite", FuelForInvite);
});

} // namespace
} // namespace backend
