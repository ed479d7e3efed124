#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace backend {
namespace {

using namespace engine;

constexpr int MAX_NICKNAME_LENGTH = 14;

void Save(Call& call)
{
    // The first save of a run carries the client's defaults, also for a returning player. It only asks for the profile.
    const int64_t lastTimestamp = call.Int("lastTimestamp");
    if (lastTimestamp == 0)
        return call.Player().SendWhole();

    const Value saved = call.Json("data");
    if (!saved.IsDictionary())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS);
    call.Player().TakeSave(saved, call.Int("timestamp"), lastTimestamp);
}

bool IsFitName(std::string_view name)
{
    return Text::IsValidUtf8(name) && !Text::IsBlank(name) && Text::Length(name) <= MAX_NICKNAME_LENGTH &&
           std::ranges::none_of(Text::Decode(name), Text::IsControl);
}

void ChangeNickName(Call& call)
{
    const std::string& name = call.Text("nick");
    if (!IsFitName(name))
        throw Refusal(ErrorCode::INTERNAL_INVALID_NICKNAME);

    Profile& player = call.Player();
    const Value& price = call.document["options"]["GameData"]["changeNickPrice"];
    if (player.Get("NickEntered").BoolOr(false) && price.Has("currency"))
        player.Pay(Money::Read(price));
    player.Set("NickName", name);
    player.Set("NickEntered", true);
}

const Area PLAYER("player", [](Routes& routes) {
    routes.Post("/player/save", Save);
    routes.Post("/player/changeNickName", ChangeNickName);
    routes.Post("/player/rejectNickName", [](Call& call) { call.Player().Set("NickRejected", true); });
});

} // namespace
} // namespace backend
