#pragma once

#include "backend/game_server/Call.h"

namespace backend {

/// A page of the game's site for the player of the request's token; without a good token it refuses the request.
/// `content` is HTML, so whatever a player has written goes through `EscapeHtml` first.
Page PlayerPage(Call& call, std::string_view title, std::string_view content);
std::string EscapeHtml(std::string_view text);

} // namespace backend
