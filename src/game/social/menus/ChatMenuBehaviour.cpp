/*
 * Runs the menu that opens on a chat line's author: it decides which items show, places the menu
 * beside the tapped row, and carries out the chosen item. ShowContextMenu stores the author in
 * chatPlayer and the row in tappedLayout; the item handlers and SetContextMenuPosition read them
 * later, so it must run first. Each item handler hides the menu before it acts. Questions are
 * answered some frames later, so they keep their own reference to the author. Players blacklisted
 * here go into a list that IsBlacklisted searches, also for FriendsManager.
 */
#include "game/social/menus/ChatMenuBehaviour.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/device/Preferences.h"
#include "engine/web/WebForm.h"
#include "engine/web/wire/SocialAnswers.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextLayout.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/social/chat/ChatController.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/ChatPage.h"
#include "game/social/chat/ChatSquadInvite.h"
#include "game/social/friends/FriendsManager.h"
#include "game/social/menus/PlayerContextMenu.h"
#include "game/social/players/PlayerInfo.h"
#include "game/startup/hub/OptionsValues.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"

#include <algorithm>

REGISTER_COMPONENT(ChatMenuBehaviour);

using Tanks::Models::Player;

namespace {

std::string BanTime()
{
    return Text::Trim(Clock::GetTimerString(OptionsValues::chatModeratorAvailableBanTime, true));
}

} // namespace

void ChatMenuBehaviour::Describe(Fields& field)
{
    MenuBehaviour::Describe(field);
    field.Method(BIND(ChatBanQuestion));
    field.Method(BIND(ChatComplainQuestion));
    field.Method(BIND(OnChatBlacklist));
    field.Method(BIND(OnRequestInSquadButton));
    field.Method(BIND(OnAddToFriends));
    field.Method(BIND(OnRemoveFromFriends));
    field.Method(BIND(ShowPlayerInfo));
    field.Method(BIND(SendChatMessage));
}

void ChatMenuBehaviour::OnWake()
{
    MenuBehaviour::OnWake();
    instance = this;
    UpdateL10NAgents();
}

void ChatMenuBehaviour::TakeChatScrollArea()
{
    // The window is made once the hangar has started, after this menu woke.
    const Ref<ChatManager> manager = ChatManager::Instance();
    // Returns once the area is held, so the changed handler is added a single time however often
    // the menu opens.
    if (chatScrollArea || !manager || !manager->Controller())
        return;
    chatScrollArea = manager->Controller()->ScrollAreaOfPages();
    chatScrollAreaUILayout = chatScrollArea->Object().Get<LayoutRect>();
    // The menu sits beside a row that scrolling moves away, so a change of the scroll area closes
    // it.
    chatScrollArea->changed += {this, [this] { contextMenu->HideContextMenu(); }};
}

void ChatMenuBehaviour::OnDestroy()
{
    // Another menu may already have taken the place; only the current holder clears it.
    if (instance == this)
        instance = nullptr;
}

void ChatMenuBehaviour::AfterInjectionHandler()
{
    broker->Receive<OnLanguageChangeMessage>().Subscribe(
        {this, [this](const OnLanguageChangeMessage&) { UpdateL10NAgents(); }});
}

void ChatMenuBehaviour::UpdateL10NAgents()
{
    // The ban time is part of the finished text, so waking and each language change both format it
    // anew; a menu without this label is left alone.
    if (const Ref<SceneObject> label = contextMenu->wrapper->Find("ChatBan/lblChatBan"))
        if (const Ref<Label> text = label->Get<Label>())
            text->SetText(Localizer::GetText("lblChatBan", BanTime()));
}

PlayerContextMenu& ChatMenuBehaviour::Menu()
{
    return *contextMenu.As<PlayerContextMenu>();
}

bool ChatMenuBehaviour::IsOwn(const Player& player) const
{
    return player.id == profile->profileId;
}

bool ChatMenuBehaviour::IsBlacklisted(int playerId) const
{
    return std::ranges::count(blacklistedPlayerIds, playerId) > 0;
}

void ChatMenuBehaviour::ShowContextMenu(const Ref<Component>&, const Ref<LayoutRect>& itemLayout,
                                        std::shared_ptr<Player> author)
{
    TakeChatScrollArea();
    const auto entry = FriendsManager::Friends ? FriendsManager::Friends->GetOr(author->id) : nullptr;
    const bool pending = entry && entry->status == FriendStatus::STATUS_PENDING;
    const bool declined = entry && entry->status == FriendStatus::STATUS_DECLINED;
    // Also shows or hides the friend and message items, so it must run before SetUpSpecialItems,
    // which may hide more.
    const bool friends = FriendsManager::IsAlreadyFriends(*author, Menu());
    chatPlayer = std::move(author);
    tappedLayout = itemLayout;
    // An accepted or pending entry offers removal; a declined or missing one offers adding. For
    // the player's own line the button is left alone, since SetUpSpecialItems hides the friend
    // item.
    if (!IsOwn(*chatPlayer))
        Menu().ToggleAddToFriendsBtnState((pending || friends) && !declined ? AddToFriendsBtnStates::removeFromFriends
                                                                            : AddToFriendsBtnStates::addToFriends);
    SetUpSpecialItems();
    MenuBehaviour::ShowContextMenu();
}

