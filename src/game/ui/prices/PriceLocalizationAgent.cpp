/*
 * Finds the price text for an item id. On a web platform the social network answers; elsewhere the
 * store's localized price wins over the catalogue's, and a translation under the label object's
 * name comes last. Store text goes through ShowableStorePrice, which rewrites it when the label
 * lacks one of its characters.
 */
#include "game/ui/prices/PriceLocalizationAgent.h"

#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "game/bank/iap/IapManager.h"
#include "game/bank/products/CorvaneProduct.h"
#include "game/core/extensions/TextExtensions.h"
#include "game/social/SocialSettings.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

namespace {

/// The catalogue's price, else the label's own text.
std::string CataloguePrice(const std::string& itemId, const Label& textMesh)
{
    for (const auto& [key, product] : GameData::productCatalog) {
        if (product->ID() == itemId)
            return DecimalExtensions::FormatCurrency(product->CostForPlayer(), product->Currency());
    }
    const std::string& name = textMesh.Object().Name();
    return Localizer::ContainsKey(name) ? Localizer::GetText(name) : "";
}

} // namespace

std::string PriceLocalizationAgent::GetLocalizedString(const std::string& itemId, const Label& textMesh)
{
    // Inside a network's site the network sells, in its own currency. A VIP lot's duration is no price.
    if (SocialSettings::IsWebPlatform() && textMesh.Object().Name().find("lblVipOfferTime") == std::string::npos) {
        // A network's answer is final; with no service the search goes on below.
        if (const Ref<ISocialService> network = SocialSettings::GetSocialService())
            return network->GetPriceById(itemId).PriceString();
    }
    // Worked out first, so it stands if the store is not initialized, does not know the item or
    // has no price text for it.
    std::string text = CataloguePrice(itemId, textMesh);
    if (const vendors::StoreController* store = IapManager::IsInitialized() ? IapManager::StoreController() : nullptr) {
        const vendors::Product* product = store->Products().WithID(itemId);
        if (product && !product->metadata.localizedPriceString.empty())
            text = ShowableStorePrice(product->metadata.localizedPriceString, product->metadata.localizedPrice,
                                      product->metadata.isoCurrencyCode, textMesh);
    }
    return text;
}

std::string PriceLocalizationAgent::ShowableStorePrice(const std::string& storeText, double price,
                                                       const std::string& isoCurrencyCode, const Label& textMesh)
{
    constexpr double PLACEHOLDER_PRICE = 0.02;
    const auto isShowable = [&](char32_t character) { return textMesh.HasCharacter(character); };
    // Decoding comes first because one character, such as a currency sign, may take several bytes.
    // A price of 0.02 or less skips the test and keeps the store's text.
    if (price <= PLACEHOLDER_PRICE || std::ranges::all_of(Text::Decode(storeText), isShowable))
        return storeText;
    // USD and 1234.5 become "USD 1,234.50" in a culture that groups thousands with commas.
    return Format(GameData::cultureInfo, "{0} {1:N2}", isoCurrencyCode, price);
}
