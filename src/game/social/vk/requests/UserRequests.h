#pragma once

// The requests about users: the own account's permissions, friends, users by id, and invitations.

#include "game/social/vk/VKRecords.h"
#include "game/social/vk/requests/BaseVKRequest.h"

#include <algorithm>
#include <vector>

struct FRIENDS_GET_APP_USERS {
    static constexpr const char* REQUEST_PATH = "friends.getAppUsers";
};

struct USERS_GET {
    static constexpr const char* REQUEST_PATH = "users.get";
    static constexpr const char* PARAMETER_USER_IDS = "user_ids";
    static constexpr const char* PARAMETER_FIELDS = "fields";
};

struct APPS_SEND_REQUEST {
    static constexpr const char* REQUEST_PATH = "apps.sendRequest";
    static constexpr const char* PARAMETER_USER_ID = "user_id";
    static constexpr const char* PARAMETER_TEXT = "text";
    static constexpr const char* PARAMETER_TYPE = "type";
    static constexpr const char* PARAMETER_NAME = "name";
    static constexpr const char* PARAMETER_KEY = "key";
};

/// The bit mask of what the user allowed the application.
class VKRequestAccountGetAppPermissions : public VKRequestWithResult<std::string> {
public:
    std::string Method() const override { return "account.getAppPermissions"; }
    std::string Result;

protected:
    void ParseResponse(const std::string& answer) override;
};

/// A request answered with users, each with the fields asked for beside the id.
template <class Request>
class VKUsersRequest : public BaseVKRequest {
public:
    Request& AddField(VKUserField field)
    {
        fields.push_back(field);
        return static_cast<Request&>(*this);
    }

    std::vector<VKUser> Response;
    Event<const std::vector<VKUser>&> OnSuccess;

protected:
    std::vector<VKUserField> fields;

private:
    VKUsersRequest() = default;
    friend Request;
};

/// Whom "apps.getFriendsList" lists: all friends, to invite, or those who use the application.
NAMED_ENUM(VKFriendsListType, invite, request);

/// The user's friends as the application may treat them: all of them to invite, or those who use it.
class VKRequestGetFriends : public VKUsersRequest<VKRequestGetFriends> {
public:
    using Type = VKFriendsListType;
    static constexpr int MAX_FRIENDS_IN_RESPONSE = 5000;

    std::string Method() const override { return "apps.getFriendsList"; }
    void Execute() override;

    void SetCount(int value) { count = std::clamp(value, 0, MAX_FRIENDS_IN_RESPONSE); }
    int Count() const { return count; }
    void SetOffset(int value) { offset = std::max(value, 0); }
    int Offset() const { return offset; }
    Type RequestType = Type::invite;

    Event<const std::string&> OnFail;

protected:
    void ParseResponse(const std::string& answer) override;

private:
    int count = 0;
    int offset = 0;
};

/// The user's friends who use the application, read as users by a second request.
class VKRequestGetFriendsInGame : public VKUsersRequest<VKRequestGetFriendsInGame> {
public:
    std::string Method() const override { return FRIENDS_GET_APP_USERS::REQUEST_PATH; }

    Event<const std::string&> OnFail;

protected:
    void ParseResponse(const std::string& answer) override;

private:
    void OnUsers(const std::vector<VKUser>& users);
    void OnUsersFailed(const std::string& answer);
};

/// Users by their ids. Its parameters are inserted, so a second execution throws.
class VKRequestUsersByID : public VKUsersRequest<VKRequestUsersByID> {
public:
    std::string Method() const override { return USERS_GET::REQUEST_PATH; }
    void Execute() override;

    template <class T>
    VKRequestUsersByID& AddUserID(const T& id)
    {
        ids.push_back(VKRecordText(id));
        return *this;
    }
    template <class T>
    VKRequestUsersByID& AddUserIDs(const std::vector<T>& list)
    {
        for (const T& id : list)
            AddUserID(id);
        return *this;
    }

    Event<const std::string&> OnFailed;

protected:
    void ParseResponse(const std::string& answer) override;

private:
    template <class T>
    static std::string VKRecordText(const T& id)
    {
        if constexpr (std::is_arithmetic_v<T>)
            return std::to_string(id);
        else
            return std::string(id);
    }

    std::vector<std::string> ids;
};

/// An invitation to the application. Its handlers are plain fields that a caller may replace, and its parameters are
/// inserted, so a second execution throws.
class VKRequestSendInvite : public BaseVKRequest {
public:
    std::string Method() const override { return APPS_SEND_REQUEST::REQUEST_PATH; }
    void Execute() override;

    int InviteUserID = 0;
    Delegate<> OnSuccess = [] {};
    Delegate<const std::string&> OnFail = [](const std::string&) {};

protected:
    void ParseResponse(const std::string& answer) override;
};
