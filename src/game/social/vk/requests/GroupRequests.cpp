/*
 * Fills the parameters of three community requests and reads their answers. Parameters are
 * assigned with Set, so a request can be executed again. An answer without the success word goes
 * unparsed to OnFailed; otherwise the value read from it goes to OnSuccess.
 */
#include "game/social/vk/requests/GroupRequests.h"

#include "engine/value/Json.h"
#include "game/core/logging/Log.h"

VKRequestGroupsGetByID& VKRequestGroupsGetByID::AddGroupID(const std::string& id)
{
    // The 500th id is still taken; a 501st is logged and dropped, and the chained calls go on.
    if (ids.size() >= MAX_GROUP_IDS) {
        Log::Error("[VKRequestGroupsGetByID] Max group_ids = 500!");
        return *this;
    }
    ids.push_back(id);
    return *this;
}

void VKRequestGroupsGetByID::Execute()
{
    // Nothing is sent, so neither the result events nor OnComplete will follow.
    if (ids.empty())
        return Log::Error("[VKRequestGroupsGetByID] groups_ids = 0");
    parameters.Set("group_ids", GetEnumerationString(ids));
    parameters.Set("extended", int64_t{1});
    if (!fields.empty())
        parameters.Set("fields", GetEnumerationString(fields));
    BaseVKRequest::Execute();
}

void VKRequestGroupsGetByID::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFailed(answer);
    std::vector<VKGroup> groups;
    const Value list = ResponseOf(answer);
    for (const Value& element : list.Items())
        groups.emplace_back(Json::Parse(Json::Write(element)).value_or(Value()));
    // Replaced only once the whole list has been read, so an exception midway leaves the former
    // result.
    Result = std::move(groups);
    OnSuccess(Result);
}

void VKRequestGroupsIsMember::Execute()
{
    parameters.Set("group_id", GroupID);
    parameters.Set("user_id", int64_t{UserID});
    BaseVKRequest::Execute();
}

void VKRequestGroupsIsMember::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFailed(answer);
    // The flag sits inside an object here: {"response":{"member":1}} gives true.
    Result = VKRecord::IdOf(VKRecord::Required(ResponseOf(answer), "member")) == 1;
    OnSuccess(Result);
}

void VKRequestGroupsJoin::Execute()
{
    if (GroupID < 1)
        return Log::Error("[VKRequestGroupsJoin] GroupID <= 0");
    parameters.Set("group_id", int64_t{GroupID});
    BaseVKRequest::Execute();
}

void VKRequestGroupsJoin::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFailed(answer);
    // Here the response is the number itself: {"response":1} gives true, any other number false.
    OnSuccess(VKRecord::IdOf(ResponseOf(answer)) == 1);
}
