/*
 * Takes the player through joining a group: a question, then the request to the service, then the
 * event with which the service answers. The handlers are attached before the question is shown and
 * come off at the join of this group or at an error. A successful join is announced to the
 * listeners first and then, for a rewarded group, reported as social activity.
 */
#include "game/social/networks/SocialNetworkGroup.h"

#include "engine/base/Format.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>

namespace {

bool IsRewardedGroup(const std::string& groupId)
{
    const Value groups = GameData::socialGroups;
    const auto isEntry = [&](const char* network) {
        return groups.Has(network) && groups[network].ToString() == groupId;
    };
    const auto& reported = ProfileInfo::Instance()->socialActivity;
    // A match with "fb" counts whatever was reported before, one with "vk" only while `joined` is
    // not yet among the reported activities.
    return isEntry("fb") || (isEntry("vk") && std::ranges::find(reported, SocialAction::joined) == reported.end());
}

} // namespace

std::string SocialNetworkGroupInfo::ToString() const
{
    return Format("SocialNetworkGroupInfo:{{id:{0};name:{1};pictureName:{2};url:{3}}}", id, name, pictureName, url);
}

void SocialNetworkGroup::Join()
{
    // After a "no" the handlers of the last attempt are still there.
    RemoveEventHandlers();
    AddEventHandlers();
    ShowJoinPopup(BIND(OnAnswer));
}

void SocialNetworkGroup::ShowJoinPopup(Delegate<MessageBox::Answer> answered) const
{
    MessageBox::Show(MessageBox::Type::Question, Localizer::GetText("lblJoinGroupConfirm", info.name),
                     std::move(answered));
}

void SocialNetworkGroup::AddEventHandlers()
{
    service->GroupJoined += BIND(OnGroupJoined);
    service->GroupJoinErrorOccured += BIND(OnJoinError);
}

void SocialNetworkGroup::RemoveEventHandlers()
{
    service->GroupJoined -= BIND(OnGroupJoined);
    service->GroupJoinErrorOccured -= BIND(OnJoinError);
}

void SocialNetworkGroup::OnAnswer(MessageBox::Answer answer)
{
    if (answer == MessageBox::Answer::Yes)
        service->JoinGroup(info.id);
}

void SocialNetworkGroup::OnGroupJoined(const std::string& groupId)
{
    // The event carries the id of the joined group. Another group's id must leave this one's
    // handlers waiting.
    if (groupId != info.id)
        return;

    isMember = true;
    // Taken off before Joined is raised: a listener that calls Join again would otherwise lose the
    // handlers it has just added.
    RemoveEventHandlers();
    Joined(groupId);
    if (IsRewardedGroup(groupId))
        SocialSettings::Instance()->ReportSocialActivity(SocialAction::joined);
}

void SocialNetworkGroup::OnJoinError()
{
    RemoveEventHandlers();
    JoinFailed();
}
