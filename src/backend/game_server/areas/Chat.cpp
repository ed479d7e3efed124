#include "backend/game_server/Community.h"
#include "backend/game_server/KeptLines.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"
#include "backend/game_server/WrittenText.h"
#include "engine/base/Logger.h"
#include "engine/web/wire/SocialAnswers.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace backend {
namespace {

using namespace engine;

constexpr int MAX_MESSAGE_LETTERS = 123;
constexpr size_t MAX_MESSAGE_BYTES = 148;
constexpr int MESSAGES_PER_ANSWER = 100;
constexpr const char* CLAN_ROOM = "clan";
constexpr const char* FRIEND_ROOM = "friend";
constexpr int ACCEPTED = 1;
/// Faster than anyone types, and slow enough that a room's 100 lines last.
constexpr int LINES_PER_PAUSE = 5;
constexpr int64_t LINES_PAUSE_SECONDS = 10;
/// A room shows its last 100 lines; the server keeps a few pages more of each common and clan room, and nothing older.
constexpr int KEPT_LINES = 1000;

const Value& ChatOption(const Call& call, std::string_view name)
{
    return call.document["options"]["Chat"][name];
}

/// The common rooms, by wire name; every player is in each.
const Value& CommonRooms(const Call& call)
{
    return call.document["server"]["chat"];
}

std::optional<int64_t> OptionalInt(const Call& call, std::string_view field)
{
    const std::string* text = call.form.Find(field);
    if (!text)
        return std::nullopt;
    return call.Int(field);
}

void CheckText(const std::string& text)
{
    if (std::string flaw = WrittenText::Flaw(text, {MAX_MESSAGE_LETTERS, MAX_MESSAGE_BYTES}); !flaw.empty())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, std::move(flaw));
}

/// A player who writes faster than anyone reads is held back as a ban would hold him, his line dropped and the answer
/// telling him until when, so that no one can push everyone else's words out of a room. 0 while he may write.
int64_t HeldBackUntil(Call& call, std::string_view room, int64_t clan)
{
    // Nearly every writer has fewer recent lines than that, which his lines' index counts without putting them in
    // order.
    if (call.db.Count("SELECT COUNT(*) FROM chat_messages WHERE sender = ? AND room = ? AND clan = ? AND created > ?",
                      call.PlayerId(), room, clan, call.now - LINES_PAUSE_SECONDS) < LINES_PER_PAUSE)
        return 0;
    const SqlRow row = call.db.Totals("SELECT COUNT(*), MIN(created) FROM (SELECT created FROM chat_messages "
                                      "WHERE room = ? AND clan = ? AND sender = ? AND created > ? ORDER BY id DESC "
                                      "LIMIT ?)",
                                      room, clan, call.PlayerId(), call.now - LINES_PAUSE_SECONDS, LINES_PER_PAUSE);
    if (row.Int(0) < LINES_PER_PAUSE)
        return 0;
    Logger::Info(
        fmt::format("[Server] {} dropped: {} lines within {} s", call.path, LINES_PER_PAUSE, LINES_PAUSE_SECONDS));
    return row.Int(1) + LINES_PAUSE_SECONDS;
}

void CheckLevel(Call& call)
{
    if (call.Player().Level() < ChatOption(call, "minAccessLevel").IntOr(0))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "below the chat's level");
}

/// The end of the player's ban, or 0.
int64_t BanEnd(Call& call)
{
    const auto row =
        call.db.Row("SELECT until FROM chat_bans WHERE player = ? AND until > ?", call.PlayerId(), call.now);
    return row ? row->Int(0) : 0;
}

/// The sender's player object with the message's own keys, as `shown_players` shows him.
Value RoomMessage(Community::PlayerObjects& senders, const RoomLine& line)
{
    Value message = senders.Of(line.sender);
    message.Set(social::message::ID, line.id);
    message.Set(social::message::TEXT, line.text);
    message.Set(social::message::CREATE_TIME, line.created);
    message.Set(social::message::IS_MODERATOR, line.moderator);
    return message;
}

