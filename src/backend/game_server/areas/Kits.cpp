// Kits for real money. The profile's "Kits" is made anew for every whole profile, from the options' section "Kits" and
// what the player has bought; the store's payments credit them. Base kits are sold for a window that starts when the
// player is first shown one; newbie kits within a window that starts with his first whole profile.

#include "backend/game_server/Kits.h"

#include "backend/game_server/Catalogue.h"
#include "backend/game_server/Crews.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"
#include "engine/base/Logger.h"

#include <fmt/format.h>

namespace backend {
namespace {

using namespace engine;

constexpr int64_t HOUR_SECONDS = int64_t{60} * 60;
constexpr const char* GOLD_KIT = "corvane.gold_kit";
constexpr int64_t GOLD_KIT_AT_ONCE = 100; ///< The rest of the gold kit comes a day at a time.

const Value& Section(const Call& call)
{
    return call.document["options"]["Kits"];
}

/// The area's own notes: when the player was first shown each kit, and how often he has bought it.
Value& Notes(Profile& player)
{
    Value& notes = player.EditNotes().AsDictionary()["kits"];
    if (!notes.IsDictionary())
        notes = ValueDictionary{{"seen", Value::NewDictionary()}, {"bought", Value::NewDictionary()}};
    return notes;
}

int64_t Purchases(Profile& player, const std::string& itemId)
{
    return Notes(player)["bought"][itemId].LongOr(0);
}

void CountPurchase(Profile& player, const std::string& itemId)
{
    Notes(player).At("bought").Set(itemId, Purchases(player, itemId) + 1);
}

const Value* BaseKitOf(const Call& call, const std::string& itemId)
{
    for (const Value& kit : Section(call)["Base"].Items())
        if (kit["itemId"] == itemId)
            return &kit;
    return nullptr;
}

const Value* NewbieKitOf(const Call& call, const std::string& itemId)
{
    const Value& kit = Section(call)["Newbie"][itemId];
    return kit.IsDictionary() ? &kit : nullptr;
}

/// The newbie window, in Unix seconds. It opens at the first whole profile, after the cooldown; before that, none.
std::pair<int64_t, int64_t> NewbieWindow(Profile& player, const Call& call)
{
    const int64_t first = Notes(player)["firstWhole"].LongOr(0);
    if (first == 0)
        return {0, 0};
    const int64_t from = first + Section(call)["newbieCooldown"].LongOr(0);
    return {from, from + Section(call)["newbieDuration"].LongOr(0)};
}

bool InNewbieWindow(Profile& player, const Call& call)
{
    const auto [from, to] = NewbieWindow(player, call);
    return from != 0 && from <= call.now && call.now < to;
}

/// Seconds left of the kit's window, or none for a kit whose window has closed. An infinite kit has no window.
std::optional<int64_t> SecondsLeft(Profile& player, const Call& call, const Value& kit)
{
    if (kit["infinite"].BoolOr(false) || !kit.Has("duration"))
        return INT64_MAX;
    const std::string id = kit["itemId"].ToString();
    Value& seen = Notes(player).At("seen");
    if (!seen.Has(id))
        seen.Set(id, call.now);
    const int64_t left = seen[id].LongOr(call.now) + kit["duration"].LongOr(0) - call.now;
    return left > 0 ? std::optional(left) : std::nullopt;
}

bool MayStillBuy(Profile& player, const Value& kit)
{
    const int64_t unitId = kit["tankId"].LongOr(0);
    if (unitId != 0)
        return !player.OwnsUnit(unitId);
    return Purchases(player, kit["itemId"].ToString()) < kit["maxPurchaseCount"].LongOr(1);
}

Value OfferedBaseKits(Profile& player, const Call& call)
{
    Value offered = Value::NewList();
    for (const Value& kit : Section(call)["Base"].Items()) {
        if (!kit.Has("itemId") || !MayStillBuy(player, kit))
            continue;
        const std::optional<int64_t> left = SecondsLeft(player, call, kit);
        if (!left)
            continue;
        Value shown = kit.Clone();
        if (shown.Has("duration") && !kit["infinite"].BoolOr(false))
            shown.Set("duration", *left);
        offered.Add(std::move(shown));
    }
    return offered;
}

Value OfferedNewbieKits(Profile& player, const Call& call)
{
    const auto [from, to] = NewbieWindow(player, call);
    const bool open = InNewbieWindow(player, call);
    Value offered = Value::NewDictionary();
    for (const auto& [id, kit] : Section(call)["Newbie"].Entries()) {
        Value shown = kit.Clone();
        shown.Set("availableFrom", from);
        shown.Set("availableTo", to);
        shown.Set("needToShow", open && Purchases(player, id) == 0);
        offered.Set(id, std::move(shown));
    }
    return offered;
}

/// The unit that a camouflage or weapon of a kit goes on: the kit's own, or else the current one.
Value& TargetUnit(Profile& player, int64_t unitId)
{
    const int64_t target = unitId != 0 ? unitId : player.Get("CurrentTank").LongOr(0);
    return player.EditUnit(target);
}

/// Rents the item for its lifetime and puts it on the unit.
void GiveItem(Profile& player, const Call& call, Value& unit, const char* catalogue, const char* installed,
              const char* owned, int64_t id)
{
    const Value& entry = Catalogue::Entry(call, catalogue, id);
    const double hours = entry["lifetime"].DoubleOr(0);
    Value record = ValueDictionary{
        {"id", id}, {"lifetime", hours}, {"deathTime", static_cast<double>(player.GameTime()) + hours * HOUR_SECONDS}};
    Value& items = unit.At(owned);
    std::erase_if(items.AsList(), [id](const Value& item) { return item["id"].ToLong() == id; });
    items.Add(std::move(record));
    unit.Set(installed, id);
}

void GiveFittings(Profile& player, const Call& call, int64_t unitId, int64_t camouflageId, int64_t decalId)
{
    if (camouflageId > 0)
        GiveItem(player, call, TargetUnit(player, unitId), "patterns", "camouflageId", "ownedCamouflages",
                 camouflageId);
    if (decalId > 0)
        GiveItem(player, call, TargetUnit(player, unitId), "decals", "decalId", "ownedDecals", decalId);
}

void AddVipDays(Profile& player, const Call& call, int64_t days)
{
    const int64_t from = std::max(call.now, player.Get("VipExpiration").LongOr(0));
    player.Set("VipExpiration", from + days * DAY);
    player.Set("IsPlayerVip", true);
}

void CreditBaseKit(Profile& player, Call& call, const Value& kit)
{
    const std::string id = kit["itemId"].ToString();
    Require(MayStillBuy(player, kit) && SecondsLeft(player, call, kit).has_value(),
            "the kit is no longer for sale to him");

    const int64_t unitId = kit["tankId"].LongOr(0);
    if (unitId > 0) {
        Catalogue::Entry(call, "tanks", unitId);
        player.AddUnit(unitId);
    }
    GiveFittings(player, call, unitId, kit["camouflageId"].LongOr(0), kit["decalId"].LongOr(0));
    player.Earn(Money::Gold(kit["gold"].LongOr(0)));
    player.Earn(Money::Silver(kit["silver"].LongOr(0)));
    if (const int64_t days = kit["vip"].LongOr(0); days > 0)
        AddVipDays(player, call, days);
    if (const int64_t crewId = kit["crewId"].LongOr(0); crewId > 0 && Crews::AreOn(call))
        Crews::Give(player, call, crewId, unitId != 0 ? unitId : player.Get("CurrentTank").LongOr(0));
    CountPurchase(player, id);
}

/// The first part at once; each new day after that sets the next part ready to be taken.
void StartGoldKit(Profile& player)
{
    player.Earn(Money::Gold(GOLD_KIT_AT_ONCE));
    Notes(player).Set("goldKit",
                      ValueDictionary{{"scheduled", GOLD_KIT_AT_ONCE}, {"until", player.Get("NextDayServerTime")}});
}

void GiveContent(Profile& player, const Call& call, const Value& content)
{
    const int64_t unitId = content["Vehicle"].LongOr(0);
    if (unitId > 0) {
        Catalogue::Entry(call, "tanks", unitId);
        player.AddUnit(unitId);
    }
    GiveFittings(player, call, unitId, content["Pattern"].LongOr(0), content["Decal"].LongOr(0));
}

void CreditNewbieKit(Profile& player, Call& call, const Value& product, const std::string& id)
{
    Require(InNewbieWindow(player, call) && Purchases(player, id) == 0, "past the newbie kit's time, or bought");
    const Value& kit = *NewbieKitOf(call, id);
    if (product["type"] == "Vip") {
        const int64_t from = std::max(call.now, player.Get("VipExpiration").LongOr(0));
        player.Set("VipExpiration", from + product["vipSeconds"].LongOr(0));
        player.Set("IsPlayerVip", true);
    } else if (id == GOLD_KIT) {
        StartGoldKit(player);
    } else {
        Require(kit["content"].IsDictionary(), fmt::format("the kit {} holds no content", id));
        GiveContent(player, call, kit["content"]);
    }
    CountPurchase(player, id);
}

/// Each new day readies the next part of a bought gold kit, until all that it promised has been given.
const Upkeep GOLD_KIT_DAYS("gold kit", [](Profile& player, Call& call) {
    if (!player.Notes()["kits"]["goldKit"].IsDictionary())
        return;
    Value& goldKit = Notes(player).At("goldKit");
    const Value& dayEnd = player.Get("NextDayServerTime");
    if (goldKit["until"] == dayEnd)
        return;
    goldKit.Set("until", dayEnd);
    const Value* kit = NewbieKitOf(call, GOLD_KIT);
    const int64_t total = kit ? (*kit)["displayedAmount"].LongOr(0) : 0;
    const int64_t scheduled = goldKit["scheduled"].LongOr(0);
    const int64_t part = std::min(kit ? (*kit)["dailyReward"].LongOr(0) : 0, total - scheduled);
    if (part <= 0)
        return;
    goldKit.Set("scheduled", scheduled + part);
    player.Set("GoldKitAwardVal", part);
    player.Set("GoldKitAwardIsObtained", false);
});

} // namespace

void Kits::FillProfileKits(Profile& player, Call& call)
{
    if (!Notes(player).Has("firstWhole"))
        Notes(player).Set("firstWhole", call.now);
    // The client shows no kit at all without "Base", so it is always sent, even when empty.
    player.Set("Kits",
               ValueDictionary{{"Base", OfferedBaseKits(player, call)}, {"Newbie", OfferedNewbieKits(player, call)}});
}

bool Kits::IsKit(const Call& call, const std::string& productId)
{
    return NewbieKitOf(call, productId) || BaseKitOf(call, productId);
}

void Kits::Credit(Profile& player, const Value& product, Call& call)
{
    const std::string id = product["id"].TextOr("");
    if (NewbieKitOf(call, id))
        CreditNewbieKit(player, call, product, id);
    else if (const Value* kit = BaseKitOf(call, id))
        CreditBaseKit(player, call, *kit);
    else
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such kit");
    Logger::Info(fmt::format("[Server] Kit {} given to {}", id, player.Id()));
}

} // namespace backend
