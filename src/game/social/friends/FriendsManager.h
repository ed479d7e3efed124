#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/social/models/Player.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class ContextMenu;
class IMessageBrokerGlobal;

namespace engine {
class WebForm;
}

namespace Http {
class Response;
}

/// The player's friends as the server last told them, and the requests that change them.
///
/// Requests can be sent from anywhere. The list is kept only while the leaderboard, which owns the instance, is there.
class FriendsManager : public Component {
public:
    using Player = Tanks::Models::Player;

    /// With the sender's id, the preference that marks a received request.
    static constexpr const char* REQUEST_KEY = "RequestFromID";
    static constexpr int friendsUpdateInterval = 120;

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    static Ref<FriendsManager> Instance() { return instance; }

    static void ForceUpdateFriends();
    /// At most once in the interval.
    static void UpdateFriends();
    /// Takes the friends of the social network into the requests, and refreshes.
    static void GetSocialFriends();
    static void AddSocialFriendsToRequest(WebForm& form);
    /// The ids of the player's friends on the social network who play too.
    static const std::vector<std::string>& SocialFriendsUids() { return socialFriendsUids; }

    /// Accepts instead, if that player has asked first. `showCursor` frees the cursor after the message.
    static void AddToFriends(const Player& player, Delegate<> success, Delegate<> failure, bool showCursor = false);
    /// For a bot: it looks the same, and nothing is sent.
    static void AddToFriendsFake(std::string nickName, Delegate<> success, Delegate<> failure);
    static Task<> AcceptFriendshipRequest(int playerId, Delegate<> success, Delegate<> failure);
    static Task<> DeclineFriendshipRequest(int playerId, Delegate<> success, Delegate<> failure);
    static Task<> RemoveFromFriends(int playerId, Delegate<> success);

    static bool CheckIfAlreadyFriends(int playerId);
    /// A friend in the social network, whose friendship the game neither asks for nor ends.
    static bool IsSocialFriend(const Player& player);
    /// Also fits the items of that player's menu.
    static bool IsAlreadyFriends(const Player& player, ContextMenu& menu);

    static void ShowCursor();

    static inline std::optional<Tanks::Models::FriendsDictionary> Friends; ///< None until an instance has woken.
    static inline Value FriendsScoresData;                                 ///< The same, as the server sent it.

private:
    void OnWake() override;
    void OnStart() override;
    void OnSocialLogin() { GetSocialFriends(); }

    static Task<Http::Response> Ask(std::string path, std::optional<int> playerId);
    static Task<> Refresh();
    static Task<> SendRequest(Player player, Delegate<> success, Delegate<> failure, bool showCursor);
    static void AcceptInstead(const Player& player, Delegate<> success, Delegate<> failure);
    static void Conclude(const Http::Response& answer, const std::string& complaint, const Delegate<>& success,
                         const Delegate<>& failure);
    static void Apply(const Value& answer);
    Routine FillFriendsPage();

    static inline Ref<FriendsManager> instance;
    static inline std::vector<std::string> socialFriendsUids;
    static inline std::string social;
    static inline double nextFriendsUpdateTime = 0; ///< As `GameData::CurrentTimeStamp`.

    Ref<IMessageBrokerGlobal> broker;
    std::deque<Value> pendingPages; ///< Answers that the leaderboard's friends page has yet to show.
    bool isFillingPage = false;
};
