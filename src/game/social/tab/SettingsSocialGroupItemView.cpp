/*
 * Offers a social group to join or, for a member, to open in the browser. Initialize takes the
 * group, copies its info and membership, and fills the labels and icons. A join click subscribes
 * to the group's Joined event and starts the join; OnJoined then switches the row to its member
 * state.
 */
#include "game/social/tab/SettingsSocialGroupItemView.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/device/Browser.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"

REGISTER_COMPONENT(SettingsSocialGroupItemView);

void SettingsSocialGroupItemView::Describe(Fields& field)
{
    field.Required("joinGroupButton", joinGroupButton);
    field.Required("joinGroupRoot", joinGroupRoot);
    field.Required("linkGroupRoot", linkGroupRoot);
    field.Required("linkButton", linkButton);
    field("nameLabels", nameLabels);
    field("socialNetworkIcons", socialNetworkIcons);
}

void SettingsSocialGroupItemView::OnWake()
{
    joinGroupButton->clicked += BIND(OnJoinClick);
    linkButton->clicked += BIND(OnLinkClick);
}

// Two names are mapped and others pass through: "vk" gives "linkPanelvk", "Facebook" gives
// "linkPanelfb", and "linkPanelfb" stays as it is.
std::string SettingsSocialGroupItemView::LogoOf(const std::string& pictureName)
{
    if (pictureName == "vk")
        return "linkPanelvk";
    if (pictureName == "Facebook" || pictureName == "linkPanelfb")
        return "linkPanelfb";
    return pictureName;
}

void SettingsSocialGroupItemView::Initialize(std::shared_ptr<SocialNetworkGroup> value)
{
    group = std::move(value);
    info = group->Info();
    isMember = group->IsMember();
    Refresh();
    for (const Ref<Label>& label : nameLabels)
        if (label)
            label->SetText(info.name);
    for (const Ref<Sprite>& icon : socialNetworkIcons)
        if (icon)
            icon->SetPicture(LogoOf(info.pictureName));
}

void SettingsSocialGroupItemView::Refresh()
{
    joinGroupRoot->SetActive(!isMember);
    linkGroupRoot->SetActive(isMember);
}

void SettingsSocialGroupItemView::OnJoinClick()
{
    if (!group)
        return;
    // Subscribed before Join, so that an answer raised during the call is not missed.
    group->Joined += BIND(OnJoined);
    group->Join();
}

void SettingsSocialGroupItemView::OnJoined(const std::string&)
{
    group->Joined -= BIND(OnJoined);
    // Membership is set here without asking the group again.
    isMember = true;
    Refresh();
}

void SettingsSocialGroupItemView::OnLinkClick()
{
    Browser::Open(info.url);
}
