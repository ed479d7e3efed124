// Payments for real money. The store tells the server of each payment before it tells the game, with a receipt that
// only a holder of the store's key can make; the server credits it once, and the game learns of it from the whole
// profile of its next save. A payment whose answer was lost is asked again under its id until an answer comes, or the
// player calls it off: the store then cancels the id here, and learns whether the first asking had been credited.
// Kits are credited by their own area. Also the flash sale that every player is given once.

#include "backend/game_server/GameServer.h"
#include "backend/game_server/Kits.h"
#include "backend/game_server/LogLine.h"
#include "backend/game_server/Offers.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"
#include "backend/game_server/TableVersions.h"
#include "engine/base/Digest.h"
#include "engine/base/Logger.h"
#include "engine/device/Config.h"

#include <fmt/format.h>

namespace backend {
namespace {

using namespace engine;

constexpr const char* STORE_ALIAS_MARKET = "ruStore";
/// The store's ids are UUIDs; room to spare, but no room for a page of text.
constexpr size_t MAX_PURCHASE_ID_BYTES = 64;

/// The entry of "DonateCatalog" whose "id" is the product, or whose store alias is; null for neither.
const Value* FindProduct(const Call& call, const std::string& productId)
{
    for (const Value& entry : call.document["options"]["DonateCatalog"].Items()) {
        if (entry["id"] == productId)
            return &entry;
        for (const Value& alias : entry["aliases"].Items())
            if (alias["market"] == STORE_ALIAS_MARKET && alias["alias"] == productId)
                return &entry;
    }
    return nullptr;
}

bool ReceiptChecksOut(const Call& call)
{
    const std::string key = Config::GetText("store.key", DEFAULT_STORE_KEY);
    const std::string expected = Digest::Sha512(
        fmt::format("{}\n{}\n{}\n{}", key, call.Text("account"), call.Text("productId"), call.Text("purchaseId")));
    return Digest::SameSecret(call.Text("receipt"), expected);
}

/// VIP time starts from now, or from the end of the time that the player still has.
void CreditVip(Profile& player, const Value& product, Call& call)
{
    const bool wasVip = player.IsVip();
    int64_t seconds = product["vipSeconds"].LongOr(0);
    const int64_t renewal = call.document["options"]["VIPRenewal"]["items"][product["id"].TextOr("")].LongOr(0);
    if (wasVip && renewal > 0)
        seconds = renewal;
    const int64_t from = std::max(call.now, player.Get("VipExpiration").LongOr(0));
    player.Set("VipExpiration", from + seconds);
    player.Set("IsPlayerVip", true);
}

/// A live bank offer of the lot's currency gives its own amount, until the player has had as many as he may.
Money BankLotAmount(const Profile& player, const Value& product, const Call& call)
{
    const Money money = Money::Read(product["price"]);
    const char* limit =
        money.currency == Currency::Gold ? "IsGoldDiscountLimitReached" : "IsSilverDiscountLimitReached";
    const Value* offer = Offers::Live(call, "BankOffers", product["id"]);
    if (!offer || player.Get(limit).BoolOr(false))
        return money;
    try {
        const Money offered = Money::Read((*offer)["price"]);
        return offered.currency == money.currency ? offered : money;
    } catch (const std::exception&) { // an offer without a whole "price" is no offer
        return money;
    }
}

/// The extra days of a live VIP offer.
int64_t VipOfferSeconds(const Profile& player, const Value& product, const Call& call)
{
    const Value* offer = Offers::Live(call, "VIPOffers", product["id"]);
    if (!offer || player.Get("IsVipDiscountLimitReached").BoolOr(false))
        return 0;
    return std::max<int64_t>(0, (*offer)["durationDiff"].LongOr(0)) * DAY;
}

void Credit(Profile& player, const Value& product, Call& call)
{
    const std::string type = product["type"].TextOr("");
    // A kit may also be of another type, as the VIP kit is.
    if (type == "Kit" || Kits::IsKit(call, product["id"].TextOr(""))) {
        Kits::Credit(player, product, call);
    } else if (type == "Gold" || type == "Silver") {
        const Money money = BankLotAmount(player, product, call);
        if (fmt::format("{}", money.currency) != type)
            throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "the lot's currency is not the product's");
        player.Earn(money);
    } else if (type == "Vip") {
        CreditVip(player, product, call);
        player.Set("VipExpiration", player.Get("VipExpiration").LongOr(0) + VipOfferSeconds(player, product, call));
    } else {
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "a product of no known type");
    }
}

