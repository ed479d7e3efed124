/*
 * Fills a Culture from ICU's locale data. Find() turns a name into an ICU locale, checks it
 * against the known ones, and takes separators, money patterns and the date pattern from the
 * formats ICU makes for it. SpecificNames() ranks the locales so that OfCurrency() can simply take
 * the first one that uses a currency. The invariant culture and the list of names are kept; any
 * other culture is built anew at each call.
 */
#include "engine/base/Culture.h"

#include "engine/base/Text.h"

#include <fmt/format.h>
#include <unicode/decimfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/ucurr.h>

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

namespace engine {

namespace {

std::string Utf8(const icu::UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

// A view of ICU's own array, which the caller must not free.
std::span<const icu::Locale> KnownLocales()
{
    int count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    return {locales, static_cast<std::size_t>(count)};
}

/// A known language will do with any real country: a phone can be set to Russian in Germany.
bool IsKnown(const icu::Locale& locale)
{
    const std::string_view language = locale.getLanguage();
    const std::string_view country = locale.getCountry();
    // The three-letter code is empty for a country ICU does not know, so a made-up one fails. A
    // name without a country needs a listed locale that has none either. Variants are refused.
    return !*locale.getVariant() && std::ranges::any_of(KnownLocales(), [&](const icu::Locale& known) {
        return known.getLanguage() == language && (known.getCountry() == country || *locale.getISO3Country());
    });
}

std::string CurrencyOf(const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    UChar code[4];
    const int length = ucurr_forLocale(locale.getName(), code, std::size(code), &status);
    // A failure gives an empty code, which callers must tell apart from a real one.
    return U_SUCCESS(status) ? Utf8(icu::UnicodeString(code, length)) : "";
}

/// Turns "#,##0.00 ¤" into "n $".
std::string SimplePattern(std::string_view pattern)
{
    // The first and last digit place enclose the separators too, so the whole number becomes one
    // "n" and only the symbol and the text around it remain.
    const std::size_t first = pattern.find_first_of("#0");
    const std::size_t last = pattern.find_last_of("#0");
    return Text::Replace(std::string(pattern).replace(first, last - first + 1, "n"), "¤", "$");
}

void ReadNumberFormats(Culture& culture, const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(locale, status));
    const auto* money = dynamic_cast<const icu::DecimalFormat*>(format.get());
    // Without a decimal format, the culture keeps the defaults of the invariant one.
    if (!money)
        return;

    using Symbols = icu::DecimalFormatSymbols;
    const Symbols& symbols = *money->getDecimalFormatSymbols();
    culture.decimalSeparator = Utf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol));
    // Many fonts lack the narrow no-break space.
    culture.groupSeparator =
        Text::Replace(Utf8(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol)), "\u202F", "\u00A0");
    // Without a currency there is no symbol to look up, and the general "¤" stays.
    if (!culture.currencyCode.empty())
        culture.currencySymbol = Utf8(symbols.getSymbol(Symbols::kCurrencySymbol));
    culture.currencyDecimals = money->getMaximumFractionDigits();

    icu::UnicodeString pattern;
    // ICU writes a separate negative form after a semicolon. "¤#,##0.00" alone gives "$n" and
    // "-$n"; followed by ";(¤#,##0.00)" it gives "($n)" for the negative.
    const auto sides = Text::Split(Utf8(money->toPattern(pattern)), ';');
    culture.currencyPattern = SimplePattern(sides.front());
    culture.negativeCurrencyPattern = sides.size() > 1 ? SimplePattern(sides[1]) : "-" + culture.currencyPattern;
}

void ReadDatePattern(Culture& culture, const icu::Locale& locale)
{
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    icu::UnicodeString pattern;
    // A single "y" writes the year in full, so "dd.MM.yy" becomes "dd.MM.y" and ends in 2024
    // rather than 24.
    if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get()))
        culture.shortDatePattern = Text::Replace(Utf8(simple->toPattern(pattern)), "yy", "y");
}