void ChatMenuBehaviour::SetUpSpecialItems()
{
    const Ref<ChatManager> manager = ChatManager::Instance();
    const std::optional<ChatRoom> room =
        manager && manager->Controller() ? manager->Controller()->CurrentRoom() : std::nullopt;
    if (room == ChatRoom::Clan) {
        contextMenu->HideMenuItem("ChatBan");
        contextMenu->HideMenuItem("ChatComplaint");
    }
    RefreshSquadItem();

    const bool own = IsOwn(*chatPlayer);
    // The level is inclusive: with a minimum of 5, level 5 may complain and level 4 may not.
    const bool mayComplain =
        OptionsValues::chatIsComplaintsEnabled && profile->Level() >= OptionsValues::chatMinComplainLevel;
    // Items keep their state between openings, so each step decides only what it names; the privilege comes after
    // the room, and so a moderator keeps the ban in the clan's room too.
    switch (profile->PlayerPrivilege()) {
    case static_cast<int>(PlayerPrivileges::None):
        if (own) {
            contextMenu->HideMenuItem("ChatComplaint");
            contextMenu->HideMenuItem("InviteToPlatoon");
        } else if (mayComplain) {
            contextMenu->ShowMenuItem("ChatComplaint");
        } else {
            contextMenu->HideMenuItem("ChatComplaint");
        }
        contextMenu->HideMenuItem("ChatBan");
        break;
    case static_cast<int>(PlayerPrivileges::Moderator):
        if (own) {
            contextMenu->HideMenuItem("ChatBan");
            contextMenu->HideMenuItem("ChatComplaint");
        } else {
            contextMenu->ShowMenuItem("ChatBan");
            if (mayComplain)
                contextMenu->ShowMenuItem("ChatComplaint");
        }
        break;
    default:
        break;
    }

    // A blacklisted author can't be blacklisted twice, nor befriended from here, so both items go;
    // the same holds for the player's own lines.
    if (!own && !IsBlacklisted(chatPlayer->id)) {
        contextMenu->ShowMenuItem("Blacklist");
    } else {
        contextMenu->HideMenuItem("Blacklist");
        contextMenu->HideMenuItem(PlayerContextMenu::FRIEND_ITEM);
    }
}

void ChatMenuBehaviour::RefreshSquadItem()
{
    if (chatPlayer && ChatSquadInvite::CanInvite(*chatPlayer))
        contextMenu->ShowMenuItem("InviteToPlatoon");
    else
        contextMenu->HideMenuItem("InviteToPlatoon");
}

void ChatMenuBehaviour::SetContextMenuPosition()
{
    // Without a row or a chat window there is nothing to line up with, so the base class places
    // the menu.
    if (!tappedLayout || !chatScrollAreaUILayout)
        return MenuBehaviour::SetContextMenuPosition();

    SceneObject& menu = contextMenu->Object();
    const Rect line = Rect::FromMinMax(Vector2(tappedLayout->WorldMin()), Vector2(tappedLayout->WorldMax()));
    const Vector3 size = sprBgRenderer->WorldBounds().size;
    // Across, the menu may leave the chat for the screen's margin; up and down it keeps to the chat's lines.
    const Rect screen = HangarController::Instance()->GuiCamera()->VisibleExtents();
    const float chatBottom = chatScrollAreaUILayout->WorldMin().y;
    const float chatTop = chatScrollAreaUILayout->WorldMax().y;
    // With the screen from x -640 and 1280 wide, and the chat from y -200 to 250, the area starts
    // at (-640, -200) and measures 1280 by 450.
    const Rect area{screen.x, chatBottom, screen.width, chatTop - chatBottom};
    const Vector2 at = ContextMenu::PlaceBesideRow(line, Vector2(size), area, OFFSET_X);
    // Only x and y change; the menu keeps its depth. The rectangle is recalculated after the move
    // so that it fits the new place.
    menu.SetPosition({at, menu.Position().z});
    RecalcContextMenuRect();
}

Task<> ChatMenuBehaviour::AskThenPost(std::string question, std::string path, std::string answerText)
{
    // Another line may be tapped while the question is open and change chatPlayer; the request
    // must still name the player the question was about.
    const std::shared_ptr<Player> author = chatPlayer;
    // Shared between the box's callback and this coroutine, so it lives as long as either needs
    // it.
    const auto answer = std::make_shared<std::optional<MessageBox::Answer>>();
    MessageBox::Show(MessageBox::Type::Question, std::move(question),
                     Delegate<MessageBox::Answer>{this, [answer](MessageBox::Answer given) { *answer = given; }});
    // Checks once a frame until the callback has stored an answer; anything but Yes then ends the
    // routine without a request.
    while (!*answer)
        co_await NextFrame();
    if (answer->value_or(MessageBox::Answer::Uncertain) != MessageBox::Answer::Yes)
        co_return;

    WebForm form;
    form.Add(engine::social::request::PLAYER_ID, author->id);
    const Http::Response response = co_await Http::Ask(std::move(path), std::move(form));
    if (!response.HaveErrors())
        MessageBox::Show(MessageBox::Type::Info, std::move(answerText));
}

