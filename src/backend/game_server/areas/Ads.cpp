// What the player earns by watching a video, and the tokens of the video-ad service. A reward is paid only against a
// view that the server heard of from the ad's own side: a playback that the video-ad service saw to its end, or a view
// that the ad network vouched for with a callback signed with its key. Each view pays once.

#include "backend/game_server/Deliveries.h"
#include "backend/game_server/GameServer.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"
#include "backend/video_ads/VideoAds.h"
#include "engine/base/Digest.h"
#include "engine/device/Config.h"
#include "engine/web/wire/AdViews.h"

#include <fmt/format.h>

#include <algorithm>

namespace backend {
namespace {

using namespace engine;

constexpr int64_t TOKEN_SECONDS = DAY;
constexpr int TOKEN_BYTES = 24;
constexpr int IDFA_BYTES = 16;
constexpr std::string_view DELIVERY = ads::screen::DELIVERY;
constexpr std::string_view AFTER_BATTLE = ads::screen::AFTER_BATTLE;
constexpr std::string_view DAILY_BATTLE_BONUS = ads::screen::DAILY_BATTLE_BONUS;
/// The network's view ids are uuids; a longer one is no view of it.
constexpr size_t MAX_VIEW_BYTES = 64;
/// Read by the bonuses' area, which pays the advert amount of the next daily battle bonus once.
constexpr const char* DAILY_BONUS_ADVERT_NOTE = "dailyBattleBonusAdvert";

/// Shaped like a device's advertising id, and the same for the player ever after.
std::string IdfaOf(Profile& player)
{
    if (const Value& kept = player.Notes()["adsIdfa"]; kept.IsText())
        return kept.AsText();
    const std::string hex = Digest::Hex(Digest::RandomBytes(IDFA_BYTES));
    const std::string idfa = fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4),
                                         hex.substr(16, 4), hex.substr(20));
    player.EditNotes().Set("adsIdfa", idfa);
    return idfa;
}

void GiveToken(Call& call)
{
    const std::string token = Digest::Hex(Digest::RandomBytes(TOKEN_BYTES));
    call.db.Run("DELETE FROM ads_tokens WHERE expires <= ?", call.now);
    // The video-ad service only compares it, so the database keeps its digest.
    call.db.Run("INSERT INTO ads_tokens (token, player, expires) VALUES (?, ?, ?)", Digest::Sha512(token),
                call.PlayerId(), call.now + TOKEN_SECONDS);
    call.answer.Set("adsParameters", ValueDictionary{{"idfa", IdfaOf(call.Player())},
                                                     {"clientIp", call.callerAddress},
                                                     {"token", ValueDictionary{{"accessToken", token},
                                                                               {"tokenType", "Bearer"},
                                                                               {"createdAt", call.now},
                                                                               {"expiresIn", TOKEN_SECONDS}}}});
}

/// The awaited module of the current unit arrives for nothing, once it is close enough to its time.
void DeliverForVideo(Call& call)
{
    Profile& player = call.Player();
    const Value& ads = player.Get("Ads")["deliveryScreen"];
    Require(ads["show"].BoolOr(true), "the delivery screen shows no advert");
    const int64_t unitId = player.Get("CurrentTank").LongOr(0);
    Require(player.OwnsUnit(unitId) && AwaitsModule(player.Unit(unitId)),
            fmt::format("owns no unit {} that awaits a module", unitId));
    const double seconds = player.Unit(unitId)["moduleReadyTime"].DoubleOr(0) - static_cast<double>(player.GameTime());
    const double mostSeconds = ads["timeToShow"].DoubleOr(0);
    Require(seconds <= mostSeconds,
            fmt::format("unit {}'s module is {:.0f} s away, {:.0f} at most", unitId, seconds, mostSeconds));
    ReceiveModule(player.EditUnit(unitId));
}

/// The award, silver and experience of the last battle that ended with a final report, once more and once only.
void DoubleForVideo(Call& call)
{
    Profile& player = call.Player();
    Require(player.Get("Ads")["afterBattleScreen"]["show"].BoolOr(false), "the screen after a battle shows no advert");
    const auto last = call.db.Row("SELECT id, stats, result FROM battles WHERE player = ? AND "
                                  "json_extract(result, '$.isProperBattleEnd') IS NOT NULL ORDER BY id DESC LIMIT 1",
                                  call.PlayerId());
    const SqlRow& battle = Require(last, "no battle has ended with a final report");
    Require(player.Notes()["adsDoubledBattle"].LongOr(0) != battle.Int(0),
            fmt::format("battle {} is doubled already", battle.Int(0)));
    player.EditNotes().Set("adsDoubledBattle", battle.Int(0));

    const Value stats = battle.Json(1);
    const Value result = battle.Json(2);
    Require(!stats["isRefused"].BoolOr(false),
            fmt::format("player {} asks to double a refused battle", call.PlayerId()));
    const bool isVip = stats["isBattleAsVip"].BoolOr(false);
    if (const Value& award = result["award"]; !award.IsNull())
        player.Earn(Money::Read(award));
    player.Earn(Money::Silver(stats[isVip ? "silverVIP" : "silverBase"].LongOr(0)));
    player.AddExperience(stats[isVip ? "experienceVIP" : "experienceBase"].LongOr(0));
    // The results screen and the panel show the balances.
    for (const char* member : {"Gold", "Silver", "Experience"})
        player.Edit(member);
}