/// The line as its room shows it. Every reader of a busy room is shown its last lines alike, and so each is made and
/// written once for as long as its author's shown columns stand.
Value ShownLine(Call& call, Community::PlayerObjects& senders, const RoomLine& line)
{
    if (!call.keptLines)
        return RoomMessage(senders, line);
    if (const Value* kept = call.keptLines->Find(call, line.id))
        return *kept;
    Value message = RoomMessage(senders, line);
    if (const std::optional<int64_t> until = senders.HoldsUntil(line.sender))
        call.keptLines->Keep(call, line.id, line.sender, *until, message, senders.FollowsClans(line.sender));
    return message;
}

std::unordered_set<int64_t> BlockedBy(Call& call)
{
    std::unordered_set<int64_t> blocked;
    for (const SqlRow& row : call.db.Rows("SELECT blocked FROM chat_blacklist WHERE player = ?", call.PlayerId()))
        blocked.insert(row.Int(0));
    return blocked;
}

/// The same from the room's kept lines; none where they don't reach far enough back. A page that no blacklist cuts
/// is shown to every reader alike, and so is kept whole, with its text.
std::optional<Value> KeptRoomMessages(Call& call, std::string_view room, int64_t clan, int64_t lastId)
{
    const std::string roomName(room);
    const KeptLines::Room* kept = call.keptLines ? call.keptLines->Lines(call.db, roomName, clan) : nullptr;
    if (!kept)
        return std::nullopt;
    const std::unordered_set<int64_t> blocked = BlockedBy(call);
    std::vector<const RoomLine*> shown;
    auto line = kept->lines.rbegin();
    for (; line != kept->lines.rend() && line->id > lastId && shown.size() < MESSAGES_PER_ANSWER; ++line) {
        if (!blocked.contains(line->sender))
            shown.push_back(&*line);
    }
    const bool reachedEnough =
        shown.size() == MESSAGES_PER_ANSWER || (line != kept->lines.rend() && line->id <= lastId) || kept->isWhole;
    if (!reachedEnough)
        return std::nullopt;
    const bool isWholePage = blocked.empty() && !shown.empty();
    if (isWholePage) {
        if (const Value* page =
                call.keptLines->FindPage(call, roomName, clan, shown.back()->id, shown.front()->id, shown.size()))
            return *page;
    }
    ValueList messages;
    std::vector<int64_t> ids;
    Community::PlayerObjects senders(call);
    for (auto oldest = shown.rbegin(); oldest != shown.rend(); ++oldest) {
        messages.push_back(ShownLine(call, senders, **oldest));
        ids.push_back((*oldest)->id);
    }
    Value page = std::move(messages);
    if (isWholePage)
        call.keptLines->KeepPage(call, roomName, clan, ids, page);
    return page;
}

/// Oldest first, the newest 100 above `lastId`, without the authors that the caller has blacklisted.
Value RoomMessages(Call& call, std::string_view room, int64_t clan, int64_t lastId)
{
    if (std::optional<Value> kept = KeptRoomMessages(call, room, clan, lastId))
        return std::move(*kept);
    ValueList messages;
    Community::PlayerObjects senders(call);
    for (const SqlRow& row : call.db.Rows(
             "SELECT id, sender, text, created, moderator FROM chat_messages "
             "WHERE room = ? AND clan = ? AND id > ? "
             "AND sender NOT IN (SELECT blocked FROM chat_blacklist WHERE player = ?) ORDER BY id DESC LIMIT ?",
             room, clan, lastId, call.PlayerId(), MESSAGES_PER_ANSWER))
        messages.push_back(ShownLine(call, senders, {row.Int(0), row.Int(1), row.Text(2), row.Int(3), row.Int(4)}));
    std::ranges::reverse(messages);
    return messages;
}

