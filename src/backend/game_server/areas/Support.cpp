// What players write to the support, and what their clients report by themselves.

#include "backend/game_server/Routes.h"
#include "engine/base/Text.h"
#include "engine/value/Json.h"

#include <fmt/format.h>

namespace backend {
namespace {

using namespace engine;

/// As the game's form takes them.
constexpr int MAX_FEEDBACK_LETTERS = 300;
constexpr int MAX_EMAIL_LETTERS = 320;

void RecordFeedback(Call& call)
{
    const std::string& message = call.Text("message");
    if (message.empty())
        throw Refusal(ErrorCode::INTERNAL_INVALID_FEEDBACK_MESSAGE, "an empty message");
    if (const int letters = Text::Length(message); letters > MAX_FEEDBACK_LETTERS)
        throw Refusal(ErrorCode::INTERNAL_INVALID_FEEDBACK_MESSAGE,
                      fmt::format("{} letters, {} at most", letters, MAX_FEEDBACK_LETTERS));
    if (const int letters = Text::Length(call.Text("email")); letters > MAX_EMAIL_LETTERS)
        throw Refusal(ErrorCode::INTERNAL_INVALID_FEEDBACK_MESSAGE,
                      fmt::format("an address of {} letters, {} at most", letters, MAX_EMAIL_LETTERS));
    call.db.Run("INSERT INTO feedback VALUES (?, ?, ?, ?)", call.PlayerId(), call.now, call.Text("email"),
                call.Text("message"));
}

void RecordClientLog(Call& call)
{
    // The client's own fields come first. Those of every request follow, and among them are its secrets.
    Value details = Value::NewDictionary();
    for (const auto& [name, value] : call.form.Entries()) {
        if (name == "application" || name == "device" || name == "token")
            break;
        details.Set(name, value);
    }
    call.db.Run("INSERT INTO client_log VALUES (NULLIF(?, 0), ?, ?, ?, ?)", call.session ? call.PlayerId() : 0,
                call.now, call.Text("location"), call.Text("action"), Json::Write(details));
}

const Area SUPPORT("support", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS feedback (
            player INTEGER NOT NULL REFERENCES players, time INTEGER NOT NULL, email TEXT NOT NULL,
            message TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS client_log (
            player INTEGER REFERENCES players, time INTEGER NOT NULL, location TEXT NOT NULL, action TEXT NOT NULL,
            details TEXT NOT NULL);
    )");
    routes.Post("/player/feedback", RecordFeedback);
    routes.Post("/player/log", RecordClientLog, SessionNeed::Optional);
});

} // namespace
} // namespace backend
