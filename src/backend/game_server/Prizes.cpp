/*
 * Turns a prize from the options into a change of the player's profile. The prize's type picks
 * what is credited, and the share picks which of its members holds the amount; HasShare and Grant
 * both find these through KeysOf and ItemOf, so they look at the same numbers. Money and
 * consumables go straight to the profile, while patterns and weapons pass through Rent, which
 * edits the current unit's list.
 */
#include "backend/game_server/Prizes.h"

#include "backend/game_server/Catalogue.h"
#include "backend/game_server/Profile.h"

#include <algorithm>

namespace backend::Prizes {
namespace {

using namespace engine;

struct ShareKeys {
    const char* money;
    const char* amount;
    const char* lifetime;
};

ShareKeys KeysOf(Share share)
{
    switch (share) {
    case Share::Vip:
        return {"vipMoney", "vipAmount", "vipLifetime"};
    case Share::Ads:
        return {"adsMoney", "adsAmount", "adsLifetime"};
    default:
        return {"money", "amount", "lifetime"};
    }
}

/// The object of the prize's kind: "camouflage" for a pattern, as the options write it.
const Value& ItemOf(const Value& prize)
{
    const std::string& type = prize["type"].TextOr("");
    return prize[type == "cam" ? "camouflage" : type];
}

void Refuse()
{
    throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such prize");
}

/// A rent runs from now, or from the end of the one that the unit already has.
void Rent(Call& call, const char* catalogue, const char* owned, const char* installed, const Value& item,
          int64_t seconds)
{
    const int64_t id = item["id"].LongOr(0);
    // Called only for its check of the id, before anything of the unit is edited.
    Catalogue::Entry(call, catalogue, id);
    Profile& player = call.Player();
    const int64_t unitId = player.Get("CurrentTank").LongOr(0);
    Value& unit = player.EditUnit(unitId);
    if (!unit[owned].IsList())
        unit.Set(owned, Value::NewList());
    Value& rents = unit.At(owned);
    const double hours = static_cast<double>(seconds) / 3600;
    for (Value& rent : rents.AsList()) {
        if (rent["id"].LongOr(0) != id)
            continue;
        // A rent that has run out counts from now: at game time 1000, an hour ends at 4600 after
        // an old end of 400, but at 8600 after one of 5000.
        const double from = std::max(rent["deathTime"].DoubleOr(0), static_cast<double>(player.GameTime()));
        rent.Set("deathTime", from + static_cast<double>(seconds));
        // The lifetime is kept in hours and adds up over all extensions, while the deathTime is in
        // seconds.
        rent.Set("lifetime", rent["lifetime"].DoubleOr(0) + hours);
        return;
    }
    rents.Add(ValueDictionary{{"id", id}, {"lifetime", hours}, {"deathTime", player.GameTime() + seconds}});
    // A new rent is put on only where the unit has nothing installed, so it never replaces the
    // player's choice.
    if (unit[installed].LongOr(0) == 0)
        unit.Set(installed, id);
}

} // namespace

bool HasShare(const Value& prize, Share share)
{
    const ShareKeys keys = KeysOf(share);
    const std::string& type = prize["type"].TextOr("");
    if (type == "money")
        return prize[keys.money]["value"].LongOr(0) > 0;
    if (type == "consumable")
        return ItemOf(prize)[keys.amount].LongOr(0) > 0;
    if (type == "cam" || type == "decal")
        return ItemOf(prize)[keys.lifetime].LongOr(0) > 0;
    return false;
}

// HasShare is not asked here: a consumable without an amount for this share is credited as 0, not
// refused.
void Grant(Call& call, const Value& prize, Share share)
{
    const ShareKeys keys = KeysOf(share);
    const std::string& type = prize["type"].TextOr("");
    const Value& item = ItemOf(prize);
    Profile& player = call.Player();
    if (type == "money") {
        const Value& money = prize[keys.money];
        // Earn adds whatever sign it is given, so a negative prize would take money away.
        if (money["value"].LongOr(0) < 0)
            Refuse();
        player.Earn(Money::Read(money));
    } else if (type == "consumable") {
        const int64_t id = item["id"].LongOr(0);
        Catalogue::Entry(call, "consumables", id);
        player.AddConsumables(id, std::max<int64_t>(item[keys.amount].LongOr(0), 0));
    } else if (type == "cam") {
        Rent(call, "patterns", "ownedCamouflages", "camouflageId", item, item[keys.lifetime].LongOr(0));
    } else if (type == "decal") {
        Rent(call, "decals", "ownedDecals", "decalId", item, item[keys.lifetime].LongOr(0));
    } else {
        Refuse();
    }
}

} // namespace backend::Prizes