/// The purchase id of a store's request whose receipt checks out.
const std::string& CheckedPurchaseId(const Call& call)
{
    if (!ReceiptChecksOut(call))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "the receipt does not check out");
    const std::string& purchaseId = call.Text("purchaseId");
    Require(purchaseId.size() <= MAX_PURCHASE_ID_BYTES,
            fmt::format("a purchase id of {} bytes, {} at most", purchaseId.size(), MAX_PURCHASE_ID_BYTES));
    return purchaseId;
}

bool IsCredited(const Call& call, const std::string& purchaseId)
{
    return call.db.Row("SELECT 1 FROM store_payments WHERE purchase = ?", purchaseId).has_value();
}

/// Unsigned: the receipt is its proof. A purchase id that is known answers as it did the first time; one that the
/// store has cancelled is refused, however late its payment comes.
void Payment(Call& call)
{
    const std::string& purchaseId = CheckedPurchaseId(call);
    if (purchaseId.empty() || IsCredited(call, purchaseId))
        return;
    if (call.db.Row("SELECT 1 FROM store_cancellations WHERE purchase = ?", purchaseId))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "the purchase was cancelled");

    const int64_t account = call.Int("account");
    const Value* product = FindProduct(call, call.Text("productId"));
    if (!product)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such product");
    Profile player(call, account);
    Credit(player, *product, call);
    player.Store();
    call.db.Run("INSERT INTO store_payments (purchase, player, product, time) VALUES (?, ?, ?, ?)", purchaseId, account,
                (*product)["id"].TextOr(""), call.now);
    Logger::Info(fmt::format("[Server] Payment {} of {} credited to {}", ForLog(purchaseId),
                             (*product)["id"].TextOr(""), account));
}

/// Unsigned, as the payment. Answers "paid" true for a purchase that was credited already, which no cancel undoes;
/// otherwise the id can never be credited from now on. Asked again, it answers the same.
void Cancellation(Call& call)
{
    const std::string& purchaseId = CheckedPurchaseId(call);
    if (purchaseId.empty())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no purchase id");
    const bool paid = IsCredited(call, purchaseId);
    if (!paid)
        call.db.Run("INSERT OR IGNORE INTO store_cancellations (purchase, time) VALUES (?, ?)", purchaseId, call.now);
    call.answer.Set("paid", paid);
    Logger::Info(fmt::format("[Server] Purchase {} called off: {}", ForLog(purchaseId),
                             paid ? "it was credited already" : "cancelled"));
}

/// Each player is given the sale of "server/flashSale" once, and keeps it until its end.
const Upkeep FLASH_SALE("flash sale", [](Profile& player, Call& call) {
    const Value& sale = player.Get("FlashSale");
    if (sale.IsDictionary() && sale.Has("lifetimeEnd") && sale["lifetimeEnd"].LongOr(0) <= call.now)
        player.Set("FlashSale", Value::NewDictionary());

    const Value& option = call.document["server"]["flashSale"];
    if (!option.Has("id") || player.Notes()["flashSaleGiven"].BoolOr(false))
        return;
    player.Set("FlashSale",
               ValueDictionary{{"id", option["id"]}, {"lifetimeEnd", call.now + option["seconds"].LongOr(0)}});
    player.EditNotes().Set("flashSaleGiven", true);
});

const Area STORE("store", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS store_payments (
            purchase TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players,
            product TEXT NOT NULL, time INTEGER NOT NULL);
    )");
    routes.Migration(TableVersion::StoreCancels, R"(
        CREATE TABLE store_cancellations (purchase TEXT PRIMARY KEY, time INTEGER NOT NULL);
    )");
    // Every load of the options asks when the player last paid, which without it reads every payment of every player.
    routes.Migration(TableVersion::PaymentsByPlayer,
                     "CREATE INDEX store_payments_by_player ON store_payments (player, time)");
    routes.PostUnsigned("/store/payment", Payment);
    routes.PostUnsigned("/store/cancel", Cancellation);
});

} // namespace
} // namespace backend
