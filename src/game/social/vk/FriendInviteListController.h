#pragma once

#include "game/Engine.h"

class FriendToInviteList;
class IMessageBrokerGlobal;

/// The page "VkFriendInvitation": the VK friends whom the player can invite.
class FriendInviteListController : public Component {
public:
    /// The controller that woke last.
    static Ref<FriendInviteListController> Instance() { return _instance; }

    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> broker);

    /// Rebuilds the list from the friends of the last VK login.
    void Fill();
    /// The page's close button.
    void OnOkClick();

    Ref<FriendToInviteList> FriendsToInvite;

private:
    void OnWake() override;

    static inline Ref<FriendInviteListController> _instance;
    Ref<IMessageBrokerGlobal> m_messageBrokerGlobal;
};
