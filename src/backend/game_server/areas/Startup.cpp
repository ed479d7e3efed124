#include "backend/game_server/Routes.h"
#include "engine/value/Json.h"

namespace backend {
namespace {

using namespace engine;

/// The member of the options document that only the server reads.
constexpr std::string_view SERVER_ONLY = "server";

void LoadOptions(Call& call)
{
    const Sessions::Opened opened = Sessions::Open(call.db, call.Text("device"), call.now);
    call.answer.Set("device", opened.device);
    call.answer.Set("playerId", opened.session.playerId);
    call.answer.Set("token", opened.token);
    call.answer.Set("time", call.now);
    for (const auto& [key, value] : call.document.Entries()) {
        if (key != SERVER_ONLY)
            call.answer.Set(key, value);
    }
}

Page NameRealtimeRegion(Call& call)
{
    return {Json::Write(ValueDictionary{{"region", call.document[SERVER_ONLY]["realtimeRegion"]}}), "application/json"};
}

const Area STARTUP("startup", [](Routes& routes) {
    routes.Get("/", [](Call&) { return Page{"Lumbrook game server\n", "text/plain"}; });
    routes.Get("/options/photon", NameRealtimeRegion);
    routes.Post("/options/load", LoadOptions, SessionNeed::Optional);
});

} // namespace
} // namespace backend
