/*
 * Turns a room's player into a squad member and a member back into player properties. Of reads the
 * properties under the names of INFO_KEY and GetPlayerParameters writes the same seven, so both
 * must agree on names and types. The squad class extends the base's linking and updating to the
 * fields that this member adds.
 */
#include "game/matchmaking/squads/room/PhotonPlayerModel.h"

#include <charconv>

namespace {

using Key = PhotonPlayerModel::INFO_KEY;

std::string NameOf(Key key)
{
    return std::string(EnumName(key));
}

PhotonPlayerModel::OptionalText TextOf(const WireValue& value)
{
    return value.Is<std::string>() ? std::optional(value.As<std::string>()) : std::nullopt;
}

WireValue ValueOf(const PhotonPlayerModel::OptionalText& text)
{
    return text ? WireValue(*text) : WireValue();
}

} // namespace

std::optional<int> PhotonPlayerModel::IdOf(const RealtimePlayer& player)
{
    const std::string& text = player.UserId();
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number that fits an int: "42" gives 42, while "42a" stops before
    // the end and gives nothing, as does an empty text.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(id) : std::nullopt;
}

SquadMember PhotonPlayerModel::Of(const RealtimePlayer& player)
{
    const std::optional<int> id = IdOf(player);
    if (!id)
        return nullptr;

    const auto read = [&](Key key) { return player.Get(NameOf(key)); };
    auto member = std::make_shared<PhotonPlayerModel>(*id, player.Nickname());
    // One WireError among these five reads refuses the whole player, so no half-filled member gets
    // out.
    try {
        member->SetSoldierID(read(Key::SOLDIER_ID).As<std::uint8_t>());
        member->SetFuel(read(Key::FUEL).As<std::uint8_t>());
        member->SetIsReady(read(Key::READINESS).As<bool>());
        member->SetExperience(read(Key::EXPERIENCE).As<std::int64_t>());
        member->SetBattlesCount(read(Key::BATTLES_COUNT).As<std::int64_t>());
    } catch (const WireError&) {
        return nullptr;
    }
    // These two are optional: a value that is not a string becomes an empty text, not a refusal.
    member->SetSocial(TextOf(read(Key::SOCIAL)));
    member->SetUID(TextOf(read(Key::UID)));
    return member;
}

Properties PhotonPlayerModel::GetPlayerParameters() const
{
    return {{NameOf(Key::SOLDIER_ID), soldierID},
            {NameOf(Key::FUEL), fuel},
            {NameOf(Key::READINESS), IsReady()},
            {NameOf(Key::EXPERIENCE), experience},
            {NameOf(Key::BATTLES_COUNT), battlesCount},
            {NameOf(Key::SOCIAL), ValueOf(social)},
            {NameOf(Key::UID), ValueOf(uid)}};
}

void PhotonPlayerModelSquad::LinkPlayer(const SquadMember& member)
{
    SquadModel::LinkPlayer(member);
    InvokeOnPlayerUpdate(member, member->OnExperienceChanged, member->OnFuelChanged, member->OnSoldierChanged,
                         member->OnBattlesCountChanged, member->OnSocialChanged, member->OnUIDChanged);
}

void PhotonPlayerModelSquad::UpdatePlayerAction(PhotonPlayerModel& member, const PhotonPlayerModel& incoming)
{
    // The base copies the nickname. Each field that differs raises its own update through the
    // links made in LinkPlayer, before UpdatePlayer raises the final one.
    SquadModel::UpdatePlayerAction(member, incoming);
    member.SetIsReady(incoming.IsReady());
    member.SetSoldierID(incoming.SoldierID());
    member.SetExperience(incoming.Experience());
    member.SetFuel(incoming.Fuel());
    member.SetBattlesCount(incoming.BattlesCount());
}
