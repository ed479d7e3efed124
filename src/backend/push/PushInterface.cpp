// The push service's remote interface, under "/push/json/1.3" of the game server: it keeps the tags of each device.

#include "backend/game_server/Routes.h"
#include "engine/value/Json.h"

namespace backend {
namespace {

using namespace engine;

constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
constexpr int HTTP_BAD_REQUEST = 400;
constexpr int STATUS_OK = 200;
constexpr int STATUS_UNKNOWN_APPLICATION = 210;

Page StatusPage(int statusCode, int httpStatus = 200)
{
    return {Json::Write(ValueDictionary{{"status_code", statusCode}}), JSON_TYPE, httpStatus};
}

/// {"request": {"application", "hwid", "tags"}}; only the game's own application is served.
Page SetTags(Call& call)
{
    const std::optional<Value> body = Json::Parse(call.body);
    const Value request = body ? (*body)["request"] : Value();
    const Value& application = call.document["options"]["PushwooshSettings"]["appCode"];
    if (!request.IsDictionary() || !application.IsText() || request["application"] != application ||
        !request["hwid"].IsText() || !request["tags"].IsDictionary())
        return StatusPage(STATUS_UNKNOWN_APPLICATION, HTTP_BAD_REQUEST);

    call.db.Run("INSERT INTO push_tags VALUES (?, ?, ?) ON CONFLICT (hwid) DO UPDATE SET tags = excluded.tags, "
                "time = excluded.time",
                request["hwid"].ToString(), Json::Write(request["tags"]), call.now);
    return StatusPage(STATUS_OK);
}

const Area PUSH("push", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS push_tags (hwid TEXT PRIMARY KEY, tags TEXT NOT NULL, time INTEGER NOT NULL);
    )");
    routes.PostFromPage("/push/json/1.3/setTags", SetTags);
});

} // namespace
} // namespace backend
