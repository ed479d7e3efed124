#pragma once

#include "engine/realtime/WireValue.h"

#include <memory>
#include <string>
#include <vector>

/// One team of a room: whom it is reserved for, and how many humans it has.
struct RoomCountryInfo {
    /// As the room's property holds them: team 0, then team 1.
    using Teams = std::vector<std::shared_ptr<RoomCountryInfo>>;

    /// Copies, so changing them changes no room. Empty if the property is missing or anything else.
    static Teams TeamsOf(const engine::Properties& room);

    static engine::WireBytes Serialize(const RoomCountryInfo& team);
    static std::shared_ptr<RoomCountryInfo> Deserialize(const engine::WireBytes& bytes);

    RoomCountryInfo WithMorePlayers(int delta) const;
    bool IsShared() const { return countryName.empty(); }
    bool DoesForCountry(const std::string& countryCode) const;
    std::string ToString() const;

    std::string countryName; ///< A special country's code, "**" for all others, or empty while nobody has claimed it.
    int players = 0;         ///< With the places that are held.
};
