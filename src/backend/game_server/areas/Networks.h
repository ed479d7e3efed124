#pragma once

#include "backend/game_server/Call.h"

#include <optional>
#include <string>
#include <string_view>

// What the networks' stand-ins' upload hosts do with a picture for one of their tickets. The game server's own upload
// paths call them in their transaction, since the listener answers one request at a time.
namespace backend {

bool IsJpeg(std::string_view bytes);

namespace VkNetwork {
/// The host's answer with "server", "photo" and "hash"; none for a spent or unknown ticket or no JPEG.
std::optional<engine::Value> Upload(Call& call, const std::string& ticket, const std::string& photo);
} // namespace VkNetwork

namespace OkNetwork {
/// The host's answer with the photo's token under "photos"; none for a spent or unknown ticket or no JPEG.
std::optional<engine::Value> Upload(Call& call, const std::string& ticket, const std::string& photo);
} // namespace OkNetwork

} // namespace backend
