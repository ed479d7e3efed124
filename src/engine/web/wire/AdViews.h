#pragma once

#include "engine/base/Digest.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

/// The screens that show a rewarded advert, and the ad network's signed word that a view on one was watched. The game
/// names the screen, the network vouches for the view and the server pays on it, all three from here, so that a name
/// or the signature's recipe cannot drift apart.
namespace engine::ads {

/// The game server's names of the screens, which a rewarded view must name to pay there.
namespace screen {
inline constexpr const char* DELIVERY = "delivery";
inline constexpr const char* AFTER_BATTLE = "afterBattle";
inline constexpr const char* DAILY_BATTLE_BONUS = "dailyBattleBonus";
/// Its views pay nothing on the server: the wheel counts its spins apart.
inline constexpr const char* WHEEL_OF_FORTUNE = "wheelOfFortune";
} // namespace screen

/// Every screen whose rewarded views the network vouches for.
inline constexpr std::array<std::string_view, 4> REWARDED_SCREENS{screen::DELIVERY, screen::AFTER_BATTLE,
                                                                  screen::DAILY_BATTLE_BONUS, screen::WHEEL_OF_FORTUNE};

/// The network's word, server to server: a form of these fields.
namespace view {
inline constexpr const char* PATH = "/ads/network/rewarded";
inline constexpr const char* PLAYER = "player";
inline constexpr const char* SCREEN = "screen";
inline constexpr const char* ID = "view";
inline constexpr const char* SIGNATURE = "signature";

/// The key that signs the word unless the setting "ads.key" gives another. Every game holds it.
inline constexpr const char* DEFAULT_KEY = "lumbrook-ads-local";

/// What the network signs: its key, the player, the screen and the view, one a line.
inline std::string Signature(std::string_view key, std::string_view player, std::string_view screen,
                             std::string_view id)
{
    return Digest::Sha512(fmt::format("{}\n{}\n{}\n{}", key, player, screen, id));
}
} // namespace view

} // namespace engine::ads