/// One of the screens on which a finished advert pays. The wheel's view is counted apart.
void RequireRewardedScreen(const std::string& screen)
{
    Require(screen == DELIVERY || screen == AFTER_BATTLE || screen == DAILY_BATTLE_BONUS,
            fmt::format("no advert pays on the screen {}", screen));
}

/// Uses up the player's oldest unspent view for the screen: of the network, or a playback of the video-ad service whose
/// start named it. A refusal later on gives the view back.
void SpendView(Call& call, const std::string& screen)
{
    const auto view = call.db.Row("SELECT view FROM ad_views WHERE player = ? AND spent = 0 AND screen = ? "
                                  "ORDER BY completed, rowid LIMIT 1",
                                  call.PlayerId(), screen);
    Require(view.has_value(),
            fmt::format("player {} has no completed advert left for the {} screen", call.PlayerId(), screen));
    call.db.Run("UPDATE ad_views SET spent = 1 WHERE view = ?", view->Text(0));
}

void WatchingFinished(Call& call)
{
    const std::string& screen = call.Text("screen");
    RequireRewardedScreen(screen);
    SpendView(call, screen);
    if (screen == DELIVERY)
        DeliverForVideo(call);
    else if (screen == AFTER_BATTLE)
        DoubleForVideo(call);
    else
        call.Player().EditNotes().Set(DAILY_BONUS_ADVERT_NOTE, true);
}

/// The ad network's word, server to server, that the player watched a rewarded view on the screen through. Unsigned
/// by the game: the network's signature is its proof. A view already told of is taken as told.
void NetworkRewarded(Call& call)
{
    const std::string& player = call.Text(ads::view::PLAYER);
    const std::string& screen = call.Text(ads::view::SCREEN);
    const std::string& view = call.Text(ads::view::ID);
    const std::string expected =
        ads::view::Signature(Config::GetText("ads.key", DEFAULT_ADS_KEY), player, screen, view);
    Require(Digest::SameSecret(call.Text(ads::view::SIGNATURE), expected),
            fmt::format("the view {} for player {} is not signed with the network's key", view, player));
    Require(!view.empty() && view.size() <= MAX_VIEW_BYTES,
            fmt::format("a view id of {} bytes, 1 to {}", view.size(), MAX_VIEW_BYTES));
    Require(std::ranges::find(ads::REWARDED_SCREENS, screen) != ads::REWARDED_SCREENS.end(),
            fmt::format("the view {} names no rewarded screen", view));
    Require(call.db.Row("SELECT 1 FROM players WHERE id = ?", call.Int(ads::view::PLAYER)).has_value(),
            fmt::format("the view {} names no player that is known", view));
    call.db.Run("INSERT OR IGNORE INTO ad_views (view, player, screen, completed) VALUES (?, ?, ?, ?)",
                "network:" + view, call.Int(ads::view::PLAYER), screen, call.now);
}

/// A closed video undoes nothing: a full view is reported as finished, and then as closed. The daily bonus's page
/// reports only one of the two, so there a closed advert forgets one that was finished.
void WatchingCanceled(Call& call)
{
    const std::string& screen = call.Text("screen");
    RequireRewardedScreen(screen);
    if (screen == DAILY_BATTLE_BONUS)
        call.Player().EditNotes().Set(DAILY_BONUS_ADVERT_NOTE, false);
}

const Area ADS("ads", [](Routes& routes) {
    routes.Tables(
        "CREATE TABLE IF NOT EXISTS ads_tokens (token TEXT PRIMARY KEY, player INTEGER NOT NULL, expires INTEGER)");
    routes.Tables(VideoAds::TABLES);
    routes.Migration(TableVersion::AdViews, R"(
        CREATE TABLE IF NOT EXISTS ad_views (
            view TEXT PRIMARY KEY, player INTEGER NOT NULL, screen TEXT, completed INTEGER NOT NULL,
            spent INTEGER NOT NULL DEFAULT 0);
    )");
    // The screen that each playback's start named. Tokens (48 hex digits) and receipts (32) that an older server kept
    // in the clear become digests, as new ones are kept; a receipt's reports follow it.
    routes.Migration(TableVersion::VideoSlots, R"(
        CREATE TABLE IF NOT EXISTS video_slots (
            receipt TEXT PRIMARY KEY REFERENCES video_receipts, screen TEXT NOT NULL) WITHOUT ROWID;
        PRAGMA defer_foreign_keys = ON;
        UPDATE ads_tokens SET token = sha512(token) WHERE length(token) = 48;
        UPDATE video_reports SET receipt = sha512(receipt) WHERE length(receipt) = 32;
        UPDATE video_receipts SET receipt = sha512(receipt) WHERE length(receipt) = 32;
    )");
    routes.Post("/ads/token/playerWon", GiveToken);
    routes.Post("/ads/watching/finished", WatchingFinished);
    routes.Post("/ads/watching/canceled", WatchingCanceled);
    routes.PostUnsigned(ads::view::PATH, NetworkRewarded);
});

} // namespace
} // namespace backend
