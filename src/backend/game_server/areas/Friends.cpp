/*
 * Answers a player's friends list, best score first, and changes the friendships behind it. A
 * friendship or an open request is one row from the asker to the asked, so the list reads the
 * table from both ends. Adding, accepting, declining and removing each change the rows first and
 * then build the list again, so their answer already shows the change.
 */
#include "backend/game_server/Community.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/value/Json.h"
#include "engine/web/wire/SocialAnswers.h"

#include <algorithm>

namespace backend {
namespace {

using namespace engine;

// Both numbers are stored in the table and sent unchanged in each entry, so another number would
// alter the meaning of rows already kept.
constexpr int PENDING = 0;
constexpr int ACCEPTED = 1;

Value Entry(Community::PlayerObjects& players, int64_t playerId, int64_t status)
{
    Value entry = players.Of(playerId);
    entry.Set(social::friends::STATUS, status);
    return entry;
}

/// The players linked to the network's users that the request lists as the caller's friends there, each with the
/// user's uid under the platform's name. A malformed list names nobody.
void AddSocialFriends(Call& call, Community::PlayerObjects& players, ValueList& list, std::vector<int64_t>& listed)
{
    const std::string* social = call.form.Find(social::request::SOCIAL);
    const std::string* friends = call.form.Find(social::request::FRIENDS);
    if (!social || !friends)
        return;
    std::string platform = *social;
    // The lower-case name serves both to look up the link and as the entry's key for the uid.
    std::ranges::transform(platform, platform.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::optional<Value> uids = Json::Parse(*friends);
    if (!uids || !uids->IsList())
        return;
    for (const Value& uid : uids->Items()) {
        // A uid sent as a number is written back as its digits, so 123 and "123" find the same
        // link.
        const std::string text = uid.IsText() ? uid.TextOr("") : Json::Write(uid);
        const auto row = call.db.Row("SELECT player FROM social_links WHERE platform = ? AND uid = ?", platform, text);
        // A player already listed keeps that entry, so a pending request isn't shown as accepted
        // here, and a repeated uid adds nothing.
        if (!row || std::ranges::find(listed, row->Int(0)) != listed.end())
            continue;
        listed.push_back(row->Int(0));
        Value entry = Entry(players, row->Int(0), ACCEPTED);
        entry.Set(platform, text);
        list.push_back(entry);
    }
}

/// The caller, his friends, and those who have asked him or whom he has asked, best score first, ties by id.
void ListFriends(Call& call)
{
    // The caller as his profile stands in this request, which the boards keep only after it.
    KeepRankedRow(call, call.Player());
    Community::PlayerObjects players(call);
    ValueList list{Entry(players, call.PlayerId(), ACCEPTED)};
    std::vector<int64_t> listed{call.PlayerId()};
    for (const SqlRow& row : call.db.Rows("SELECT asked, status FROM friendships WHERE asker = ?1 UNION "
                                          "SELECT asker, status FROM friendships WHERE asked = ?1",
                                          call.PlayerId())) {
        listed.push_back(row.Int(0));
        list.push_back(Entry(players, row.Int(0), row.Int(1)));
    }
    AddSocialFriends(call, players, list, listed);
    // The leaderboard's friends page numbers its rows by their order.
    std::ranges::stable_sort(list, [](const Value& one, const Value& other) {
        // The negated score puts the highest first: scores 50, 70, 70 with ids 4, 9, 2 come out as
        // ids 2, 9, 4.
        const auto key = [](const Value& entry) {
            return std::pair(-entry[social::player::SCORE].LongOr(0), entry[social::player::ID].LongOr(0));
        };
        return key(one) < key(other);
    });
    call.answer.Set(social::friends::LIST, list);
}

// Refuses the caller's own id as well as an unknown one, so no row joins a player to himself.
int64_t OtherPlayer(Call& call)
{
    const int64_t id = call.Int(social::request::PLAYER_ID);
    if (id == call.PlayerId() || !call.db.Row("SELECT 1 FROM players WHERE id = ?", id))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no other player of that id");
    return id;
}

/// False if the other player has not asked.
bool Accept(Call& call)
{
    // Matches only rows where the other player is the asker, so nobody can accept his own request.
    return call.db.Run("UPDATE friendships SET status = ? WHERE asker = ? AND asked = ?", ACCEPTED, OtherPlayer(call),
                       call.PlayerId()) > 0;
}

void AddFriend(Call& call)
{
    // If the other has asked already, adding him accepts that request instead of storing a second
    // row the other way round. Asking twice leaves the first row and its status as they are.
    if (!Accept(call))
        call.db.Run("INSERT OR IGNORE INTO friendships VALUES (?, ?, ?)", call.PlayerId(), OtherPlayer(call), PENDING);
    ListFriends(call);
}

void AcceptFriend(Call& call)
{
    if (!Accept(call))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no request of that player");
    ListFriends(call);
}

void DeclineFriend(Call& call)
{
    // An accepted friendship is left alone, and with nothing to decline the list is still
    // answered.
    call.db.Run("DELETE FROM friendships WHERE asker = ? AND asked = ? AND status = ?", OtherPlayer(call),
                call.PlayerId(), PENDING);
    ListFriends(call);
}

void RemoveFriend(Call& call)
{
    // Works from either side and for either status, so it also withdraws a request that the caller
    // made.
    call.db.Run("DELETE FROM friendships WHERE (asker = ?1 AND asked = ?2) OR (asker = ?2 AND asked = ?1)",
                call.PlayerId(), OtherPlayer(call));
    ListFriends(call);
}

const Area FRIENDS("friends", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS friendships (
            asker INTEGER NOT NULL REFERENCES players, asked INTEGER NOT NULL REFERENCES players,
            status INTEGER NOT NULL, PRIMARY KEY (asker, asked));
    )");
    routes.Post("/statistics/friends", ListFriends);
    routes.Post("/player/addFriend", AddFriend);
    routes.Post("/player/acceptFriend", AcceptFriend);
    routes.Post("/player/declineFriend", DeclineFriend);
    routes.Post("/player/removeFriend", RemoveFriend);
});

} // namespace
} // namespace backend
