#pragma once

#include "game/services/ads/PlayerWonRecords.h"

#include <optional>
#include <string>

/// Fills the video-ad service's records from the player's country, the interface's language and the screen.
namespace PlayerWonConfigurator {

/// The upper-case code of a country that the service knows, or none.
std::optional<std::string> Country(std::string_view countryCode);
bool IsGdprUser(std::string_view countryCode);
/// The service's three-letter code of a language of the game; English for those it lacks.
std::string LanguageCode(std::string_view languageName);

SessionDetails GetSessionDetails();
ClientDetails GetClientDetails(std::string clientIp, std::string slotId);

/// The advertising id that came with the last token; none before.
inline std::optional<std::string> Idfa;

} // namespace PlayerWonConfigurator
