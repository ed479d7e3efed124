/*
 * Fills the page of VK friends to invite and closes it again. Waking makes the controller
 * reachable through Instance, Fill rebuilds the rows from VkMobile's friends, and the close click
 * empties the list and goes back a page.
 */
#include "game/social/vk/FriendInviteListController.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/social/vk/FriendToInviteList.h"
#include "game/social/vk/VkMobile.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(FriendInviteListController);

void FriendInviteListController::Describe(Fields& field)
{
    field.Required("FriendsToInvite", FriendsToInvite);
    field.Method(BIND(OnOkClick));
}

void FriendInviteListController::Construct(Ref<IMessageBrokerGlobal> broker)
{
    m_messageBrokerGlobal = broker;
}

void FriendInviteListController::OnWake()
{
    _instance = this;
}

void FriendInviteListController::Fill()
{
    FriendsToInvite->Clear();
    for (const VKUser& user : VkMobile::FriendsToInvite())
        FriendsToInvite->Add(user);
    // Runs once after the adds, because the scroll length depends on the final number of rows.
    FriendsToInvite->Reposition();
}

void FriendInviteListController::OnOkClick()
{
    // Without a broker just the sound is left out.
    if (m_messageBrokerGlobal)
        m_messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Back});
    FriendsToInvite->Clear();
    GUIPager::Back();
}
