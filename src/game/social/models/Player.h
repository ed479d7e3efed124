#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/web/wire/SocialAnswers.h"
#include "game/social/SocialPlatform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Clan;
class JsonPrefs;

NAMED_ENUM(FriendStatus, STATUS_PENDING, STATUS_ACCEPTED, STATUS_DECLINED, STATUS_BLOCKED);

namespace Tanks::Models {

/// Who a player is in a social network. The server gives only the first two; the rest comes from the network.
struct Social {
    /// From the first platform under whose name the record has an id.
    static std::optional<Social> Create(const JsonPrefs& record);
    std::string ToString() const;

    SocialPlatform platform = SocialPlatform::Undefined;
    std::string uid;
    std::string firstName;
    std::string lastName;
    std::string avatarURL;
};

/// Another player, or the own one, as chats, lists and menus show him. Records are shared, never copied.
struct Player {
    static constexpr const char* PLAYERID_KEY = engine::social::player::ID;
    static constexpr const char* NICKNAME_KEY = engine::social::player::NICK_NAME;
    static constexpr const char* SCORE_KEY = engine::social::player::SCORE;
    static constexpr const char* LAST_ACTIVITY_TIMESTAMP_KEY = engine::social::player::LAST_ACTIVE_TIME;
    static constexpr const char* VIP_KEY = engine::social::player::IS_VIP;
    static constexpr const char* CLAN_KEY = engine::social::player::CLAN;

    Player() = default;
    explicit Player(const JsonPrefs& record);
    explicit Player(Social social) : social(std::move(social)) {}
    virtual ~Player() = default;

    static std::shared_ptr<Player> Create(const JsonPrefs& record) { return std::make_shared<Player>(record); }
    static std::shared_ptr<Player> Create(int id, std::string nickName, int score, SocialPlatform platform,
                                          std::string uid, std::int64_t lastActivityTimestamp, bool isVip,
                                          std::shared_ptr<Clan> clan);

    bool IsOnline() const;
    std::string ToString() const;

    int id = 0;
    std::string nickName;
    int score = 0;
    std::int64_t lastActivityTimestamp = 0; ///< Unix time.
    bool isVip = false;
    std::optional<Social> social;
    std::shared_ptr<Clan> clan;
    std::string countryCode;
};

/// An entry of the friends list.
struct ScoresFriend : Player {
    explicit ScoresFriend(const JsonPrefs& record);

    FriendStatus status;
};

/// The friends list by player id.
using FriendsDictionary = engine::OrderedMap<int, std::shared_ptr<ScoresFriend>>;

} // namespace Tanks::Models
