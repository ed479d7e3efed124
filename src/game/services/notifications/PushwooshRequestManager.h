#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"

#include <string>

class ProfileInfo;

/// Speaks to the push service's remote JSON interface: the player's tags, and messages made and deleted.
class PushwooshRequestManager : public Component {
public:
    static constexpr const char* PUSHWOOSH_API_SUFFIX = "/push/json/1.3";
    static constexpr const char* PREV_RESPONSE_PREFS_KEY = "prevPushwooshResponse";

    static Ref<PushwooshRequestManager> Instance() { return instance; }
    /// The setting "push.api", or the game server's own interface.
    static std::string PushwooshApiPath();
    /// Set once a tags request has succeeded.
    static bool TagsSetWP8() { return tagsSet; }

    Routine SetTags(std::string hardwareId);
    Routine CreateMessage(ValueList notifications);
    Routine SetTagsApiRequest(std::string json);
    Routine CreateMessageApiRequest(std::string json);
    Routine DeleteMessageApiRequest(std::string messageCode);

private:
    void OnWake() override { instance = this; }
    void OnDestroy() override;

    static inline Ref<PushwooshRequestManager> instance;
    static inline bool tagsSet = false;
};
