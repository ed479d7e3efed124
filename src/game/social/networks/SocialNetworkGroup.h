/*
 * Pairs a group's description with the player's membership and with the service that does the
 * joining. Join returns nothing, so its outcome reaches callers through Joined or JoinFailed.
 */
#pragma once

#include "game/Engine.h"
#include "game/ui/pages/MessageBox.h"

#include <string>

class ISocialService;

struct SocialNetworkGroupInfo {
    std::string ToString() const;

    std::string id;
    std::string name;
    std::string pictureName;
    std::string url;
};

/// One of the game's groups in a social network, and the way to join it.
class SocialNetworkGroup : public Tracked {
public:
    SocialNetworkGroup(SocialNetworkGroupInfo info, bool isMember, Ref<ISocialService> service)
        : info(std::move(info)), isMember(isMember), service(std::move(service))
    {
    }

    const SocialNetworkGroupInfo& Info() const { return info; }
    bool IsMember() const { return isMember; }
    Ref<ISocialService> SocialService() const { return service; }

    /// Asks the player first.
    void Join();
    // Only asks. What a "yes" leads to is up to the delegate.
    void ShowJoinPopup(Delegate<MessageBox::Answer> answered) const;
    // Join does this itself. Without these handlers a join made through the service changes
    // nothing here and raises neither event.
    void AddEventHandlers();
    void RemoveEventHandlers();

    Event<const std::string&> Joined;
    Event<> JoinFailed;

private:
    void OnAnswer(MessageBox::Answer answer);
    void OnGroupJoined(const std::string& groupId);
    void OnJoinError();

    SocialNetworkGroupInfo info;
    bool isMember;
    Ref<ISocialService> service;
};
