/*
 * Builds player records from server data or from single values, and answers whether a player is
 * online. Optional parts, the social identity and the clan, stay empty when the record lacks them,
 * so readers have to test them first.
 */
#include "game/social/models/Player.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/web/wire/SocialAnswers.h"
#include "game/core/json/JsonPrefs.h"
#include "game/social/clans/Clan.h"
#include "game/startup/GameData.h"

namespace Tanks::Models {

std::optional<Social> Social::Create(const JsonPrefs& record)
{
    // The order of the enumerators decides which identity wins when a record has several.
    for (const SocialPlatform platform : EnumValues<SocialPlatform>()) {
        // The key is the platform's name in lower case; a missing or empty id passes on to the
        // next platform.
        if (std::string uid = record.ValueString(Text::Lower(EnumName(platform))); !uid.empty())
            return Social{platform, std::move(uid)};
    }
    return std::nullopt;
}

std::string Social::ToString() const
{
    return Format("[Social: Platform={0}, Uid={1}]", platform, uid);
}

Player::Player(const JsonPrefs& record)
    : id(record.ValueInt(PLAYERID_KEY)),
      nickName(record.ValueString(NICKNAME_KEY)),
      score(record.ValueInt(SCORE_KEY)),
      lastActivityTimestamp(record.ValueLong(LAST_ACTIVITY_TIMESTAMP_KEY)),
      isVip(record.ValueBool(VIP_KEY)),
      social(Social::Create(record))
{
    // Without a clan record the pointer stays null, which means no clan.
    if (const JsonPrefs::Dictionary clanRecord = record.ValueObjectDict(CLAN_KEY, nullptr))
        clan = Clan::Create(JsonPrefs(clanRecord));
}

std::shared_ptr<Player> Player::Create(int id, std::string nickName, int score, SocialPlatform platform,
                                       std::string uid, std::int64_t lastActivityTimestamp, bool isVip,
                                       std::shared_ptr<Clan> clan)
{
    // Here social is set even for an empty uid, unlike in a player read from a record.
    const auto player = std::make_shared<Player>(Social{platform, std::move(uid)});
    player->id = id;
    player->nickName = std::move(nickName);
    player->score = score;
    player->lastActivityTimestamp = lastActivityTimestamp;
    player->isVip = isVip;
    player->clan = std::move(clan);
    return player;
}

bool Player::IsOnline() const
{
    constexpr std::int64_t ONLINE_SECONDS = 300;
    // With the time at 1000, a last activity of 701 is online (299) and 700 is not (300). Values
    // below 1 count as offline, and a time slightly ahead of the clock counts as online.
    return lastActivityTimestamp >= 1 &&
           RoundToLong(GameData::CorrectedCurrentTimeStamp()) - lastActivityTimestamp < ONLINE_SECONDS;
}

std::string Player::ToString() const
{
    return Format("[Player: Id={0}, NickName={1}, Score={2}, Social={3}, LastActivityTimestamp={4}, Vip={5}, Clan={6}]",
                  id, nickName, score, social ? social->ToString() : "", lastActivityTimestamp, isVip,
                  clan ? clan->ToString() : "");
}

// The number is cast straight to the enum, so the order of FriendStatus has to match the server's
// numbers.
ScoresFriend::ScoresFriend(const JsonPrefs& record)
    : Player(record), status(FriendStatus(record.ValueInt(engine::social::friends::STATUS)))
{
}

} // namespace Tanks::Models
