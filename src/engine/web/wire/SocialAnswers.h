#pragma once

/// The keys of what the game server answers about other players: the chat, friends, clans and the boards. The server
/// writes them and the game reads them, both from here, so that a key is spelt once.
namespace engine::social {

/// A player as every list of players shows him: the chat's authors, friends, applicants and the boards' rows.
namespace player {
inline constexpr const char* ID = "id";
inline constexpr const char* NICK_NAME = "nickName";
inline constexpr const char* SCORE = "score";
inline constexpr const char* LAST_ACTIVE_TIME = "lastActiveTime";
inline constexpr const char* IS_VIP = "isVip";
/// A clan object; absent for a player in none.
inline constexpr const char* CLAN = "clan";
} // namespace player

/// A clan, on a player and as a row of the clans' board; its id and score under a player's keys.
namespace clan {
inline constexpr const char* ID = player::ID;
inline constexpr const char* NAME = "name";
inline constexpr const char* SLOGAN = "slogan";
inline constexpr const char* IMAGE = "image";
inline constexpr const char* PLACE = "place";
inline constexpr const char* SCORE = player::SCORE;
inline constexpr const char* MEMBERS_COUNT = "membersCount";
} // namespace clan

/// A line of the chat: a player object with these keys besides, or in a conversation between friends, only these.
namespace message {
inline constexpr const char* ID = "messageId";
inline constexpr const char* TEXT = "message";
inline constexpr const char* CREATE_TIME = "createTime";
inline constexpr const char* IS_MODERATOR = "isModerator";
/// In a conversation between friends, which of the two wrote it.
inline constexpr const char* SENDER_ID = "senderId";
} // namespace message

/// The answers of the chat's rooms.
namespace room {
inline constexpr const char* NAME = clan::NAME;
inline constexpr const char* CODE = "code";
/// A room's lines; in the common rooms' answer, the rooms by wire name; in the friends' answer, the conversations by
/// friend's id.
inline constexpr const char* MESSAGES = "messages";
/// Requests to join the clan, or to be the player's friend.
inline constexpr const char* REQUESTS = "requests";
/// Until when the player's words are dropped.
inline constexpr const char* BAN = "ban";
/// A request to join a clan: the applicant's player object with these keys besides.
inline constexpr const char* REQUEST_ID = "requestId";
inline constexpr const char* REQUEST_TIME = message::CREATE_TIME;
} // namespace room

/// The friends' list, which is also the friends' board.
namespace friends {
inline constexpr const char* LIST = "stats";
/// On each player of the list: his `FriendStatus`.
inline constexpr const char* STATUS = "status";
} // namespace friends

/// The boards: `STATS`, as the friends' list is called, holds `ALL_TIME` and `WEEK`, each holding its areas by name,
/// each area its `NAME` and rows.
namespace board {
inline constexpr const char* STATS = friends::LIST;
inline constexpr const char* ALL_TIME = "allTime";
inline constexpr const char* WEEK = "week";
inline constexpr const char* WORLD = "world";
inline constexpr const char* CLANS = "clans";
inline constexpr const char* NAME = clan::NAME;
inline constexpr const char* ROWS = "leaderBoard";
/// On a player's row, besides his player object, as on a clan's.
inline constexpr const char* PLACE = clan::PLACE;
inline constexpr const char* COUNTRY_CODE = "countryCode";
/// When this week's tournament ends.
inline constexpr const char* END_TIME = "endTime";
} // namespace board

/// An award that a past week paid the player: the place it was for, its name, and what it paid.
namespace award {
inline constexpr const char* PLACE = board::PLACE;
inline constexpr const char* NAME = board::NAME;
inline constexpr const char* PRICE = "price";
} // namespace award

/// What the game's requests to these areas name.
namespace request {
/// The other player whom a chat's or friends' request is about.
inline constexpr const char* PLAYER_ID = "playerId";
inline constexpr const char* ROOM = "room";
/// The line that the player writes.
inline constexpr const char* MESSAGE = message::TEXT;
/// The newest line that the game holds of the room it writes to or asks about.
inline constexpr const char* LAST_MESSAGE_ID = "lastMessageId";
inline constexpr const char* CLAN_ID = "clanId";
inline constexpr const char* REQUEST_ID = room::REQUEST_ID;
/// The network whose friends `FRIENDS` lists, by their uids there.
inline constexpr const char* SOCIAL = "social";
inline constexpr const char* FRIENDS = "friends";
} // namespace request

} // namespace engine::social
