/*
 * Builds a product from one JSON entry of the catalogue. Each field is read by its key in the
 * constructor's list, with two helpers for the fields that need more: ReadAliases for the ids in
 * other stores, and ReadCost for a real-money cost that may be written with a decimal comma.
 */
#include "game/bank/products/CorvaneProduct.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"

namespace {

// An entry with an unknown market or an empty alias is passed over silently. A second alias for
// the same store is logged, and the first one stays.
OrderedMap<Store, std::string> ReadAliases(const Value& list)
{
    static const OrderedMap<std::string, Store> MARKETS = {
        {"google", Store::GooglePlay},     {"appstore_mac", Store::MacAppStore}, {"appstore", Store::AppleAppStore},
        {"winstore", Store::WindowsStore}, {"amazon", Store::AmazonApps},        {"udp", Store::UDPStore},
        {"ruStore", Store::RuStore}};

    OrderedMap<Store, std::string> aliases;
    for (const Value& item : list.Items()) {
        const JsonPrefs entry(item);
        const Store* store = MARKETS.Find(entry.ValueString("market"));
        const std::string alias = entry.ValueString("alias");
        if (store && !alias.empty() && !aliases.TryAdd(*store, alias))
            Log::Error(Format("Duplicate alias found: {0} => {1}", alias, *store), true);
    }
    return aliases;
}

/// The store's cost may come as a text with a decimal comma ("1,99" costs 1.99), where the reader's general rule
/// would take the comma between digit groups and read 199. A text that also has a point, or that has no decimal comma
/// but several groups ("1,299,000"), keeps the general rule.
double ReadCost(const JsonPrefs& entry, std::string_view key)
{
    const Value cost = entry.Value(key);
    const bool decimalComma =
        cost.IsText() && Text::Contains(cost.AsText(), ",") && !Text::Contains(cost.AsText(), ".");
    // The general rule is reached through a failed parse: "1,99" becomes "1.99" and is returned,
    // but "1,299,000" becomes "1.299.000", which is no number, and falls through to the reader
    // below.
    if (const std::optional<double> decimal =
            decimalComma ? Text::ParseDouble(Text::Replace(cost.AsText(), ",", ".")) : std::nullopt)
        return *decimal;
    return entry.ValueDouble(key);
}

} // namespace

// A type name that does not parse makes the product Silver. The sprite name keeps a missing key
// apart from an empty value, because BankItemPrice treats the two differently. The full price is
// not read here and stays empty until SetFullPrice.
CorvaneProduct::CorvaneProduct(const JsonPrefs& entry)
    : id(entry.ValueString("id")),
      idInt(entry.ValueInt("idInt")),
      type(ParseEnum<ProductType>(entry.ValueString("type"), true).value_or(ProductType::Silver)),
      title(entry.ValueString("title")),
      spriteName(entry.Contains("spriteName") ? std::optional(entry.ValueString("spriteName")) : std::nullopt),
      aliases(ReadAliases(entry.Value("aliases"))),
      iapProductType(static_cast<StoreProductKind>(entry.ValueInt("iapType"))),
      vipSeconds(entry.ValueInt("vipSeconds")),
      trialInSeconds(entry.ValueInt("trialVipSeconds")),
      price(entry.ValuePrice("price")),
      bonusPrice(entry.ValuePrice("bonusPrice")),
      trialPrice(entry.ValuePrice("trialPrice")),
      showBonusPrice(entry.ValueBool("showBonusPrice")),
      costForPlayer(ReadCost(entry, "costForPlayer")),
      isActive(entry.ValueBool("isActive")),
      animated(entry.ValueBool("animated")),
      forCash(entry.ValueBool("forCash")),
      currency(entry.ValueString("currency"))
{
}
