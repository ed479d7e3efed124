#pragma once

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "game/startup/options/SectionGroup.h"

#include <string>
#include <vector>

NAMED_ENUM(ActionArea, Battle, Hangar, Account);

/// How long a broadcast from one area of the game lives, and whom it reaches.
class BroadcastActionAreaSettings {
public:
    NAMED_ENUM(Channel, Country, Friends, Clan);

    explicit BroadcastActionAreaSettings(const JsonPrefs& area);

    int LifeTime() const { return lifeTime; }

    /// Has the bit of each active channel's number.
    int ChannelsActivityMask() const { return channelsActivityMask; }
    std::vector<Channel> GetActiveChannelsList() const;
    std::vector<Channel> GetActiveChannelsArray() const { return GetActiveChannelsList(); }
    std::string ToString() const;

private:
    bool IsActive(Channel channel) const { return (channelsActivityMask & (1 << EnumNumber(channel))) != 0; }

    int lifeTime;
    int channelsActivityMask = 0;
};

/// Whether messages are broadcast, and to whom in each area of the game.
class BroadcastMessengerGroup : public SectionGroupOf<BroadcastMessengerGroup> {
public:
    BroadcastMessengerGroup() : SectionGroupOf("BroadcastMessenger", Need::Quiet) {}

    bool IsEnabled = false;
    OrderedMap<ActionArea, BroadcastActionAreaSettings> ActionAreaSettings; ///< Has every area once read.

private:
    void Read(const JsonPrefs& section) override;

    /// The keys stand beside the section, not inside it.
    JsonPrefs FindSection(const JsonPrefs& options) const override { return options; }
};
