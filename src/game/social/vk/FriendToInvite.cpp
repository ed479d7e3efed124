/*
 * Shows one VK friend and sends an invitation on a click. Init fills the row and keeps the user;
 * Invite sends the request, whose success leads to GetFuelForInvite and whose failure leads to
 * OnInviteFailed. That method reads the answer as JSON and shows a message, opens a page, or
 * ignores it.
 */
#include "game/social/vk/FriendToInvite.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/device/Browser.h"
#include "engine/value/Json.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/server/http/Manager.h"
#include "game/social/SocialSettings.h"
#include "game/social/avatars/Avatar.h"
#include "game/social/models/Player.h"
#include "game/social/vk/requests/UserRequests.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"

REGISTER_COMPONENT(FriendToInvite);

namespace {

// The network's answers to an invitation that the player is told of.
constexpr int FLOOD_CONTROL = 9;
constexpr int ACCESS_DENIED = 15;
constexpr int VALIDATION_REQUIRED = 17;

} // namespace

void FriendToInvite::Describe(Fields& field)
{
    field.Required("Name", Name);
    field.Required("avatar", avatar);
    field("layout", layout);
    field("bgRenderer", bgRenderer);
    field("inviteButton", inviteButton);
}

void FriendToInvite::Init(const VKUser& user)
{
    // The avatar gets a player made of just the platform and the user's ID.
    avatar->Init(std::make_shared<Tanks::Models::Player>(
        Tanks::Models::Social{SocialPlatform::Vkontakte, std::to_string(user.ID())}));
    avatar->DownloadAvatar();
    friendUser = user;
    Name->SetText(Format("{0} {1}", user.FirstName(), user.LastName()));
    if (inviteButton) {
        // Init can run again for another user, and removing the handler first keeps one click from
        // sending two invitations.
        inviteButton->clicked -= BIND(OnInviteClick);
        inviteButton->clicked += BIND(OnInviteClick);
    }
}

// The layout's bounds come before the background's size, and with neither the height is 0. Bounds
// from y = -30 to y = 30 give 60.
float FriendToInvite::ItemHeight() const
{
    if (layout)
        return layout->LocalMax().y - layout->LocalMin().y;
    return bgRenderer ? bgRenderer->Size().y : 0;
}

void FriendToInvite::OnInviteClick()
{
    Invite();
}

Routine FriendToInvite::Invite()
{
    // Empty until Init has run, so there is nobody to invite yet.
    if (!friendUser)
        co_return;
    const auto request = std::make_shared<VKRequestSendInvite>();
    request->InviteUserID = friendUser->ID();
    // Both handlers are set before the request starts, so that neither outcome is missed.
    request->OnSuccess = BIND(GetFuelForInvite);
    request->OnFail = BIND(OnInviteFailed);
    co_await request->Yield();
}

void FriendToInvite::OnInviteFailed(const std::string& answer)
{
    const std::optional<Value> json = Json::Parse(answer);
    if (!json || !json->IsDictionary() || !json->Has("error"))
        return;
    const Value& error = (*json)["error"];
    // An error that is no dictionary, or one without a usable code, counts as 0 and ends in the
    // default case without a message. A code of 15 shows the vkInviteDisallowed text.
    switch (error.IsDictionary() ? error["error_code"].IntOr(0) : 0) {
    case FLOOD_CONTROL:
        return MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("vkFloodControl"));
    case ACCESS_DENIED:
        return MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("vkInviteDisallowed"));
    case VALIDATION_REQUIRED:
        Browser::Open(error["redirect_uri"].TextOr(""));
        return GetFuelForInvite();
    default:
        return;
    }
}

void FriendToInvite::GetFuelForInvite()
{
    // The server grants the fuel, and its answer brings the new amount.
    if (SocialSettings::IsBonusForInviteAvailable())
        Http::Manager::FuelForInvite(nullptr);
}
