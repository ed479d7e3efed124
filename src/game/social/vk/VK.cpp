/*
 * Forwards the static calls of VK to one Core object, which owns the platform wrapper, the user's
 * profile and the flag that the profile has been loaded. A login passes three stations: the
 * wrapper reports it, Core fetches the profile by the token's user id, and only then is
 * VK::OnLogin raised. Login failure, logout and token expiry go on to the public events at once.
 * Login, Logout and the profile and friends queries first check that the SDK is initialised, and
 * otherwise log an error and return without calling back.
 */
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
    Core() : _vkWrapper(std::make_unique<Crv::VK::Android::AndroidVkWrapper>())
    {
        _vkWrapper->OnLogin() += BIND(LoadProfileThenReport);
        _vkWrapper->OnLoginFailed() += BIND(OnWrapperLoginFailed);
        _vkWrapper->OnLogout() += BIND(OnWrapperLogout);
        _vkWrapper->OnTokenExpired() += BIND(OnWrapperTokenExpired);
        _vkWrapper->OnInitialize() += BIND(OnWrapperInitialize);
    }

    void LoadProfileThenReport()
    {
        GetProfileInfo({this, [](const std::shared_ptr<VKUser>&) { VK::OnLogin(); }});
    }
    void OnWrapperLoginFailed(int code) { VK::OnFailLogin(code); }
    void OnWrapperLogout()
    {
        // Cleared before the event, so that listeners of OnLogout already find IsLoggedIn false.
        // The record in _me stays, so Me does not tell whether someone is logged in.
        _haveValidProfile = false;
        VK::OnLogout();
    }
    void OnWrapperTokenExpired() { VK::OnTokenExpired(); }
    void OnWrapperInitialize()
    {
        // The plugin kept the login of an earlier run.
        if (_vkWrapper->IsLoggedIn())
            LoadProfileThenReport();
    }

    // The success delegate runs only after an answer that lists a user. Without a token, or when
    // the request fails, it is not called at all.
    void GetProfileInfo(Delegate<const std::shared_ptr<VKUser>&> success)
    {
        if (!CheckInitialized())
            return;
        const std::shared_ptr<VKAccessToken> token = _vkWrapper->Token();
        if (!token)
            return;
        const auto request = std::make_shared<VKRequestUsersByID>();
        // VKUser takes its avatar from photo_50, so the field has to be asked for by name.
        request->AddUserID(token->UserID()).AddField(VKUserField::photo_50);
        request->OnSuccess += {this, [this, success](const std::vector<VKUser>& users) {
                                   if (users.empty())
                                       return Log::Error("Can't load profile info. The answer lists nobody");
                                   // Listeners of OnProfileInfoChange run inside SetMe, before the
                                   // flag is set; the success delegate runs after both.
                                   SetMe(std::make_shared<VKUser>(users.front()));
                                   _haveValidProfile = true;
                                   success(_me);
                               }};
        request->OnFailed +=
            {this, [](const std::string& answer) { Log::Error("Can't load profile info. " + answer); }};
        request->Execute();
    }

    void SetMe(std::shared_ptr<VKUser> user)
    {
        // Compares pointers, not ids: a profile loaded again is a new object and raises the event
        // even for the same user.
        if (user == _me)
            return;
        _me = std::move(user);
        VK::OnProfileInfoChange(_me);
    }

    std::unique_ptr<BaseVKWrapper> _vkWrapper;
    bool _haveValidProfile = false;
    std::shared_ptr<VKUser> _me;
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
    return State()._vkWrapper->IsInitialized();
}

bool VK::IsLoggedIn()
{
    // Both halves are needed: between the wrapper's login and the profile's answer the wrapper is
    // logged in but the flag is still false.
    return State()._haveValidProfile && State()._vkWrapper->IsLoggedIn();
}

std::shared_ptr<VKAccessToken> VK::Token()
{
    return State()._vkWrapper->Token();
}

std::shared_ptr<VKUser> VK::Me()
{
    return State()._me;
}

void VK::SetMe(std::shared_ptr<VKUser> user)
{
    State().SetMe(std::move(user));
}

void VK::Init()
{
    if (IsInitialized())
        return;
    State()._haveValidProfile = false;
    State()._vkWrapper->Init(VKSettings::AppID());
}

void VK::Login(const std::vector<VKScope>& scopes)
{
    if (CheckInitialized())
        State()._vkWrapper->Login(scopes);
}

void VK::Logout()
{
    if (CheckInitialized())
        State()._vkWrapper->Logout();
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
    // The default is an empty delegate, which is not subscribed.
    if (failCallback)
        request->OnFail += std::move(failCallback);
    request->Execute();
}

void VK::SendUserRequest(int userID, Delegate<bool, const std::string&> callback)
{
    const auto request = std::make_shared<VKRequestSendInvite>();
    request->InviteUserID = userID;
    // The callback is captured by value, because the answer may come after this method has
    // returned; the owner, Core, is a static object that outlives the request.
    request->OnSuccess = {&State(), [callback] { callback(true, ""); }};
    request->OnFail = {&State(), [callback](const std::string& answer) { callback(false, answer); }};
    request->Execute();
}

void VK::ShowInviteWindow()
{
    // The event is handed over, not raised here, so the wrapper determines whether the game's own
    // window is asked for.
    State()._vkWrapper->ShowInviteWindow(OnInviteWindowShow);
}