/// Drops what has fallen below the room's last lines, which no player can page back to, and gives the ids of those
/// that stay, oldest first, for the lines kept. The room's lines are counted where they are not known, the new one
/// among them.
std::optional<std::deque<int64_t>> ForgetOldLines(Call& call, std::string_view room, int64_t clan,
                                                  std::optional<std::deque<int64_t>> ids)
{
    if (ids) {
        // Known lines go by their ids, which spares a walk of the room's index for each.
        for (; ids->size() > KEPT_LINES; ids->pop_front())
            call.db.Run("DELETE FROM chat_messages WHERE id = ? AND room = ? AND clan = ?", ids->front(), room, clan);
        return ids;
    }
    // The room's oldest lines are those up to the newest of them to go, found by the room's index; a list of their ids
    // to delete would cost a post more than the deletes themselves.
    const int64_t lines = call.db.Count("SELECT COUNT(*) FROM chat_messages WHERE room = ? AND clan = ?", room, clan);
    if (lines > KEPT_LINES)
        call.db.Run("DELETE FROM chat_messages WHERE room = ?1 AND clan = ?2 AND id <= (SELECT id FROM chat_messages "
                    "WHERE room = ?1 AND clan = ?2 ORDER BY id LIMIT 1 OFFSET ?3)",
                    room, clan, lines - KEPT_LINES - 1);
    if (!call.keptLines)
        return std::nullopt;
    std::deque<int64_t> stay;
    for (const SqlRow& row :
         call.db.Rows("SELECT id FROM chat_messages WHERE room = ? AND clan = ? ORDER BY id", room, clan))
        stay.push_back(row.Int(0));
    return stay;
}