void ChatMenuBehaviour::ChatBanQuestion()
{
    contextMenu->HideContextMenu();
    const std::string nick = EscapeColorCodes(chatPlayer->nickName);
    // Both texts are made now, before the question opens, so the later confirmation names this
    // player even if chatPlayer has changed.
    AskThenPost(Localizer::GetText("lblChatBanConfirmation", nick), "/player/chatBan",
                Localizer::GetText("lblChatBanned", nick, BanTime()));
}

void ChatMenuBehaviour::ChatComplainQuestion()
{
    contextMenu->HideContextMenu();
    const std::string nick = EscapeColorCodes(chatPlayer->nickName);
    AskThenPost(Localizer::GetText("lblChatComplaintConfirmation", nick), "/player/chatComplaint",
                Localizer::GetText("lblChatComplaintSubmitted", nick));
}

void ChatMenuBehaviour::OnChatBlacklist()
{
    contextMenu->HideContextMenu();
    // Kept for the same reason as in AskThenPost: chatPlayer may have changed by the time of the
    // answer.
    const std::shared_ptr<Player> author = chatPlayer;
    MessageBox::Show(MessageBox::Type::Question,
                     Localizer::GetText("lblChatBlacklistConfirmation", EscapeColorCodes(author->nickName)),
                     Delegate<MessageBox::Answer>{this, [this, author](MessageBox::Answer given) {
                                                      if (given == MessageBox::Answer::Yes)
                                                          Blacklist(author);
                                                  }});
}

Task<> ChatMenuBehaviour::Blacklist(std::shared_ptr<Player> author)
{
    WebForm form;
    form.Add(engine::social::request::PLAYER_ID, author->id);
    // Only an accepted friendship is ended first; with a pending or declined entry the blacklist
    // request goes out directly.
    if (FriendsManager::CheckIfAlreadyFriends(author->id)) {
        const auto& friends = FriendsManager::Friends;
        const auto entry = friends ? friends->GetOr(author->id) : nullptr;
        // The name comes from the friends list, as in RemoveFromFriends, because it is part of the
        // key of the seen-line preference. It is read before the wait, since a refresh may replace
        // the list meanwhile.
        const std::string nick = entry ? entry->nickName : author->nickName;
        WebForm removal;
        removal.Add(engine::social::request::PLAYER_ID, author->id);
        const Http::Response removed = co_await Http::Ask("/player/removeFriend", std::move(removal));
        // A failed removal is only a warning, and the blacklisting goes on.
        if (removed.HaveErrors()) {
            Logger::Warning("Can't remove a blacklisted friend. Error: " + removed.error);
        } else {
            Preferences::Delete(ChatManager::SeenLineKey(author->id, nick));
            FriendsManager::ForceUpdateFriends();
        }
    }
    const Http::Response answer = co_await Http::Ask("/chat/blacklist/add", std::move(form));
    if (answer.HaveErrors())
        co_return;
    // Added locally once the server has agreed, so that IsBlacklisted holds from the next menu on
    // without asking the server.
    blacklistedPlayerIds.push_back(author->id);
    MessageBox::Show(MessageBox::Type::Info,
                     Localizer::GetText("lblChatBlacklisted", EscapeColorCodes(author->nickName)));
    GUIPager::SetActivePage(GUIPager::MAIN_MENU, true, false);
}

void ChatMenuBehaviour::OnRequestInSquadButton()
{
    contextMenu->HideContextMenu();
    if (!chatPlayer)
        return;
    ChatSquadInvite::Invite(*chatPlayer);
    // Asks again, since an invitation just sent may change whether this player can be invited; the
    // page's own buttons are refreshed for the same reason.
    RefreshSquadItem();
    if (const Ref<ChatManager> manager = ChatManager::Instance(); manager && manager->Controller())
        if (const Ref<ChatPage> page = manager->Controller()->CurrentPage())
            page->RefreshSquadInviteButtons();
}

void ChatMenuBehaviour::OnAddToFriends()
{
    contextMenu->HideContextMenu();
    // Empty callbacks are allowed: FriendsManager tests each before calling it, and tells the
    // player itself when a request is sent or accepted.
    FriendsManager::AddToFriends(*chatPlayer, {}, {});
}

void ChatMenuBehaviour::OnRemoveFromFriends()
{
    contextMenu->HideContextMenu();
    FriendsManager::RemoveFromFriends(chatPlayer->id, {});
}

void ChatMenuBehaviour::ShowPlayerInfo()
{
    contextMenu->HideContextMenu();
    if (const Ref<PlayerInfo> info = PlayerInfo::Instance())
        info->Show(chatPlayer->id, chatPlayer->nickName);
}

void ChatMenuBehaviour::SendChatMessage()
{
    contextMenu->HideContextMenu();
    if (const Ref<ChatManager> manager = ChatManager::Instance(); manager && manager->Controller())
        manager->Controller()->InsertNickName(chatPlayer->nickName);
}
