#pragma once

#include "engine/base/Enum.h"
#include "engine/realtime/RealtimeRoom.h"
#include "game/matchmaking/squads/framework/SquadModel.h"

#include <cstdint>
#include <optional>

/// A member with what the squad's window and the battle button show. It travels as his player properties.
class PhotonPlayerModel : public SquadPlayerModel {
public:
    /// The properties' keys are these names.
    NAMED_ENUM(INFO_KEY, SOLDIER_ID, FUEL, EXPERIENCE, READINESS, BATTLES_COUNT, SOCIAL, UID);

    using OptionalText = std::optional<std::string>;
    using SquadPlayerModel::SquadPlayerModel;

    /// Null for a player who lacks a member's properties or a numeric user id.
    static std::shared_ptr<PhotonPlayerModel> Of(const RealtimePlayer& player);

    /// The profile's id of a room's player.
    static std::optional<int> IdOf(const RealtimePlayer& player);

    Properties GetPlayerParameters() const;

    std::int64_t Experience() const { return experience; }
    std::uint8_t Fuel() const { return fuel; }
    std::uint8_t SoldierID() const { return soldierID; }
    std::int64_t BattlesCount() const { return battlesCount; } ///< With that soldier.
    const OptionalText& Social() const { return social; }      ///< The name of a `SocialPlatform`.
    const OptionalText& UID() const { return uid; }

    void SetExperience(std::int64_t value) { Change(experience, value, OnExperienceChanged); }
    void SetFuel(std::uint8_t value) { Change(fuel, value, OnFuelChanged); }
    void SetSoldierID(std::uint8_t value) { Change(soldierID, value, OnSoldierChanged); }
    void SetBattlesCount(std::int64_t value) { Change(battlesCount, value, OnBattlesCountChanged); }
    void SetSocial(OptionalText value) { Change(social, std::move(value), OnSocialChanged); }
    void SetUID(OptionalText value) { Change(uid, std::move(value), OnUIDChanged); }

    Event<std::int64_t> OnExperienceChanged;
    Event<std::uint8_t> OnFuelChanged;
    Event<std::uint8_t> OnSoldierChanged;
    Event<std::int64_t> OnBattlesCountChanged;
    Event<OptionalText> OnSocialChanged;
    Event<OptionalText> OnUIDChanged;

private:
    std::int64_t experience = 0;
    std::uint8_t fuel = 0;
    std::uint8_t soldierID = 0;
    std::int64_t battlesCount = 0;
    OptionalText social;
    OptionalText uid;
};

using SquadMember = std::shared_ptr<PhotonPlayerModel>;

class PhotonPlayerModelSquad : public SquadModel<PhotonPlayerModel> {
protected:
    void LinkPlayer(const SquadMember& member) override;

    /// A member keeps the social identity that he came with.
    void UpdatePlayerAction(PhotonPlayerModel& member, const PhotonPlayerModel& incoming) override;
};
