// The wheel of fortune: a few spins a day, a wait between them, and a prize that is held until the client asks for it.

#include "backend/game_server/Prizes.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"

#include <fmt/format.h>

namespace backend {
namespace {

using namespace engine;

const Value& Sectors(Call& call)
{
    return call.document["options"]["WheelOfFortune"]["sectors"];
}

Value& Wheel(Profile& player)
{
    Value& wheel = player.Edit("WheelOfFortune");
    if (!wheel.IsDictionary())
        wheel = ValueDictionary{{"attempts", 0}, {"sector", 0}, {"timeout", 0}};
    return wheel;
}

/// A new day renews the attempts. A prize still held stays held.
const Upkeep NEW_DAY("wheel", [](Profile& player, Call& call) {
    if (!call.document["options"].Has("WheelOfFortune"))
        return;
    const Value& dayEnd = player.Get("NextDayServerTime");
    if (player.Notes()["wheelUntil"] == dayEnd && player.Get("WheelOfFortune").IsDictionary())
        return;
    Value& wheel = Wheel(player);
    wheel.Set("attempts", call.document["options"]["WheelOfFortune"]["attempts"].LongOr(0));
    if (!wheel.Has("timeout"))
        wheel.Set("timeout", 0);
    player.EditNotes().Set("wheelUntil", dayEnd);
});

/// The position in the list, from 1, of a sector drawn by the weights of "chance".
int64_t DrawSector(Call& call)
{
    const ValueList& sectors = Sectors(call).Items();
    int64_t total = 0;
    for (const Value& sector : sectors)
        total += std::max<int64_t>(sector["chance"].LongOr(0), 0);
    if (total <= 0)
        throw Refusal(ErrorCode::INTERNAL_SERVER_ERROR, "no sector of the wheel has a chance");

    // Neither the player nor the moment of the spin may choose the prize.
    int64_t drawn = static_cast<int64_t>(call.chance->NextBits() % static_cast<uint64_t>(total));
    for (size_t index = 0; index < sectors.size(); ++index) {
        drawn -= std::max<int64_t>(sectors[index]["chance"].LongOr(0), 0);
        if (drawn < 0)
            return static_cast<int64_t>(index) + 1;
    }
    return std::ssize(sectors);
}

/// The wheel's answers carry the balances: the wheel's own member does not make the client redraw.
void SendBalances(Profile& player)
{
    for (const char* member : {"Gold", "Silver"})
        player.Edit(member);
}

/// Each prize is credited once, and then the wheel shows no sector.
void CreditHeldPrize(Call& call, Profile& player)
{
    const Value prize = player.Notes()["wheelPrize"];
    if (!prize.IsDictionary())
        return;
    Prizes::Grant(call, prize);
    player.EditNotes().Set("wheelPrize", Value());
    Wheel(player).Set("sector", 0);
}

/// Refused without an attempt or before the wait is over. A prize still held is credited first: the answer to its
/// roll may have been lost, and then the client never asks for it.
void Roll(Call& call)
{
    Profile& player = call.Player();
    const Value& present = player.Get("WheelOfFortune");
    if (present["attempts"].LongOr(0) < 1)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no attempt left");
    if (const int64_t wait = present["timeout"].LongOr(0) - player.GameTime(); wait > 0)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, fmt::format("{} s before the next roll", wait));
    CreditHeldPrize(call, player);

    const int64_t sector = DrawSector(call);
    const Value& prize = Sectors(call).Items()[static_cast<size_t>(sector - 1)];
    player.EditNotes().Set("wheelPrize", prize.Clone());

    Value& wheel = Wheel(player);
    wheel.Set("attempts", present["attempts"].LongOr(0) - 1);
    wheel.Set("sector", sector);
    const int64_t wait = call.document["server"]["wheel"]["secondsBetweenSpins"].LongOr(0);
    wheel.Set("timeout", player.GameTime() + wait);
    SendBalances(player);
}

/// The client asks again until it hears an answer, so a repeat succeeds and credits nothing.
void CreditPrize(Call& call)
{
    Profile& player = call.Player();
    CreditHeldPrize(call, player);
    SendBalances(player);
}

const Area WHEEL("wheel", [](Routes& routes) {
    routes.Post("/gamble/wheel/roll", Roll);
    routes.Post("/gamble/wheel/reward", CreditPrize);
});

} // namespace
} // namespace backend
