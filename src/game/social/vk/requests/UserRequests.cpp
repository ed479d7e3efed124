/*
 * Fills the requests about users and turns their answers into records, text or a plain success
 * call. UsersOf reads the user lists for both the friends list and the lookup by id. Friends in
 * the game take two requests: the first gives only ids, and the second looks up the users and
 * passes its outcome back through the first one's events.
 */
#include "game/social/vk/requests/UserRequests.h"

#include "engine/value/Json.h"

#include <stdexcept>

namespace {

std::vector<VKUser> UsersOf(const Value& list)
{
    // Each element is read as a record of its own, in the answer's order.
    std::vector<VKUser> users;
    for (const Value& element : list.Items())
        users.emplace_back(Json::Parse(Json::Write(element)).value_or(Value()));
    return users;
}

} // namespace

void VKRequestAccountGetAppPermissions::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFailed(answer);
    Result = VKRecord::TextOf(ResponseOf(answer));
    OnSuccess(Result);
}

void VKRequestGetFriends::Execute()
{
    parameters.Set("extended", int64_t{1});
    parameters.Set("type", EnumName(RequestType));
    // Count and offset are sent even at their default of 0; their setters have already brought
    // them into range.
    parameters.Set("count", int64_t{count});
    parameters.Set("offset", int64_t{offset});
    if (!fields.empty())
        parameters.Set("fields", GetEnumerationString(fields));
    BaseVKRequest::Execute();
}

void VKRequestGetFriends::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFail(answer);
    // This method wraps its users in "items", whereas users.get gives the list directly as the
    // response.
    Response = UsersOf(VKRecord::Required(ResponseOf(answer), "items"));
    OnSuccess(Response);
}

void VKRequestGetFriendsInGame::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFail(answer);
    const Value ids = ResponseOf(answer);
    // No friends is a success with an empty list. It must be handled here because the lookup by id
    // throws without ids.
    if (ids.Count() == 0) {
        Response.clear();
        return OnSuccess(Response);
    }
    const auto users = std::make_shared<VKRequestUsersByID>();
    // An answer of {"response":[5,7]} makes the second request ask for user_ids "5,7".
    for (const Value& id : ids.Items())
        users->AddUserID(VKRecord::IdOf(id));
    // The fields were asked of this request but only the second one sends them.
    for (const VKUserField field : fields)
        users->AddField(field);
    users->OnSuccess += BIND(OnUsers);
    users->OnFailed += BIND(OnUsersFailed);
    // The second request keeps this one alive until it has answered.
    users->OnComplete += {this, [self = shared_from_this()] {}};
    // OnComplete of this request belongs to the first transfer and does not wait for the second,
    // so the users are to be taken from OnSuccess.
    users->Execute();
}

void VKRequestGetFriendsInGame::OnUsers(const std::vector<VKUser>& users)
{
    // Copied, because the list belongs to the second request, which may be gone after its
    // handlers.
    Response = users;
    OnSuccess(Response);
}

void VKRequestGetFriendsInGame::OnUsersFailed(const std::string& answer)
{
    OnFail(answer);
}

void VKRequestUsersByID::Execute()
{
    // Checked before the first Insert, so a refused call leaves no parameter behind and can be
    // repeated once an id is added.
    if (ids.empty())
        throw std::invalid_argument("Должен быть хотя бы 1 id пользователя");
    Insert(USERS_GET::PARAMETER_USER_IDS, GetEnumerationString(ids));
    if (!fields.empty())
        Insert(USERS_GET::PARAMETER_FIELDS, GetEnumerationString(fields));
    BaseVKRequest::Execute();
}

void VKRequestUsersByID::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFailed(answer);
    Response = UsersOf(ResponseOf(answer));
    OnSuccess(Response);
}

void VKRequestSendInvite::Execute()
{
    if (InviteUserID == 0)
        throw std::invalid_argument("InviteUserID == 0");
    Insert(APPS_SEND_REQUEST::PARAMETER_USER_ID, int64_t{InviteUserID});
    Insert(APPS_SEND_REQUEST::PARAMETER_TYPE, std::string("invite"));
    BaseVKRequest::Execute();
}

void VKRequestSendInvite::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFail(answer);
    // The response's content is not read; its presence is enough.
    OnSuccess();
}
