#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"
#include "backend/game_server/areas/Networks.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "engine/device/Config.h"

#include <fmt/format.h>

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

/// What a network's page gives the game inside the network's site: the user, and values that the page signed with the
/// key that it shares with the server. The signature is the hex SHA-512 of the key and the other values, in order.
struct WebGroup {
    std::string_view platform;
    std::string_view uidField;
    std::vector<std::string_view> signedFields;
};

const WebGroup WEB_GROUPS[] = {
    {"vkontakte", "vkontakte", {"vkontakte", "api_id"}},
    {"odnoklassniki", "odnoklassniki", {"odnoklassniki", "session_key"}},
    {"mail", "mailru", {"mailru", "params"}},
};

/// The key of the pages' signatures, which the local pages of the networks share with this server.
constexpr const char* DEFAULT_PAGE_KEY = "lumbrook-page-local";

std::string PageSignature(const std::vector<std::string>& values)
{
    std::string signed_ = Config::GetText("page.key", DEFAULT_PAGE_KEY);
    for (const std::string& value : values)
        signed_ += value;
    return Digest::Hex(Digest::Sha512(signed_));
}

const Value& GameDataOption(const Call& call, std::string_view name)
{
    return call.document["options"]["GameData"][name];
}

/// Each action is recorded once for a player, and its record pays the bonus, when it is on.
void RecordActivity(Call& call)
{
    const std::string action = call.Text("action");
    if (std::ranges::find(ACTIONS, action) == std::end(ACTIONS))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such action");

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

/// Links one platform's user to the session's profile. A user linked to another profile stays with it. A profile's
/// first link of all activates it and pays the reward.
void Link(Call& call, std::string_view platform, const std::string& uid)
{
    call.db.Run("INSERT OR IGNORE INTO social_links VALUES (?, ?, ?)", std::string(platform), uid, call.PlayerId());
    const auto owner =
        call.db.Row("SELECT player FROM social_links WHERE platform = ? AND uid = ?", std::string(platform), uid);
    if (!owner || owner->Int(0) != call.PlayerId())
        return;

    Profile& player = call.Player();
    if (player.Get("IsSocialActivated").BoolOr(false))
        return;
    player.Set("IsSocialActivated", true);
    if (const Value& reward = GameDataOption(call, "socialActivationReward"); reward.Has("currency"))
        player.Earn(Money::Read(reward));
}

/// A request from a network's page is signed; one whose signature does not hold is refused and links nothing. A
/// request from a device names its network's user without proof.
void LinkSocialUser(Call& call)
{
    if (const std::string* signature = call.form.Find("signature")) {
        for (const WebGroup& group : WEB_GROUPS) {
            const std::string* uid = call.form.Find(group.uidField);
            if (!uid || uid->empty())
                continue;
            std::vector<std::string> values;
            values.reserve(group.signedFields.size());
            for (const std::string_view field : group.signedFields)
                values.push_back(call.TextOr(field, ""));
            if (!Digest::SameSecret(*signature, PageSignature(values)))
                throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "the page's signature does not hold");
            return Link(call, group.platform, *uid);
        }
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no network of the page");
    }
    for (const auto& [field, platform] : MOBILE_FIELDS)
        if (const std::string* uid = call.form.Find(field); uid && !uid->empty())
            Link(call, platform, *uid);
}

/// The picture of an upload form: Base64 of a JPEG.
std::string ImageOf(const Call& call)
{
    const std::optional<std::string> image = Base64::Decode(call.Text("image"));
    if (!image || !IsJpeg(*image))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no JPEG");
    return *image;
}

/// The ticket of an address on a network stand-in's upload host, which is under this server's origin.
std::string TicketOf(const Call& call, std::string_view hostPath)
{
    const std::string& url = call.Text("uploadUrl");
    const std::string prefix = fmt::format("{}{}?ticket=", call.origin, hostPath);
    if (!url.starts_with(prefix) || url.size() == prefix.size())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "not the network's upload host");
    return url.substr(prefix.size());
}

/// The client's wall picture goes to the network's upload host, whose answer it gets.
template <auto upload>
void UploadToWall(Call& call, std::string_view hostPath)
{
    const std::string ticket = TicketOf(call, hostPath);
    const std::optional<Value> answer = upload(call, ticket, ImageOf(call));
    if (!answer)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "the upload host refused");
    for (const auto& [key, value] : answer->Entries())
        call.answer.Set(key, value);
}

/// The picture is kept, and shown on this server's own pages.
void UploadScreenshot(Call& call)
{
    const int64_t id = call.db.Insert("INSERT INTO screenshots (player, image, created) VALUES (?, ?, ?)",
                                      call.PlayerId(), ImageOf(call), call.now);
    call.answer.Set("url", fmt::format("{}/screenshots/{}.jpg", call.origin, id));
}

Page Screenshot(Call& call)
{
    const std::string name = call.path.substr(std::string_view("/screenshots/").size());
    const std::optional<int64_t> id =
        name.ends_with(".jpg") ? Text::ParseLong(name.substr(0, name.size() - 4)) : std::nullopt;
    const auto row = id ? call.db.Row("SELECT image FROM screenshots WHERE id = ?", *id) : std::nullopt;
    if (!row)
        return {"There is no such picture.\n", "text/plain; charset=utf-8", 404};
    return {row->Text(0), "image/jpeg"};
}

/// Once a server day.
void FuelForInvite(Call& call)
{
    Profile& player = call.Player();
    if (!player.Get("IsFuelForInviteAvailable").BoolOr(true))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "fuel for invites is given once a day");
    player.AddFuel(GameDataOption(call, "fuelForInvite").DoubleOr(0));
    player.Set("IsFuelForInviteAvailable", false);
    player.EditNotes().Set("fuelForInviteDay", player.Get("NextDayServerTime").LongOr(0));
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
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS screenshots (id INTEGER PRIMARY KEY, player INTEGER, image BLOB, created INTEGER);
    )");
    routes.BeforeEach(LinkSocialUser);
    routes.BeforeEach(OfferFuelForInvite);
    routes.Post("/player/socialActivity", RecordActivity);
    routes.Post("/shop/fuelForInvite", FuelForInvite);
    routes.Post("/upload/vk/wall", [](Call& call) { UploadToWall<VkNetwork::Upload>(call, "/vk/upload/wall"); });
    routes.Post("/upload/ok/wall", [](Call& call) { UploadToWall<OkNetwork::Upload>(call, "/ok/upload/photos"); });
    routes.Post("/upload/screenshot", UploadScreenshot);
    routes.Get("/screenshots/*", Screenshot);
});

} // namespace
} // namespace backend
