// The daily battle bonus, the award of each level gained, and the gold of the newbie kit.

#include "backend/game_server/Prizes.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"

#include <fmt/format.h>

#include <cmath>

namespace backend {
namespace {

using namespace engine;

constexpr int DEFAULT_SILVER_COEFFICIENT = 500;
constexpr float DEFAULT_GOLD_COEFFICIENT = 1;
/// Set by the ads' area when an advert for this bonus has been watched to its end.
constexpr const char* ADVERT_NOTE = "dailyBattleBonusAdvert";

/// A request that names a player names the caller, and no one else.
void RequireOwnPlayer(Call& call)
{
    const int64_t named = call.Int("playerId");
    Require(named == call.PlayerId(), fmt::format("playerId {} is not the caller, {}", named, call.PlayerId()));
}

const ValueList& CalendarDays(const Call& call)
{
    return call.document["options"]["DailyBattleBonus"]["days"].Items();
}

/// Whether the current day lies in what is left of the calendar once the missed days are taken off its end.
bool DayIsInCalendar(const Value& bonus, int64_t daysCount)
{
    return bonus["day"].LongOr(0) <= daysCount - bonus["missed"].LongOr(0);
}

ValueDictionary FreshCalendar()
{
    return {{"day", 1}, {"missed", 0}, {"isAvailable", true}, {"isAdsAvailable", true}};
}

/// A new day moves the calendar on when yesterday's bonus was taken; every day without a take is a missed one.
const Upkeep NEW_BONUS_DAY("daily battle bonus", [](Profile& player, Call& call) {
    if (!call.document["options"].Has("DailyBattleBonus"))
        return;
    const int64_t dayEnd = player.Get("NextDayServerTime").LongOr(0);
    const int64_t lastDayEnd = player.Notes()["dailyBattleBonusUntil"].LongOr(0);
    if (lastDayEnd == dayEnd && player.Get("DailyBattleBonus").IsDictionary())
        return;
    player.EditNotes().Set("dailyBattleBonusUntil", dayEnd);

    const Value present = player.Get("DailyBattleBonus");
    if (!present.IsDictionary()) {
        player.Set("DailyBattleBonus", FreshCalendar());
        return;
    }
    // A calendar that a new profile brings stands for today. The server's options can also keep it on its day for
    // good, so that a played test that runs across midnight meets no new bonus that it did not ask for.
    if (lastDayEnd == 0 || call.document["server"]["dailyBattleBonus"]["fixedDay"].BoolOr(false))
        return;
    const int64_t daysPassed = std::max<int64_t>((dayEnd - lastDayEnd) / DAY, 1);
    const bool wasTaken = !present["isAvailable"].BoolOr(true);
    int64_t day = present["day"].LongOr(1);
    int64_t missed = present["missed"].LongOr(0) + daysPassed - 1;
    if (wasTaken)
        ++day;
    else
        ++missed;
    Value next = ValueDictionary{{"day", day}, {"missed", missed}, {"isAvailable", true}, {"isAdsAvailable", true}};
    if (!DayIsInCalendar(next, std::ssize(CalendarDays(call))))
        next = FreshCalendar();
    player.Set("DailyBattleBonus", next);
});

/// Pays today's day once: the advert amount after a reported advert, else a VIP player's amount, else the plain one.
void TakeDailyBattleBonus(Call& call)
{
    RequireOwnPlayer(call);
    Profile& player = call.Player();
    const Value& bonus = player.Get("DailyBattleBonus");
    Require(bonus["isAvailable"].BoolOr(false), "today's bonus is taken");
    const ValueList& days = CalendarDays(call);
    const int64_t day = bonus["day"].LongOr(0);
    Require(day >= 1 && day <= std::ssize(days) && DayIsInCalendar(bonus, std::ssize(days)),
            "no such day of the calendar");
    const Value& entity = days[static_cast<size_t>(day - 1)];

    const bool afterAdvert = call.TextOr("isAdsWatched", "0") == "1";
    Prizes::Share share =
        player.IsVip() && Prizes::HasShare(entity, Prizes::Share::Vip) ? Prizes::Share::Vip : Prizes::Share::Plain;
    if (afterAdvert) {
        Require(bonus["isAdsAvailable"].BoolOr(false) && player.Notes()[ADVERT_NOTE].BoolOr(false),
                "no finished advert for today's bonus");
        Require(Prizes::HasShare(entity, Prizes::Share::Ads), fmt::format("day {} pays nothing for an advert", day));
        share = Prizes::Share::Ads;
    }
    Prizes::Grant(call, entity, share);
    player.EditNotes().Set(ADVERT_NOTE, false);

    Value& edited = player.Edit("DailyBattleBonus");
    edited.Set("isAvailable", false);
    edited.Set("isAdsAvailable", false);
    for (const char* member : {"Gold", "Silver"})
        player.Edit(member);
}

/// Gold rounds up from single precision, as the client works it out, so that the popup shows what is paid.
int64_t GoldAward(int level, float coefficient)
{
    return static_cast<int64_t>(std::ceil(static_cast<float>(level) * coefficient));
}

/// The award of the level after the last one awarded, while the player's level is above it.
void TakeLevelUpAward(Call& call)
{
    Profile& player = call.Player();
    const int last = player.Get("LastLevelUpAward").IntOr(1);
    Require(last < player.Level(), "no new level to award");
    const int level = last + 1;
    const Value& gameData = call.document["options"]["GameData"];
    const int64_t silverCoefficient = gameData["levelUpAwardCoeffSilver"].LongOr(DEFAULT_SILVER_COEFFICIENT);
    const auto goldCoefficient =
        static_cast<float>(gameData["levelUpAwardCoeffGold"].DoubleOr(DEFAULT_GOLD_COEFFICIENT));
    player.Earn(Money::Silver(level * silverCoefficient));
    player.Earn(Money::Gold(GoldAward(level, goldCoefficient)));
    player.AddFuel(player.MaxFuel());
    player.Set("LastLevelUpAward", level);
    for (const char* member : {"Gold", "Silver", "Fuel"})
        player.Edit(member);
}

void TakeNewbieGoldKitReward(Call& call)
{
    Profile& player = call.Player();
    Require(!player.Get("GoldKitAwardIsObtained").BoolOr(true), "the gold kit's award is taken, or none is due");
    player.Earn(Money::Gold(player.Get("GoldKitAwardVal").LongOr(0)));
    player.Set("GoldKitAwardIsObtained", true);
    player.Edit("Gold");
}

const Area BONUSES("bonuses", [](Routes& routes) {
    routes.Post("/player/getDailyBattleBonus", TakeDailyBattleBonus);
    routes.Post("/player/getLevelUpAward", TakeLevelUpAward);
    routes.Post("/player/getNewbieGoldKitReward", TakeNewbieGoldKitReward);
});

} // namespace
} // namespace backend
