#pragma once

#include "engine/async/Subscription.h"
#include "engine/base/OrderedMap.h"
#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/social/models/Room.h"

#include <memory>
#include <string>

class ChatItemDateMessage;
class ChatItemJoinClanMessage;
class ChatItemMessage;
class ChatItemMessageFriendsPage;
class ChatItemRequestToAddAsFriend;
class ChatItemRequestToJoinClan;
class ChatPage;
class ClanChatPage;
class ClanTab;
class CountryTab;
class FriendsChatPage;
class FriendsTab;
class IMessageBrokerGlobal;
class NumericIndicator;
class ProfileInfo;
class ReadAllMessagesButton;
class Tab;
class TabControl;
class TabRoom;

namespace engine {
class SoundClip;
class ScrollArea;
class TextField;
class Touchable;
class LayoutRect;
} // namespace engine

/// The hangar's chat window: a tab for each room, the room's page, and the line to type in.
class ChatController : public Component {
public:
    /// A message has fewer letters than this, and at most `BYTELENGTHLIMIT` bytes.
    static constexpr int SIGNLIMIT = 124;
    static constexpr int BYTELENGTHLIMIT = 148;
    /// A room of that name is an area that the server does not know; it gets no page.
    static constexpr const char* UNKNOWN_AREA_NAME = "UNKNOWN";
    static constexpr float POLL_SECONDS = 5;

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void ChatDataReceived(const Value& data, ChatRoom room);
    Task<> ChatDataReceived_Async(Value data, ChatRoom room);

    void InitChatRooms(const Tanks::Models::Chat& model, ChatRoom room);
    void InitCommonChatRooms(const Tanks::Models::Chat& model);
    void InitClanChatRoom(const Tanks::Models::Chat* model);
    void InitFriendsTab();
    void RefreshFriendsTabPosition();
    void RemoveChatRoom(ChatRoom room);

    void RoomChanged(const TabRoom& target);
    /// Selects the room's tab and shows its page.
    void ShowRoom(ChatRoom room);
    /// Whether it has been shown once, and so polls.
    bool HasPollStarted() const { return hasPollStarted; }
    void OpenChatWithFriend(std::shared_ptr<Tanks::Models::Player> friendPlayer);
    void SwitchToFriendsTab();
    void SwitchToPublicChatTab();

    void SendChatMessage();
    void OnMessageChanged(const Ref<TextField>& input);
    void InsertNickName(const std::string& nickName);
    /// The text if it keeps to both limits; else its first `safeLength` letters or fewer, and `safeLength` becomes
    /// the length kept.
    static std::string CutToLimits(std::string_view text, int& safeLength);
    void ReadAllMessages();
    bool CheckRequest(int playerId) const;
    void UpdatePage();
    void ShowBannedForMessage(std::int64_t seconds);
    void OnArrowClick();
    /// The window's close button: back to the page before the chat, from whichever room is shown.
    void OnCloseClick();
    /// Fits the window to the screen: its lower edge lies on the lower edge of the hangar's interface camera.
    void SetUpChatHeight();

    int ClanRequests() const { return clanRequests; }
    void SetClanRequests(int value) { clanRequests = value; }
    int FriendsRequests() const { return friendsRequests; }
    void SetFriendsRequests(int value) { friendsRequests = value; }

    Ref<ChatPage> PageOf(ChatRoom room) const;
    Ref<ChatPage> CurrentPage() const { return currentChatPage; }
    Ref<FriendsChatPage> FriendsPage() const;
    std::optional<ChatRoom> CurrentRoom() const;
    Ref<ScrollArea> ScrollAreaOfPages() const { return scrollArea; }
    int Spacing() const { return spacingBetweenMessages; }
    int MessagesToShow() const { return messagesToShow; }

    Ref<ChatItemMessage> chatMessageTemplate;
    Ref<ChatItemMessageFriendsPage> chatMessageFriendsPageTemplate;
    Ref<ChatItemRequestToJoinClan> requestToJoinClanTemplate;
    Ref<ChatItemRequestToAddAsFriend> requestToAddAsFriendTemplate;
    Ref<ChatItemJoinClanMessage> joinClanMessageTemplate;
    /// Stands alone on the friends' page while the player has neither a friend nor a request.
    Ref<LayoutRect> noFriendsMessageTemplate;
    Ref<ChatItemDateMessage> chatDateMessageTemplate;
    Ref<NumericIndicator> indicatorOnFriendsTab;
    Ref<NumericIndicator> indicatorOnTeamTab;

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Register(ChatRoom room, const Ref<ChatPage>& page);
    /// Shows the room for want of one that was chosen: the country's room, if the chat button still waits for it,
    /// takes its place when it comes.
    void ShowRoomMeanwhile(ChatRoom room);
    void AddMessages(const Tanks::Models::Chat& model, bool& hasNew);
    void AddRequests(const Tanks::Models::Chat& model, ChatRoom room);
    void ExplainEmptyFriendsOverview(const Tanks::Models::Chat& model);
    void AfterMessages(bool hasNew);
    static Tanks::Models::Chat ReadModel(const Value& data, ChatRoom room, const ProfileInfo& profile);
    void PrepareFriendsOverview(const Tanks::Models::Chat& model);
    void MarkFriendLinesSeen(std::optional<int> onlyFriend);
    void InsertClanTab();
    /// Whether a line can be sent there: not on the friends' overview, nor on the invitation to join a clan.
    bool TakesLines(std::optional<ChatRoom> room) const;
    std::string GetMessageText() const;
    void SetMessageText(const std::string& text);
    void FitInputLabel();
    void SendDevelopmentText(const char* text);
    static std::optional<int> CameraLowerEdge();

    Ref<Tab> tabsTemplate;
    Ref<CountryTab> countryTabTemplate;
    Ref<ClanTab> clanTabTemplate;
    Ref<FriendsTab> friendsTab;
    Ref<ScrollArea> scrollArea;
    Ref<TextField> messageInput;
    Ref<Touchable> btnSend;
    Ref<TabControl> tabControl;
    Ref<SceneObject> controls;
    Ref<ReadAllMessagesButton> btnReadAllMessages;
    Ref<SceneObject> _antiSenderCollider;
    Ref<SceneObject> _antiSenderColliderFriends;
    std::shared_ptr<SoundClip> clickSound;

    engine::OrderedMap<ChatRoom, Ref<ChatPage>> chatRooms;
    Ref<ChatPage> currentChatPage;
    int clanRequests = 0;
    int friendsRequests = 0;
    int messagesToShow = 100;
    int spacingBetweenMessages = 20;
    std::string nickNameDelimiter = ", ";

    bool userTyped = false;
    bool nickClicked = false;
    int _safeLength = 0;
    float startTextPostition = 0;
    float fieldLength = 0;

    bool updateNeeded = false;
    bool hasPollStarted = false;
    /// The chat button asked for the country's room before any common answer had brought it.
    bool countryRoomAwaited = false;

    std::optional<int> lastCamHeight;

    Ref<IMessageBrokerGlobal> m_messageBrokerGlobal;
    Ref<ProfileInfo> m_profileInfo;
};