/// A room's lines are read once; the lines kept then follow each line written and each dropped.
void Store(Call& call, std::string_view room, int64_t clan, int64_t receiver, const std::string& text)
{
    const int64_t writesBefore = call.keptLines ? call.keptLines->Writes() : 0;
    const int64_t moderator = Community::Privilege(call, call.PlayerId());
    const int64_t id =
        call.db.Insert("INSERT INTO chat_messages (room, clan, receiver, sender, text, created, moderator) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       room, clan, receiver, call.PlayerId(), text, call.now, moderator);
    if (room == FRIEND_ROOM) {
        if (call.keptLines)
            call.keptLines->Posted(std::string(room), clan, writesBefore, {id, call.PlayerId(), text, call.now, 0},
                                   std::nullopt);
        return;
    }
    std::optional<std::deque<int64_t>> known =
        call.keptLines ? call.keptLines->TakeLineIds(std::string(room), clan, writesBefore) : std::nullopt;
    if (known)
        known->push_back(id);
    std::optional<std::deque<int64_t>> stay = ForgetOldLines(call, room, clan, std::move(known));
    if (call.keptLines)
        call.keptLines->Posted(std::string(room), clan, writesBefore, {id, call.PlayerId(), text, call.now, moderator},
                               std::move(stay));
}

/// `sentTo` reads its last id from social::request::LAST_MESSAGE_ID, the other rooms from a field of their name. Only
/// the answer to a dropped message names the ban: the client tells the player of each one that it reads.
void AnswerCommonRooms(Call& call, std::string_view sentTo = {}, int64_t banEnd = 0)
{
    Value rooms = Value::NewDictionary();
    for (const auto& [wireName, room] : CommonRooms(call).Entries()) {
        const int64_t lastId =
            OptionalInt(call, wireName == sentTo ? social::request::LAST_MESSAGE_ID : wireName).value_or(0);
        rooms.Set(wireName, ValueDictionary{{social::room::NAME, room["name"].TextOr("")},
                                            {social::room::CODE, room["code"].TextOr("")},
                                            {social::room::MESSAGES, RoomMessages(call, wireName, 0, lastId)}});
    }
    call.answer.Set(social::room::BAN, banEnd);
    call.answer.Set(social::room::MESSAGES, rooms);
}

void GetMessages(Call& call)
{
    AnswerCommonRooms(call);
}

void SetMessage(Call& call)
{
    const std::string& room = call.Text(social::request::ROOM);
    if (!CommonRooms(call).Has(room) || room == CLAN_ROOM || room == FRIEND_ROOM)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such common room");
    const std::string& text = call.Text(social::request::MESSAGE);
    CheckText(text);
    CheckLevel(call);

    // A banned player's message is dropped; the answer tells him until when.
    const int64_t banEnd = std::max(BanEnd(call), HeldBackUntil(call, room, 0));
    if (banEnd == 0)
        Store(call, room, 0, 0, text);
    AnswerCommonRooms(call, room, banEnd);
}

ValueList ClanRequests(Call& call, int64_t clan)
{
    ValueList requests;
    Community::PlayerObjects applicants(call);
    for (const SqlRow& row :
         call.db.Rows("SELECT id, player, created FROM clan_requests WHERE clan = ? ORDER BY id", clan)) {
        Value request = applicants.Of(row.Int(1));
        request.Set(social::room::REQUEST_ID, row.Int(0));
        request.Set(social::room::REQUEST_TIME, row.Int(2));
        requests.push_back(request);
    }
    return requests;
}

void AnswerClanRoom(Call& call, int64_t lastId)
{
    const std::optional<int64_t> clan = Community::ClanOf(call, call.PlayerId());
    const Value& seeded = clan ? Community::SeededClan(call, *clan) : Value();
    call.answer.Set(social::room::NAME, seeded["name"].TextOr(""));
    call.answer.Set(social::room::CODE, seeded["image"].TextOr(""));
    call.answer.Set(social::room::MESSAGES, clan ? RoomMessages(call, CLAN_ROOM, *clan, lastId) : Value(ValueList{}));
    call.answer.Set(social::room::REQUESTS, clan ? ClanRequests(call, *clan) : ValueList{});
}

void GetClanMessages(Call& call)
{
    AnswerClanRoom(call, OptionalInt(call, CLAN_ROOM).value_or(0));
}

void SetClanMessage(Call& call)
{
    if (call.Text(social::request::ROOM) != CLAN_ROOM)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "not the clan's room");
    const std::string& text = call.Text(social::request::MESSAGE);
    CheckText(text);
    CheckLevel(call);
    const std::optional<int64_t> clan = Community::ClanOf(call, call.PlayerId());
    if (!clan)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "in no clan");
    if (const int64_t until = HeldBackUntil(call, CLAN_ROOM, *clan))
        call.answer.Set(social::room::BAN, until);
    else
        Store(call, CLAN_ROOM, *clan, 0, text);
    AnswerClanRoom(call, OptionalInt(call, social::request::LAST_MESSAGE_ID).value_or(0));
}

bool AreFriends(Call& call, int64_t one, int64_t other)
{
    return call.db
        .Row("SELECT 1 FROM friendships WHERE status = ?3 AND ((asker = ?1 AND asked = ?2) OR (asker = ?2 AND asked = "
             "?1))",
             one, other, ACCEPTED)
        .has_value();
}

std::vector<int64_t> AcceptedFriends(Call& call)
{
    std::vector<int64_t> friends;
    for (const SqlRow& row : call.db.Rows("SELECT asked FROM friendships WHERE asker = ?1 AND status = ?2 UNION "
                                          "SELECT asker FROM friendships WHERE asked = ?1 AND status = ?2",
                                          call.PlayerId(), ACCEPTED))
        friends.push_back(row.Int(0));
    return friends;
}

