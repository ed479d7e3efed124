// What the attribution service told the client of the player's install.

#include "backend/game_server/Routes.h"

namespace backend {
namespace {

/// The text is kept as the client got it: nothing on the server reads inside it.
void RecordConversion(Call& call)
{
    call.db.Run("INSERT INTO conversions VALUES (?, ?, ?)", call.PlayerId(), call.now, call.Text("conversionData"));
}

const Area ATTRIBUTION("attribution", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS conversions (
            player INTEGER NOT NULL REFERENCES players, time INTEGER NOT NULL, data TEXT NOT NULL);
    )");
    routes.Post("/appsflyer/conversion", RecordConversion);
});

} // namespace
} // namespace backend
