#pragma once

#include "game/social/chat/ChatItem.h"

class ActivatedUpDownButton;

/// A player who applies to join the own clan; the members approve or reject him.
class ChatItemRequestToJoinClan : public ChatItem {
public:
    static constexpr const char* APPROVE_REQUEST_ROUTE = "/player/approveClanRequest";
    static constexpr const char* REJECT_REQUEST_ROUTE = "/player/rejectClanRequest";

    void Describe(Fields& field) override;
    void Init(const Tanks::Models::RequestToJoinClan& shown);
    void OnApproveClanRequest();
    void OnRejectClanRequest();
    void Dispose();

    std::optional<Tanks::Models::RequestToJoinClan> request;

private:
    void OnWake() override;
    Task<> Decide(bool approve);

    Ref<Touchable> applicantUiItem;
    Ref<Touchable> btnOkUiItem;
    Ref<Touchable> btnCancelUiItem;
    bool isDeciding = false;
};

/// A player who asks to become a friend.
class ChatItemRequestToAddAsFriend : public ChatItem {
public:
    void Describe(Fields& field) override;
    void Init(const Tanks::Models::RequestToAddAsFriend& shown);
    void OnAcceptFriendshipRequest();
    void OnDeclineFriendshipRequest();
    void HandleFriendshipRequest(bool accept);
    void SetButtonActivatedStatus(bool activated);
    void Dispose();

    std::optional<Tanks::Models::RequestToAddAsFriend> request;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDecided(bool accept);

    Ref<Touchable> senderUiItem;
    Ref<Touchable> btnOkUiItem;
    Ref<Touchable> btnCancelUiItem;
    Ref<ActivatedUpDownButton> upDownButtonOk;
    Ref<ActivatedUpDownButton> upDownButtonCancel;
    bool isDeciding = false;
};

/// The invitation to join a clan, for a player without one.
class ChatItemJoinClanMessage : public ChatItem {
public:
    void Describe(Fields& field) override;
    void OpenClansWebPage();

private:
    void OnWake() override;

    Ref<Touchable> btnClansUiItem;
};

/// A day between the messages, in the language's short date.
class ChatItemDateMessage : public Component {
public:
    void Describe(Fields& field) override;
    void Init(std::int64_t unixTime);

private:
    Ref<Label> dateMessageLabel;
    Ref<LayoutRect> layout;
};