/// Newest first. Each of the two takes his own newest lines by `chat_messages_between`: as one condition with an OR,
/// the query would read and sort every line that the two have ever written. That index holds only lines with a
/// receiver, and a query uses it only where it says so.
Value Conversation(Call& call, Community::PlayerObjects& players, int64_t friendId, int64_t lastId)
{
    Value entry = players.Of(friendId);
    ValueList messages;
    constexpr Sql NEWEST_OF_TWO =
        "SELECT id, sender, text, created FROM ("
        "SELECT * FROM (SELECT id, sender, text, created FROM chat_messages WHERE room = ?1 AND sender = ?2 AND "
        "receiver = ?3 AND receiver <> 0 AND id > ?4 ORDER BY id DESC LIMIT ?5) UNION ALL "
        "SELECT * FROM (SELECT id, sender, text, created FROM chat_messages WHERE room = ?1 AND sender = ?3 AND "
        "receiver = ?2 AND receiver <> 0 AND id > ?4 ORDER BY id DESC LIMIT ?5)) "
        "WHERE sender NOT IN (SELECT blocked FROM chat_blacklist WHERE player = ?2) ORDER BY id DESC LIMIT ?5";
    for (const SqlRow& row :
         call.db.Rows(NEWEST_OF_TWO, FRIEND_ROOM, call.PlayerId(), friendId, lastId, MESSAGES_PER_ANSWER))
        messages.push_back(ValueDictionary{{social::message::ID, row.Int(0)},
                                           {social::message::TEXT, row.Text(2)},
                                           {social::message::CREATE_TIME, row.Int(3)},
                                           {social::message::SENDER_ID, row.Int(1)}});
    entry.Set(social::room::MESSAGES, messages);
    return entry;
}

void AnswerFriends(Call& call, std::optional<int64_t> onlyFriend, int64_t lastId)
{
    Value conversations = Value::NewDictionary();
    Community::PlayerObjects players(call);
    for (const int64_t friendId : AcceptedFriends(call)) {
        if (!onlyFriend || *onlyFriend == friendId)
            conversations.Set(std::to_string(friendId), Conversation(call, players, friendId, onlyFriend ? lastId : 0));
    }
    ValueList requests;
    for (const SqlRow& row :
         call.db.Rows("SELECT asker FROM friendships WHERE asked = ? AND status = 0", call.PlayerId()))
        requests.push_back(players.Of(row.Int(0)));
    call.answer.Set(social::room::MESSAGES, conversations);
    call.answer.Set(social::room::REQUESTS, requests);
}

void GetFriendsMessages(Call& call)
{
    AnswerFriends(call, OptionalInt(call, social::request::PLAYER_ID),
                  OptionalInt(call, social::request::LAST_MESSAGE_ID).value_or(0));
}

void SetFriendMessage(Call& call)
{
    const int64_t friendId = call.Int(social::request::PLAYER_ID);
    const std::string& text = call.Text(social::request::MESSAGE);
    CheckText(text);
    // The chat's level holds for private words too, as the client asks it before any room.
    CheckLevel(call);
    if (!AreFriends(call, call.PlayerId(), friendId))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "not his friend");
    if (const int64_t until = HeldBackUntil(call, FRIEND_ROOM, 0))
        call.answer.Set(social::room::BAN, until);
    else
        Store(call, FRIEND_ROOM, 0, friendId, text);
    AnswerFriends(call, friendId, OptionalInt(call, social::request::LAST_MESSAGE_ID).value_or(0));
}

int64_t OtherExistingPlayer(Call& call)
{
    const int64_t id = call.Int(social::request::PLAYER_ID);
    if (id == call.PlayerId() || !call.db.Row("SELECT 1 FROM players WHERE id = ?", id))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no other player of that id");
    return id;
}

void AddToBlacklist(Call& call)
{
    call.db.Run("INSERT OR IGNORE INTO chat_blacklist VALUES (?, ?)", call.PlayerId(), OtherExistingPlayer(call));
}

