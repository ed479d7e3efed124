#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"

#include <algorithm>

namespace backend {
namespace {

constexpr std::string_view ACTIONS[] = {"bookmarked", "joined", "shared", "invited", "activated"};

/// Each action is recorded once for a player.
void RecordActivity(Call& call)
{
    const std::string action = call.Text("action");
    if (std::ranges::find(ACTIONS, action) == std::end(ACTIONS))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS);

    engine::ValueList done = call.Player().Get("SocialActivity").Items();
    if (std::ranges::find(done, engine::Value(action)) != done.end())
        return;
    done.emplace_back(action);
    call.Player().Set("SocialActivity", done);
}

const Area SOCIAL("social", [](Routes& routes) { routes.Post("/player/socialActivity", RecordActivity); });

} // namespace
} // namespace backend
