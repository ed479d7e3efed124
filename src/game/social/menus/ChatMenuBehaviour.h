/*
 * Declares the menu that opens beside a tapped chat line and acts on that line's author.
 * ShowContextMenu receives the author, while the item handlers take no arguments, so the person
 * they act on has to come from the object's own state. Other menus reach it through Instance(),
 * which can be null.
 */
#pragma once

#include "game/social/menus/MenuBehaviour.h"
#include "game/social/models/Player.h"

#include <memory>
#include <vector>

class PlayerContextMenu;

namespace engine {
class LayoutRect;
class ScrollArea;
} // namespace engine

/// The menu of a chat author: friendship, a mention, his info, the squad, complaints, bans and the blacklist.
class ChatMenuBehaviour : public MenuBehaviour {
public:
    /// Right of the tapped line, in layout units.
    static constexpr float OFFSET_X = 55;

    static Ref<ChatMenuBehaviour> Instance() { return instance; }

    void Describe(Fields& field) override;
    // This overload hides the base's ShowContextMenu() without parameters, so the base version
    // needs a qualified call.
    void ShowContextMenu(const Ref<Component>& item, const Ref<LayoutRect>& itemLayout,
                         std::shared_ptr<Tanks::Models::Player> author);
    // The leaderboard's player menu asks this too, to hide its message item.
    bool IsBlacklisted(int playerId) const;

    void ChatBanQuestion();
    void ChatComplainQuestion();
    void OnChatBlacklist();
    void OnRequestInSquadButton();
    void OnAddToFriends();
    void OnRemoveFromFriends();
    void ShowPlayerInfo();
    void SendChatMessage();

    std::vector<int> blacklistedPlayerIds;

protected:
    void AfterInjectionHandler() override;
    void SetContextMenuPosition() override;

private:
    void OnWake() override;
    void OnDestroy() override;
    void UpdateL10NAgents();
    void TakeChatScrollArea();
    PlayerContextMenu& Menu();
    void SetUpSpecialItems();
    void RefreshSquadItem();
    // The strings are taken by value because a coroutine can outlive its caller's arguments.
    Task<> AskThenPost(std::string question, std::string path, std::string answerText);
    Task<> Blacklist(std::shared_ptr<Tanks::Models::Player> author);
    bool IsOwn(const Tanks::Models::Player& player) const;

    static inline Ref<ChatMenuBehaviour> instance;

    std::shared_ptr<Tanks::Models::Player> chatPlayer;
    Ref<ScrollArea> chatScrollArea;
    Ref<LayoutRect> chatScrollAreaUILayout;
    Ref<LayoutRect> tappedLayout;
};
