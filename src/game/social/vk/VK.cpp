#include "game/social/vk/VK.h"

#include "game/core/logging/Log.h"
#include "game/social/vk/AndroidVkWrapper.h"
#include "game/social/vk/VKAccessToken.h"
#include "game/social/vk/VKRecords.h"
#include "game/social/vk/VKSettings.h"
#include "game/social/vk/requests/UserRequests.h"

/// The facade's state, made on its first use, and the receiver of the wrapper's events.
class VK::Core : public Tracked {
public:
    Core() : wrapper(std::make_unique<Crv::VK::Android::AndroidVkWrapper>())
    {
        wrapper->OnLogin() += BIND(LoadProfileThenReport);
        wrapper->OnLoginFailed() += BIND(OnWrapperLoginFailed);
        wrapper->OnLogout() += BIND(OnWrapperLogout);
        wrapper->OnTokenExpired() += BIND(OnWrapperTokenExpired);
        wrapper->OnInitialize() += BIND(OnWrapperInitialize);
    }

    void LoadProfileThenReport()
    {
        GetProfileInfo({this, [](const std::shared_ptr<VKUser>&) { VK::OnLogin(); }});
    }
    void OnWrapperLoginFailed(int code) { VK::OnFailLogin(code); }
    void OnWrapperLogout()
    {
        haveValidProfile = false;
        VK::OnLogout();
    }
    void OnWrapperTokenExpired() { VK::OnTokenExpired(); }
    void OnWrapperInitialize()
    {
        // The plugin kept the login of an earlier run.
        if (wrapper->IsLoggedIn())
            LoadProfileThenReport();
    }

    void GetProfileInfo(Delegate<const std::shared_ptr<VKUser>&> success)
    {
        if (!CheckInitialized())
            return;
        const std::shared_ptr<VKAccessToken> token = wrapper->Token();
        if (!token)
            return;
        const auto request = std::make_shared<VKRequestUsersByID>();
        request->AddUserID(token->UserID()).AddField(VKUserField::photo_50);
        request->OnSuccess += {this, [this, success](const std::vector<VKUser>& users) {
                                   if (users.empty())
                                       return Log::Error("Can't load profile info. The answer lists nobody");
                                   SetMe(std::make_shared<VKUser>(users.front()));
                                   haveValidProfile = true;
                                   success(me);
                               }};
        request->OnFailed +=
            {this, [](const std::string& answer) { Log::Error("Can't load profile info. " + answer); }};
        request->Execute();
    }

    void SetMe(std::shared_ptr<VKUser> user)
    {
        if (user == me)
            return;
        me = std::move(user);
        VK::OnProfileInfoChange(me);
    }

    std::unique_ptr<BaseVKWrapper> wrapper;
    bool haveValidProfile = false;
    std::shared_ptr<VKUser> me;
};

VK::Core& VK::State()
{
    static Core core;
    return core;
}

bool VK::CheckInitialized()
{
    if (!IsInitialized())
        Log::Error("VKSDK не инициализировано");
    return IsInitialized();
}

bool VK::IsInitialized()
{
    return State().wrapper->IsInitialized();
}

bool VK::IsLoggedIn()
{
    return State().haveValidProfile && State().wrapper->IsLoggedIn();
}

std::shared_ptr<VKAccessToken> VK::Token()
{
    return State().wrapper->Token();
}

std::shared_ptr<VKUser> VK::Me()
{
    return State().me;
}

void VK::SetMe(std::shared_ptr<VKUser> user)
{
    State().SetMe(std::move(user));
}

void VK::Init()
{
    if (IsInitialized())
        return;
    State().haveValidProfile = false;
    State().wrapper->Init(VKSettings::AppID());
}

void VK::Login(const std::vector<VKScope>& scopes)
{
    if (CheckInitialized())
        State().wrapper->Login(scopes);
}

void VK::Logout()
{
    if (CheckInitialized())
        State().wrapper->Logout();
}

void VK::GetProfileInfo(Delegate<const std::shared_ptr<VKUser>&> success)
{
    State().GetProfileInfo(std::move(success));
}

void VK::GetInGameFriends(Delegate<const std::vector<VKUser>&> callback, Delegate<const std::string&> failCallback)
{
    if (!CheckInitialized())
        return;
    const auto request = std::make_shared<VKRequestGetFriendsInGame>();
    request->OnSuccess += std::move(callback);
    if (failCallback)
        request->OnFail += std::move(failCallback);
    request->Execute();
}

void VK::SendUserRequest(int userID, Delegate<bool, const std::string&> callback)
{
    const auto request = std::make_shared<VKRequestSendInvite>();
    request->InviteUserID = userID;
    request->OnSuccess = {&State(), [callback] { callback(true, ""); }};
    request->OnFail = {&State(), [callback](const std::string& answer) { callback(false, answer); }};
    request->Execute();
}

void VK::ShowInviteWindow()
{
    State().wrapper->ShowInviteWindow(OnInviteWindowShow);
}
