#pragma once

#include "engine/value/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// The reasons for a refusal that the client knows.
enum class ErrorCode {
    INTERNAL_INVALID_PARAMETERS = 1000,
    INTERNAL_INVALID_NICKNAME = 1001,
    INTERNAL_SERVER_ERROR = 1002,
    INTERNAL_INVALID_CHAT_MESSAGE = 1003,
    INTERNAL_INVALID_FEEDBACK_MESSAGE = 1004,
    INTERNAL_CHAT_BLACKLIST_IS_FULL = 1005,
    INTERNAL_EMAIL_ALREADY_EXIST = 1006,
    INTERNAL_INVALID_EMAIL = 1007,
    INTERNAL_INVALID_PASSWORD = 1008,
    INTERNAL_PLAYER_NOT_REGISTERED = 1009,
    INTERNAL_EMAIL_DID_NOT_SEND = 1010,
    INTERNAL_IS_NOT_MATCHED_ACCOUNTS = 1011,
    INTERNAL_FEEDBACK_BAN = 1012,
    INTERNAL_FEEDBACK_TICKETS_LIMIT_EXCEEDED = 1013,
    INTERNAL_FEEDBACK_MESSAGES_LIMIT_EXCEEDED = 1014,
    INTERNAL_SERVER_DEPLOYING = 1015,
    /// Too many tries from where the request came, such as wrong passwords: the game shows that the player must wait,
    /// and the member "wait" says how many seconds.
    INTERNAL_MUST_WAIT = 1016,
    INTERNAL_SERVERMAINTENANCE = 1503,
    SHOP_NOT_ENOUGH_MONEY = 3000,
    PLAYER_BANNED = 4000,
    PLAYER_UNKNOWN_TOKEN = 4001,
    PLAYER_NOT_IN_CLAN = 4002,
    PLAYER_EULA_NOT_ACCEPTED = 4003,
    PLAYER_BAD_CNONCE = 4004,
    CLAN_INVALID_NAME = 5000,
    CLAN_INVALID_DESCRIPTION = 5001,
    CLAN_LOW_LEVEL_FOR_CREATE_CLAN = 5002,
    CLAN_LOW_LEVEL_FOR_JOIN_CLAN = 5003,
    CLAN_IS_FULL = 5004,
    CLAN_NAME_ALREADY_EXIST = 5005,
    CLAN_CAN_NOT_REMOVE_COMMANDER = 5006,
    CLAN_MEMBER_ALREADY_IN_CLAN = 5007,
    CLAN_MEMBER_IS_NOT_COMMANDER = 5008,
    CLAN_PLAYER_IS_NOT_IN_CLAN = 5009,
    CLAN_PLAYER_ALREADY_ADDED_REQUEST = 5010,
    CLAN_CAN_NOT_TRANSFER_MONEY = 5011,
    CLAN_BAN_ON_ENTRY = 5012,
    CLAN_MEMBER_PERMISSION_DENIED = 5013,
    CLAN_NOT_ENOUGH_MONEY = 5014,
    CLAN_INVALID_BUFF = 5015,
    CLAN_INVALID_CONSUMABLE = 5016,
    CLAN_IMPROVEMENT_IS_MAXED_OUT = 5017,
    CLAN_SWITCH_BUFF_DENIED = 5018,
    BATTLE_NOT_FOUND = 6001,
    BATTLE_ENEMY_NOT_FOUND = 6002,
    BATTLE_UNKNOWN_QUEST_TYPE = 6003,
    BATTLE_CLOSED = 6004,
    BATTLE_UNKNOWN_EVENT_TYPE = 6005,
    BATTLE_ROOM_NOT_FOUND = 6006,
    BILLING_WRONG_PAYMENT = 7000,
    BILLING_TRANSACTION_ALREADY_EXISTS = 7001,
    DAILYTASK_REWARD_AVAILABLE = 8000,
    ADVERTISIGN_AWARD_RECEIVED_OR_INTERNET = 9000,
    ADVERTISIGN_NEED_TANK = 9001,
    ADVERTISIGN_DATA_DONT_ACCESS = 9002,
    ADVERTISIGN_MIN_TIME_SCAN = 9003,
    INDIVIDUAL_PRODUCTION_ALREADY_INSTALLED = 11000,
    INDIVIDUAL_PRODUCTION_RECEIVING_NOT_ALLOWED = 11001,
    INDIVIDUAL_PRODUCTION_AWARD_RECEIVED = 11002,
    INDIVIDUAL_PRODUCTION_NOT_FOUND = 11003,
    INDIVIDUAL_PRODUCTION_NOT_PURCHASED = 11004,
    INDIVIDUAL_PRODUCTION_ALREADY_PURCHASED = 11005,
    PLAYER_TANK_NOT_FOUND = 12000,
    CONSUMABLE_NOT_FOUND = 12001,
    CANT_INSTALL_CONSUMABLE = 12002,
};

/// A handler throws this to refuse its request. Whatever it has written to the database is undone.
struct Refusal {
    /// `reason` is for the server's log alone: the client only ever sees the code and the details.
    explicit Refusal(ErrorCode code, std::string reason, engine::Value details = {})
        : code(code), reason(std::move(reason)), details(std::move(details))
    {
    }

    ErrorCode code;
    std::string reason;    ///< A few words, such as "124 letters, 123 at most"; every refusal gives one.
    engine::Value details; ///< A dictionary of further members of the answer, such as "message"; or null.
};

/// Refuses the request, as one that the client would never send, unless the condition holds.
inline void Require(bool condition, std::string_view reason)
{
    if (!condition)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, std::string(reason));
}

/// The value, or the same refusal where there is none.
template <class T>
const T& Require(const std::optional<T>& value, std::string_view reason)
{
    if (!value)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, std::string(reason));
    return *value;
}

} // namespace backend