void Complain(Call& call)
{
    const int64_t target = OtherExistingPlayer(call);
    if (!ChatOption(call, "isComplaintsEnabled").BoolOr(false) ||
        call.Player().Level() < ChatOption(call, "minComplainLevel").IntOr(0))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "complaints are off, or below their level");
    call.db.Run("INSERT INTO chat_complaints VALUES (?, ?, ?)", call.PlayerId(), target, call.now);
}

void Ban(Call& call)
{
    if (!Community::IsModerator(call, call.PlayerId()))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no moderator");
    const int64_t target = OtherExistingPlayer(call);
    const int64_t until = call.now + ChatOption(call, "moderatorAvailableBanTime").LongOr(0);
    call.db.Run("INSERT OR REPLACE INTO chat_bans VALUES (?, ?, ?)", target, until, call.PlayerId());
}

/// The chat is the first that a new player's hangar asks of the server, and so where he meets the terms.
Routes::Handler AfterTerms(void (*handler)(Call&))
{
    return [handler](Call& call) {
        if (!call.Player().Get("EULA").BoolOr(true))
            throw Refusal(ErrorCode::PLAYER_EULA_NOT_ACCEPTED, "the terms are not accepted");
        handler(call);
    };
}

const Area CHAT("chat", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS chat_messages (
            id INTEGER PRIMARY KEY AUTOINCREMENT, room TEXT NOT NULL, clan INTEGER NOT NULL, receiver INTEGER NOT NULL,
            sender INTEGER NOT NULL REFERENCES players, text TEXT NOT NULL, created INTEGER NOT NULL,
            moderator INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS chat_messages_by_room ON chat_messages (room, clan, id);
        CREATE TABLE IF NOT EXISTS chat_bans (
            player INTEGER PRIMARY KEY REFERENCES players, until INTEGER NOT NULL, moderator INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS chat_complaints (
            player INTEGER NOT NULL REFERENCES players, target INTEGER NOT NULL, time INTEGER NOT NULL);
    )");
    // A player's recent lines, by which he is held back, and the private lines of two friends are found without
    // walking the room. The rooms' old lines go, as each new one would drop them.
    routes.Migration(TableVersion::ChatIndexes, R"(
        CREATE INDEX IF NOT EXISTS chat_messages_by_sender ON chat_messages (sender, room, clan, created);
        CREATE INDEX IF NOT EXISTS chat_messages_between ON chat_messages (room, sender, receiver, id);
        DELETE FROM chat_messages WHERE id IN (
            SELECT id FROM (SELECT id, room, ROW_NUMBER() OVER (PARTITION BY room, clan ORDER BY id DESC) AS newer
                            FROM chat_messages)
            WHERE room <> 'friend' AND newer > 1000);
    )");
    // Only private lines have a receiver, and only their reading uses the index between two players: a common or
    // clan line kept out of it spares each post an entry to write and each trim one to delete. The condition is on
    // the receiver, not the room: a query that binds its room would be prepared again for each binding, to see
    // whether the index applies.
    routes.Migration(TableVersion::PrivateLinesApart, R"(
        DROP INDEX chat_messages_between;
        CREATE INDEX chat_messages_between ON chat_messages (room, sender, receiver, id) WHERE receiver <> 0;
    )");
    routes.Post("/chat/getMessages", AfterTerms(GetMessages));
    routes.Post("/chat/setMessage", AfterTerms(SetMessage));
    routes.Post("/chat/getClanMessages", AfterTerms(GetClanMessages));
    routes.Post("/chat/setClanMessage", AfterTerms(SetClanMessage));
    routes.Post("/chat/getFriendsMessages", AfterTerms(GetFriendsMessages));
    routes.Post("/chat/setFriendMessage", AfterTerms(SetFriendMessage));
    routes.Post("/chat/blacklist/add", AddToBlacklist);
    routes.Post("/player/chatComplaint", Complain);
    routes.Post("/player/chatBan", Ban);
});

} // namespace
} // namespace backend
