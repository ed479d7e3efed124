#pragma once

#include "engine/value/Value.h"
#include "game/social/models/Player.h"

namespace Tanks::Models {

/// A chat message. The server's record holds its sender's keys beside its own.
struct Message {
    Message() = default;
    explicit Message(const engine::Value& record);
    static Message Create(std::shared_ptr<Player> sender, const engine::Value& record);
    static Message Create(std::shared_ptr<Player> sender, std::string content, std::int64_t createTime);

    std::shared_ptr<Player> sender;
    int id = 0;
    std::string content;
    std::int64_t createTime = 0;
    bool isModerator = false;
};

/// A player's application to the own clan.
struct RequestToJoinClan {
    explicit RequestToJoinClan(const engine::Value& record);
    bool operator==(const RequestToJoinClan& other) const { return id == other.id; }

    int id;
    std::int64_t createTime;
    std::shared_ptr<Player> applicant;
};

struct RequestToAddAsFriend {
    explicit RequestToAddAsFriend(const engine::Value& record);
    bool operator==(const RequestToAddAsFriend& other) const { return sender->id == other.sender->id; }

    std::shared_ptr<Player> sender;
};

} // namespace Tanks::Models
