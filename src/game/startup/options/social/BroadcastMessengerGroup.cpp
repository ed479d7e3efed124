#include "game/startup/options/social/BroadcastMessengerGroup.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"

namespace {

constexpr int DEFAULT_LIFETIME = 55;

} // namespace

void BroadcastMessengerGroup::Read(const JsonPrefs& section)
{
    IsEnabled = section.ValueBool("isEnabled");
    ActionAreaSettings.clear();
    for (const ActionArea area : EnumValues<ActionArea>())
        ActionAreaSettings.Add(area,
                               BroadcastActionAreaSettings(JsonPrefs(section.Value(Text::Lower(EnumName(area))))));
}

BroadcastActionAreaSettings::BroadcastActionAreaSettings(const JsonPrefs& area)
    : lifeTime(area.ValueInt("lifetime", DEFAULT_LIFETIME))
{
    for (const Channel channel : EnumValues<Channel>())
        if (area.ValueBool(Text::Lower(EnumName(channel))))
            channelsActivityMask |= 1 << EnumNumber(channel);
}

std::vector<BroadcastActionAreaSettings::Channel> BroadcastActionAreaSettings::GetActiveChannelsList() const
{
    std::vector<Channel> channels = EnumValues<Channel>();
    std::erase_if(channels, [this](Channel channel) { return !IsActive(channel); });
    return channels;
}

std::string BroadcastActionAreaSettings::ToString() const
{
    constexpr std::string_view LINE = "{0} : {1}\n";
    std::string text = "BroadcastActionAreaSettings" + Format(LINE, "LifeTime", lifeTime);
    for (const Channel channel : EnumValues<Channel>())
        text += Format(LINE, channel, IsActive(channel));
    return text;
}
