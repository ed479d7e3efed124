#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vendors {

/// The platform's game services.
class GameServices {
public:
    /// The local one, which writes the journal "game_services". The setting "game_services.user" signs a user in.
    static GameServices& Get();

    virtual ~GameServices() = default;

    /// The user's id, or none while nobody is signed in.
    virtual std::optional<std::string> SignedInUser() const = 0;
    virtual void IncrementEvent(const std::string& eventId, std::int64_t amount) = 0;
};

} // namespace vendors
