#pragma once

#include "backend/game_server/Call.h"

#include <optional>
#include <string>
#include <string_view>

namespace backend::OkNetwork {

/// What the OK stand-in's upload host does with a picture for a ticket of "photosV2.getUploadUrl": its answer, with the
/// photo's token under "photos", or none for a spent or unknown ticket or a picture that is no JPEG. The game server's
/// own upload path calls it in its transaction, since the listener answers one request at a time.
std::optional<engine::Value> Upload(Call& call, const std::string& ticket, const std::string& photo);

bool IsJpeg(std::string_view bytes);

} // namespace backend::OkNetwork
