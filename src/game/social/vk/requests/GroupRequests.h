/*
 * Declares three requests that are set up through public fields or chained Add calls, then
 * executed, and that report through the inherited events. Handlers should be attached before
 * Execute.
 */
#pragma once

// The requests about communities: reading them, membership, and joining.

#include "game/social/vk/VKRecords.h"
#include "game/social/vk/requests/BaseVKRequest.h"

#include <vector>

class VKRequestGroupsGetByID : public VKRequestWithResult<std::vector<VKGroup>> {
public:
    static constexpr size_t MAX_GROUP_IDS = 500;

    std::string Method() const override { return "groups.getById"; }
    void Execute() override;

    VKRequestGroupsGetByID& AddGroupID(const std::string& id);
    VKRequestGroupsGetByID& AddField(VKGroupField field)
    {
        fields.push_back(field);
        return *this;
    }

    // OnSuccess passes a reference to this member, so the next successful answer replaces what a
    // handler saw.
    std::vector<VKGroup> Result;

protected:
    void ParseResponse(const std::string& answer) override;

private:
    std::vector<std::string> ids;
    std::vector<VKGroupField> fields;
};

class VKRequestGroupsIsMember : public VKRequestWithResult<bool> {
public:
    std::string Method() const override { return "groups.isMember"; }
    void Execute() override;

    std::string GroupID;
    int UserID = 0;
    // False also before any answer has come, so only OnSuccess tells that the user is no member.
    bool Result = false;

protected:
    void ParseResponse(const std::string& answer) override;
};

// Keeps no result: the outcome is known only to the handlers.
class VKRequestGroupsJoin : public VKRequestWithResult<bool> {
public:
    std::string Method() const override { return "groups.join"; }
    void Execute() override;

    // The default of 0 is refused by Execute, so an id must be set first.
    int GroupID = 0;

protected:
    void ParseResponse(const std::string& answer) override;
};
