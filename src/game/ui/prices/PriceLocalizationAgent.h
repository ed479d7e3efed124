#pragma once

#include <string>

namespace engine {
class Label;
}

/// The prices of what is sold for real money, as a label can show them.
namespace PriceLocalizationAgent {

std::string GetLocalizedString(const std::string& itemId, const engine::Label& textMesh);

/// The store's own text for a price, unless the label's font lacks one of its characters, such as the currency's sign.
std::string ShowableStorePrice(const std::string& storeText, double price, const std::string& isoCurrencyCode,
                               const engine::Label& textMesh);

} // namespace PriceLocalizationAgent
