#pragma once

#include "engine/async/Subscription.h"
#include "game/Engine.h"
#include "game/social/friends/FriendMessageManager.h"
#include "game/social/models/Room.h"

#include <memory>
#include <optional>
#include <string>

class ActivatedUpDownButton;
class ChatController;
class CorvaneSplashScreen;
class IMessageBrokerGlobal;
class IMessageBrokerHangar;
struct RightPanelButtonsMessage;

namespace Http {
class Response;
}

namespace Tanks::Models {
struct Player;
}

/// The hangar's chat: makes the window, sends every request of it, hands the answers to the window and keeps the
/// counts that the chat button shows.
class ChatManager : public Component {
public:
    /// The preview of a friend to whom nobody has written yet.
    static constexpr const char* DEFAULT_FRIEND_MESSAGE = "lblDefaultFriendMessage";
    /// The preference that holds the last preview of a friend's line that the player has seen.
    static std::string SeenLineKey(int friendId, const std::string& nickName);

    static Ref<ChatManager> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IMessageBrokerHangar> hangarBroker,
                   Ref<CorvaneSplashScreen> splashScreen);
    void Describe(Fields& field) override;

    /// Opens the window on the country room and loads; a second tap before the answer does nothing.
    void OnChatButtonClicked();
    /// Loads every room: at once while the chat is open or the main menu is shown, and once in any case.
    void LoadChatMessages();
    Task<> LoadChatMessages_Async();
    void LoadClanMessages();
    Task<> LoadClanMessages_Async();
    void LoadFriendsMessages();
    Task<> LoadFriendsMessages_Async();

    /// To a common room, or to the clan's.
    void SendChatMessage(std::string message, ChatRoom room);
    void SendFriendMessage(std::shared_ptr<Tanks::Models::Player> friendPlayer, std::string message);

    void ChatDataLoaded(const Http::Response& response, ChatRoom room);
    Task<> ChatDataLoaded_Async(Http::Response response, ChatRoom room);

    /// Paints the friends' lines that the player has not seen, and tells whether there are any.
    void CheckNewMessage();
    /// Whether that player's friend request is waiting on the friends page.
    bool CheckRequest(int playerId) const;
    void UpdateChatParameterArea();

    Ref<SceneObject> Chat() const { return chat; }
    Ref<ChatController> Controller() const { return chatController; }
    bool IsShowIndicator() const { return isShowIndicator; }

    static int CachedRequestsFriendsNumber() { return cachedRequestsFriendsNumber; }
    static void SetCachedRequestsFriendsNumber(int value) { cachedRequestsFriendsNumber = value; }
    static int CachedRequestsTeamNumber() { return cachedRequestsTeamNumber; }
    static void SetCachedRequestsTeamNumber(int value) { cachedRequestsTeamNumber = value; }

    /// A count of 1 or more, -1 for "!", or -10 to hide.
    static inline Event<int> RequestsFriendsNumberUpdated;
    static inline Event<int> RequestsTeamNumberUpdated;

    static inline std::unique_ptr<FriendMessageManager> friendMessageManager;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnHangarStarted();
    void OnClanChanged();
    void OnRightPanelButton(const RightPanelButtonsMessage& message);
    void CreateWindow();
    bool PassesVisibilityGate();

    Task<> LoadCommon(bool async);
    Task<> LoadClan();
    Task<> LoadFriends();
    Task<> SendToRoom(std::string message, ChatRoom room);
    Task<> SendToFriend(std::shared_ptr<Tanks::Models::Player> friendPlayer, std::string message);
    void AfterAnswer(ChatRoom room);
    void HideWaiting();
    static void LogLoadFailure(const Http::Response& response);
    std::optional<int> LastIdOf(ChatRoom room) const;

    static inline Ref<ChatManager> instance;
    static inline int cachedRequestsFriendsNumber = 0;
    static inline int cachedRequestsTeamNumber = 0;

    Ref<SceneObject> chatTemplate;
    Ref<SceneObject> templateContainer;
    Ref<ActivatedUpDownButton> chatToggleButton;
    Ref<SceneObject> chat;
    Ref<ChatController> chatController;

    bool firstInvocation = true;
    bool isClicked = false;
    bool isShowIndicator = false;
    bool isNewMessage = false;
    std::string myLastMessage;
    int myLastChatId = -1;

    Ref<IMessageBrokerGlobal> m_messageBrokerGlobal;
    Ref<IMessageBrokerHangar> m_messageBrokerHangar;
    Ref<CorvaneSplashScreen> m_corvaneSplashScreen;
    SubscriptionBag subscriptions;
};
