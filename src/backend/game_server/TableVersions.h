#pragma once

namespace backend {

/// Every version of the server's tables, a line each, in the order in which a kept database follows them. A database
/// holds the number of the last one that it has had (SQLite's `user_version`).
///
/// A change of the tables takes the next number here, before `Next`, and the area that makes the change gives it to
/// `Routes::Migration` (docs/backend.md, "Changing the tables"). Never renumber or reuse a line: kept databases carry
/// the numbers.
enum class TableVersion {
    First = 1,              ///< What `Routes::Tables` makes, which never changes.
    RequestNumbers = 2,     ///< Sessions: the request numbers that each session has taken.
    AdViews = 3,            ///< Ads: the views that the ad's own side told of.
    VkTokenDigests = 4,     ///< VkNetwork: tokens kept as digests.
    OkTokenDigests = 5,     ///< OkNetwork: tokens and refresh tokens kept as digests.
    BoundedBattles = 6,     ///< Battle: battles by player and by room, and the totals of the battles that left.
    SessionUses = 7,        ///< Sessions: when each session was used last.
    PlayersMade = 8,        ///< Sessions: the new players that each address made.
    VideoSlots = 9,         ///< Ads: the screen of each playback, and the video-ad tokens and receipts as digests.
    SessionsByDevice = 10,  ///< Sessions: a device's sessions by their start.
    ClanMembersByClan = 11, ///< Community: a clan's members.
    ChatIndexes = 12,       ///< Chat: lines by sender and between two players, and the rooms cut to their last lines.
    BoardIndexes = 13,      ///< Boards: the clans' boards and a week's places.
    BoardCounts = 14,       ///< Boards: the players by score in buckets, for a place without counting those ahead.
    BoardWeekMoves = 15,    ///< Boards: a week's points that move keep their counts.
    BoardWeekChanges = 16,  ///< Boards: which changes of a week's points the boards show, said once.
    StoreCancels = 17,      ///< Store: the purchases that the store called off, which are never credited.
    BoardKeyOnce = 18,      ///< Boards: the counts' triggers spelt from one key, and what every list shows of a player.
    BattleDraws = 19,       ///< Battle: the drops that each player picked up over his days.
    RequestWindows = 20,    ///< Sessions: the request numbers that each session has taken, in the row of its use.
    ProfileReckonings = 21, ///< Profiles: what is worked out from a row's members, such as when a delivery comes.
    PaymentsByPlayer = 22,  ///< Store: a player's payments by their time.
    SessionsBesideTheirDevice = 23, ///< Sessions: a device's sessions side by side, in the order in which they began.
    PrivateLinesApart = 24, ///< Chat: two friends' lines indexed without the rooms' lines, which each post wrote there.
    BoardMovesAtOnce = 25,  ///< Boards: one trigger a write of a week's row, and the rows in their key's order.
    EmptyBucketsForgotten = 26, ///< Boards: a count of players that falls to 0 leaves no row.
    FewerPagesWritten = 27,     ///< Battle, Boards: battles numbered without a counter; events, draws and counts laid
                                ///< out so that a battle writes fewer pages.
    BoardLevelsUnderTheScore = 28, ///< Boards: two levels of the counts part a score's ids, the second but for the
                                   ///< lowest ids.

    Next ///< No version: the number that the next change takes. Keep it last.
};

} // namespace backend
