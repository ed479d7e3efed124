/*
 * Builds and fills the lines of a chat page. Place copies a template into the page's container,
 * taking off the last item first when the page is full; Create then ties the copy to its page, and
 * Init must follow before the line has a player to show. The message items extend the base item
 * step by step: their Describe and OnWake call the base version first, and the message Init hands
 * the sender to ChatItem::Init. Taps lead from there to the player's menu, a squad invitation or a
 * friend's conversation.
 */
#include "game/social/chat/ChatItem.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/realtime/Realtime.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutContainer.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Touchable.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/server/ProfileInfo.h"
#include "game/social/avatars/Avatar.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatSquadInvite.h"
#include "game/social/menus/ChatMenuBehaviour.h"

#include <algorithm>
#include <ctime>

REGISTER_COMPONENT(ChatItem);
REGISTER_COMPONENT(ChatItemMessage);
REGISTER_COMPONENT(ChatItemMessageFriendsPage);

using namespace Tanks::Models;

namespace {

constexpr Color PLAIN{1, 1, 1, 1};

// Turns seconds since the Unix epoch into hours and minutes in the device's time zone, so 0 gives
// "00:00" on a device set to UTC. Five characters and the terminator fit into the eight bytes.
std::string LocalClock(std::int64_t unixTime)
{
    const std::time_t time = unixTime;
    std::tm local{};
    localtime_r(&time, &local);
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

} // namespace

Ref<SceneObject> ChatItem::Place(ChatPage& page, const SceneObject* prefab)
{
    // Create passes null on when it gets no template and returns the null result, so callers of
    // either must check what they get.
    if (!prefab) {
        Log::Error("Chat item prefab is null!");
        return nullptr;
    }
    const std::vector<Ref<SceneObject>> items = page.ItemObjects();
    // Room is made before the copy is added: with a limit of 30 and 30 items, one goes and the new
    // one makes 30 again. Only one item goes per call.
    if (static_cast<int>(items.size()) >= page.Window().MessagesToShow())
        page.Detach(items.back());
    page.SaveOldContentLength();

    const Ref<SceneObject> object = prefab->Copy({.parent = &page.Object()});
    // The depth is noted before the insertion and put back after it, while x and y stay as Insert
    // leaves them.
    const Vector3 position = object->LocalPosition();
    if (const Ref<LayoutRect> itemLayout = object->Get<LayoutRect>())
        page.Container()->Insert(0, itemLayout);
    object->SetLocalPosition({object->LocalPosition().x, object->LocalPosition().y, position.z});
    return object;
}

void ChatItem::Construct(Ref<ProfileInfo> profileInfo, Ref<IWebPageManager> webPageManager)
{
    _profileInfo = profileInfo;
    _webPageManager = webPageManager;
}

void ChatItem::Describe(Fields& field)
{
    field("nameLabel", nameLabel);
    field("lblUserLevel", lblUserLevel);
    field("avatar", avatar);
    field("_requestInSquad", _requestInSquad);
    field("maxNickMeshXBound", maxNickMeshXBound);
    field.Method(BIND(OnRequestInSquadButton));
    field.Method(BIND(ShowPlayerMenu));
}

void ChatItem::OnWake()
{
    layout = Object().Get<LayoutRect>();
}

void ChatItem::Init(std::shared_ptr<Player> shownPlayer)
{
    player = std::move(shownPlayer);
    if (nameLabel && !player->nickName.empty()) {
        // Other players' names are shown as they are, never read as colour codes.
        std::string nick = player->nickName;
        // Cuts one character at a time from the end until the nick fits, but keeps at least one.
        // The escaped form is measured because that is what the label gets; the raw nick is cut so
        // that no escape is split. With a bound of 313, a nick 330 wide that loses 10 per
        // character is cut twice, to 310.
        while (Text::Length(nick) > 1 && nameLabel->Measure(EscapeColorCodes(nick)).width > maxNickMeshXBound)
            nick = Text::Left(nick, Text::Length(nick) - 1);
        nameLabel->SetText(EscapeColorCodes(nick));
    }
    if (avatar) {
        avatar->Init(player);
        avatar->DownloadAvatar();
    }
    // A level outside the range shows as its nearest end: 0 reads 1, and 53 reads 50.
    if (lblUserLevel)
        lblUserLevel->SetText(
            std::to_string(std::clamp(ProfileInfo::LevelForExperience(player->score), 1, MAX_SHOWN_LEVEL)));
    RefreshRequestInSquadButton();
}

void ChatItem::RefreshRequestInSquadButton()
{
    // Without a player the button is hidden, which covers a call from OnEnable before Init.
    if (_requestInSquad)
        _requestInSquad->SetActive(player && ChatSquadInvite::CanInvite(*player));
}

void ChatItem::OnRequestInSquadButton()
{
    if (!player)
        return;
    ChatSquadInvite::Invite(*player);
    // A page with items does the refresh itself, so that the buttons of other lines can follow the
    // invitation too; otherwise this item refreshes just its own.
    if (parentChatPage && !parentChatPage->ChatItems().empty())
        parentChatPage->RefreshSquadInviteButtons();
    else
        RefreshRequestInSquadButton();
}

void ChatItem::ShowPlayerMenu()
{
    if (const Ref<ChatMenuBehaviour> menu = ChatMenuBehaviour::Instance(); menu && player)
        menu->ShowContextMenu(this, layout, player);
}

void ChatItem::Dispose()
{
    // An item on a page is taken off through the page, which keeps the list of items; only one
    // without a page is destroyed directly.
    if (parentChatPage)
        parentChatPage->Detach(&Object());
    else
        Object().Destroy();
}

void ChatItemMessage::Decoration::Describe(Fields& field)
{
    field("NickColor", NickColor);
    field("MessageColor", MessageColor);
}

void ChatItemMessage::Describe(Fields& field)
{
    ChatItem::Describe(field);
    // Required because Init and PaintMessage use this label without a check, unlike the name and
    // time labels.
    field.Required("messageLabel", messageLabel);
    field("timeMessageLabel", timeMessageLabel);
    field("splitter", splitter);
    field("ownMessage", ownMessage);
    field("moderatorMessage", moderatorMessage);
    field("newMessage", newMessage);
    field("objectsActivatedForMe", objectsActivatedForMe);
    field("objectsActivatedForOther", objectsActivatedForOther);
    field("objectsActivatedForModerator", objectsActivatedForModerator);
    field("senderUiItem", senderUiItem);
}

void ChatItemMessage::OnWake()
{
    // The base call fetches the layout that ShowPlayerMenu later hands to the menu.
    ChatItem::OnWake();
    if (senderUiItem)
        senderUiItem->clicked += BIND(ShowPlayerMenu);
}

void ChatItemMessage::Init(const Message& shown)
{
    // Must come first: it sets the player whose id and nick are read below, so the message needs a
    // sender.
    ChatItem::Init(shown.sender);
    message = shown;
    const bool isHighlighted = IsPlayer(player->id) || IsPlayerMentioned(message.content);
    if (nameLabel && !player->nickName.empty()) {
        // The moderator's colour wins on the name: a moderator who mentions the player keeps it
        // there, while his text still takes ownMessage's colour.
        if (message.isModerator)
            nameLabel->SetColor(moderatorMessage.NickColor);
        else if (isHighlighted)
            nameLabel->SetColor(ownMessage.NickColor);
    }
    if (!message.content.empty()) {
        messageLabel->SetText(EscapeColorCodes(message.content));
        if (isHighlighted)
            messageLabel->SetColor(ownMessage.MessageColor);
        // A time below 1 counts as none, and the label and splitter are hidden instead of showing
        // the epoch.
        const bool hasTime = message.createTime >= 1;
        if (splitter)
            splitter->SetActive(hasTime);
        if (timeMessageLabel) {
            timeMessageLabel->Object().SetActive(hasTime);
            if (hasTime)
                timeMessageLabel->SetText(LocalClock(message.createTime));
        }
    }
    // All are hidden before one is shown, so an object assigned to two of these fields still ends
    // up visible when either is chosen.
    for (const Ref<SceneObject>& shownFor :
         {objectsActivatedForMe, objectsActivatedForOther, objectsActivatedForModerator}) {
        if (shownFor)
            shownFor->SetActive(false);
    }
    // The player's own message comes before the moderator test, so a moderator sees his own lines
    // as his.
    const Ref<SceneObject>& mine = IsPlayer(player->id)  ? objectsActivatedForMe
                                   : message.isModerator ? objectsActivatedForModerator
                                                         : objectsActivatedForOther;
    if (mine)
        mine->SetActive(true);
}

// Replaces the colours that Init chose in both cases. ChatManager::CheckNewMessage passes false
// for a line that it has just stored as seen.
void ChatItemMessage::PaintMessage(bool isNew)
{
    messageLabel->SetColor(isNew ? newMessage.MessageColor : PLAIN);
    if (nameLabel)
        nameLabel->SetColor(isNew ? newMessage.NickColor : PLAIN);
}

bool ChatItemMessage::IsPlayer(int playerId) const
{
    return playerId == _profileInfo->profileId;
}

bool ChatItemMessage::IsPlayerMentioned(std::string_view text) const
{
    // A case-sensitive search for part of the text: the name "Tank" is found in "Tanker" but not
    // in "tank". The check for an empty name is needed because find would match it in every text.
    const std::string& name = _profileInfo->PlayerName();
    return !name.empty() && text.find(name) != std::string_view::npos;
}

void ChatItemMessageFriendsPage::Describe(Fields& field)
{
    ChatItemMessage::Describe(field);
    field("friendLastMessageUiItem", friendLastMessageUiItem);
}

void ChatItemMessageFriendsPage::OnWake()
{
    ChatItemMessage::OnWake();
    if (friendLastMessageUiItem)
        friendLastMessageUiItem->clicked += BIND(OpenFriendChat);
}

void ChatItemMessageFriendsPage::OpenFriendChat()
{
    if (parentChatPage && player)
        parentChatPage->Window().OpenChatWithFriend(player);
}