/// Lower for a better home of its currency, whose code starts with that of the country that issues it.
int HomeRank(const icu::Locale& locale)
{
    const std::string currency = CurrencyOf(locale);
    const std::string_view country = locale.getCountry();
    // No country has the code EU, so the euro is given to Germany.
    const bool issues = currency == "EUR" ? country == "DE" : currency.starts_with(country);
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale likeliest("und", locale.getCountry());
    likeliest.addLikelySubtags(status);
    const bool mainLanguage = std::string_view(likeliest.getLanguage()) == locale.getLanguage();
    // The issuing country weighs more than the language. For the dollar, en-US ranks 0, es-US 1
    // and es-EC 2.
    return (issues ? 0 : 2) + (mainLanguage ? 0 : 1);
}

std::vector<std::string> ListSpecificNames()
{
    std::vector<std::pair<int, std::string>> ranked;
    for (const icu::Locale& locale : KnownLocales())
        if (*locale.getISO3Country() && !*locale.getVariant())
            ranked.emplace_back(HomeRank(locale), fmt::format("{}-{}", locale.getLanguage(), locale.getCountry()));
    std::ranges::sort(ranked);

    std::vector<std::string> names;
    // Locales that differ only in script share a name, as with the Cyrillic and Latin forms of
    // sr-RS. They also share a rank, so sorting puts them side by side and a look at the last name
    // is enough.
    for (const auto& [rank, name] : ranked)
        if (names.empty() || names.back() != name)
            names.push_back(name);
    return names;
}

} // namespace

const Culture& Culture::Invariant()
{
    // Never deleted, so the reference stays valid even while other static objects are being
    // destroyed.
    static const Culture* const invariant = new Culture;
    return *invariant;
}

std::optional<Culture> Culture::Find(std::string_view name)
{
    if (name.empty())
        return Invariant();
    const icu::Locale locale(Text::Replace(name, "-", "_").c_str());
    if (!IsKnown(locale))
        return std::nullopt;

    Culture culture;
    culture.name = Text::Replace(locale.getBaseName(), "_", "-");
    // Has to be set before ReadNumberFormats(), which takes a currency symbol only if there is a
    // code.
    culture.currencyCode = *locale.getCountry() ? CurrencyOf(locale) : "";
    // Numbers are always written in Latin digits, so they take the separators that go with those.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale latin = locale;
    latin.setKeywordValue("numbers", "latn", status);
    ReadNumberFormats(culture, latin);
    ReadDatePattern(culture, latin);
    return culture;
}

Culture Culture::Named(std::string_view name)
{
    if (auto culture = Find(name))
        return std::move(*culture);
    throw std::invalid_argument(fmt::format("There is no culture '{}'", name));
}

std::vector<std::string> Culture::SpecificNames()
{
    static const std::vector<std::string> names = ListSpecificNames();
    return names;
}

std::optional<Culture> Culture::OfCurrency(std::string_view code)
{
    const std::string sought = Text::Upper(code);
    // A locale whose currency cannot be found has an empty code, so an empty request must not be
    // compared or it would match that one.
    for (const std::string& name : SpecificNames())
        if (!sought.empty() && CurrencyOf(icu::Locale(name.c_str())) == sought)
            return Find(name);
    return std::nullopt;
}

std::optional<double> Culture::ParseNumber(std::string_view text) const
{
    // Group separators go first, since one may be a full stop: with German separators "1.234,5"
    // becomes "1234,5" and then "1234.5".
    std::string plain = Text::Replace(text, groupSeparator, "");
    if (Text::IsBlank(groupSeparator))
        std::erase(plain, ' ');
    // A full stop that is left here is no separator of this culture. The text is refused, or the
    // stop would pass for the decimal separator below.
    if (decimalSeparator != "." && Text::Contains(plain, "."))
        return std::nullopt;
    return Text::ParseDouble(Text::Replace(plain, decimalSeparator, "."));
}

} // namespace engine
