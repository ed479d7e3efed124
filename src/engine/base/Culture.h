#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a language and region write numbers and money. A copy can be changed, say for another group separator.
struct Culture {
    std::string name; ///< Such as "ru-RU"; empty for the invariant culture.
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string currencySymbol = "¤";
    std::string currencyCode; ///< Such as "RUB"; empty without a region.
    int currencyDecimals = 2;
    std::string currencyPattern = "$n"; ///< "$" stands for the symbol and "n" for the number.
    std::string negativeCurrencyPattern = "-$n";
    std::string shortDatePattern = "MM/dd/yyyy"; ///< For CalendarTime::ToString().

    static const Culture& Invariant();
    /// By a name such as "en", "en-US" or "ru_RU", in any case.
    static std::optional<Culture> Find(std::string_view name);
    /// As Find(), but throws std::invalid_argument.
    static Culture Named(std::string_view name);
    /// The names of all cultures of a language and a country. A currency's home comes before its other users.
    static std::vector<std::string> SpecificNames();
    /// The culture that is at home with a currency, by its ISO 4217 code in any case: en-US for "USD".
    static std::optional<Culture> OfCurrency(std::string_view code);

    /// Reads a number that is written with this culture's separators.
    std::optional<double> ParseNumber(std::string_view text) const;
};

} // namespace engine
