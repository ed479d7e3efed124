#include "game/startup/options/social/ChatGroup.h"

void ChatGroup::Read(const JsonPrefs& section)
{
    ChatMinAccessLevel = section.ValueInt("minAccessLevel", ChatMinAccessLevel);
    ChatMinComplainLevel = section.ValueInt("minComplainLevel", ChatMinComplainLevel);
    ChatIsComplaintsEnabled = section.ValueBool("isComplaintsEnabled", ChatIsComplaintsEnabled);
    ChatModeratorAvailableBanTime = section.ValueInt("moderatorAvailableBanTime", ChatModeratorAvailableBanTime);
}
