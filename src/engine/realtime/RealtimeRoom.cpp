/*
 * Applies the local client's writes to its player and its room, and finds players in the room. A
 * write to the room is sent, applied to the local copy at once and counted as unechoed, per
 * property key or per flag. While a key is counted, MergeUnlessUnechoed keeps incoming values from
 * overwriting it, and NoteEcho takes the count down again.
 */
#include "engine/realtime/RealtimeRoom.h"

#include "engine/realtime/RealtimeClient.h"
#include "engine/realtime/wire/PropertyCodec.h"

namespace engine {

const std::string& RealtimePlayer::UserId() const
{
    return client ? client->settings.userId : userId;
}

const std::string& RealtimePlayer::Nickname() const
{
    return client ? client->settings.nickname : nickname;
}

bool RealtimePlayer::Set(const engine::Properties& changes)
{
    if (!client)
        return false;
    // A join that is under way has taken the old values along, so the change follows it.
    if (!changes.IsEmpty() && (client->InRoom() || client->State() == RealtimeState::Joining))
        client->Send(protocol::PlayerChange{actor, protocol::EncodeProperties(changes)});
    // Merge erases entries for nulls, so it walks a copy: a caller may pass this player's own
    // properties, and the loop must not change what it iterates.
    properties.Merge(engine::Properties(changes));
    return true;
}

bool RealtimeRoom::SetOpen(bool value)
{
    return SetFlag(protocol::RoomFlag::Open, value);
}

bool RealtimeRoom::SetVisible(bool value)
{
    return SetFlag(protocol::RoomFlag::Visible, value);
}

bool RealtimeRoom::Set(const engine::Properties& changes)
{
    if (!client->InRoom())
        return false;
    if (changes.IsEmpty())
        return true;

    client->Send(protocol::RoomChange{client->LocalPlayer()->actor, protocol::EncodeProperties(changes)});
    // Counts writes, not values: two calls with one key before any echo leave 2, and the first
    // echo lowers that to 1, which still shields the key.
    for (const auto& [key, value] : changes)
        ++unechoedKeys[key];
    properties.Merge(engine::Properties(changes));
    return true;
}

PlayerHandle RealtimeRoom::FindPlayer(int actor) const
{
    const auto found = std::ranges::find(players, actor, &RealtimePlayer::Actor);
    return found != players.end() ? *found : nullptr;
}

PlayerHandle RealtimeRoom::Master() const
{
    const auto found = std::ranges::find_if(players, &RealtimePlayer::IsMaster);
    return found != players.end() ? *found : nullptr;
}

std::string RealtimeRoom::Summary() const
{
    std::string summary = fmt::format("Room '{}': {}, {}, {}/{} players", name, IsVisible() ? "visible" : "hidden",
                                      IsOpen() ? "open" : "closed", PlayerCount(), maxPlayers);
    for (const auto& [key, value] : properties)
        summary += fmt::format(", {}={}", key, value.ToString());
    return summary;
}

RealtimeRoom::Flag& RealtimeRoom::FlagOf(protocol::RoomFlag which)
{
    return which == protocol::RoomFlag::Open ? open : visible;
}

bool RealtimeRoom::SetFlag(protocol::RoomFlag which, bool value)
{
    if (!client->InRoom())
        return false;
    client->Send(protocol::FlagChange{client->LocalPlayer()->actor, which, value});
    FlagOf(which).value = value;
    ++FlagOf(which).unechoed;
    return true;
}

void RealtimeRoom::NoteEcho(const std::string& key)
{
    // The entry goes at 0, because MergeUnlessUnechoed asks only whether the key is there.
    if (const auto found = unechoedKeys.find(key); found != unechoedKeys.end() && --found->second == 0)
        unechoedKeys.erase(found);
}

void RealtimeRoom::MergeUnlessUnechoed(const engine::Properties& changes)
{
    for (const auto& [key, value] : changes) {
        // The own write comes later in the relay's order, so the incoming value is already
        // outdated.
        if (!unechoedKeys.contains(key))
            properties.Merge({{key, value}});
    }
}

void RealtimeRoom::SetMaster(int actor)
{
    // Writes every player's flag, so the former master loses it. An actor who is not listed leaves
    // Master() null.
    for (const PlayerHandle& player : players)
        player->isMaster = player->actor == actor;
}

} // namespace engine
