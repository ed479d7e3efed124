/*
 * Turns the player's country code and the interface language into the codes that the ad service
 * takes, and fills its two records with them. Both builders read the profile's country once and
 * derive two fields from that raw code: the country through one table, the GDPR flag through
 * another. Lookups fold the code to lower case first, so the case in which the profile holds it
 * doesn't matter. Nothing is cached here, so a record reflects the profile, language and screen at
 * the time of the call.
 */
#include "game/services/ads/PlayerWonConfigurator.h"

#include "engine/base/Text.h"
#include "engine/render/Screen.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>
#include <array>
#include <map>

namespace PlayerWonConfigurator {
namespace {

// Entries must stay lower case, since Holds lowers only the code that it looks up. The two tables
// are independent: "bg" is here but not in KNOWN_COUNTRIES, so a player from there is sent as "XX"
// with the GDPR flag at 1.
constexpr std::array GDPR_COUNTRIES = {"at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr",
                                       "de", "gr", "hu", "ie", "it", "lv", "lt", "lu", "mt", "nl",
                                       "pl", "pt", "ro", "sk", "si", "es", "se", "gb"};
constexpr std::array KNOWN_COUNTRIES = {"cn", "in", "us", "br", "ru", "mx", "jp", "vn", "tr", "ir", "de", "it",
                                        "fr", "es", "gb", "at", "iq", "ua", "pk", "za", "co", "ph", "eg", "ar",
                                        "ve", "id", "ng", "ca", "be", "nl", "pl", "cz", "ch", "cl", "my", "kz"};
constexpr const char* UNKNOWN_COUNTRY = "XX";
constexpr const char* PLATFORM = "unknown";
constexpr const char* NO_PLAYER = "Unknown";
constexpr int AGE = 18;
constexpr int MOST_AGE = 100;

template <size_t N>
bool Holds(const std::array<const char*, N>& codes, std::string_view code)
{
    const std::string lower = Text::Lower(code);
    return std::ranges::any_of(codes, [&](const char* each) { return lower == each; });
}

std::string PlayerCountry()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return profile ? profile->CountryCode() : "";
}

std::string InterfaceLanguage()
{
    return LanguageCode(EnumName(Localizer::Language()));
}

} // namespace

std::optional<std::string> Country(std::string_view countryCode)
{
    if (!Holds(KNOWN_COUNTRIES, countryCode))
        return std::nullopt;
    return Text::Upper(countryCode);
}

bool IsGdprUser(std::string_view countryCode)
{
    return Holds(GDPR_COUNTRIES, countryCode);
}

std::string LanguageCode(std::string_view languageName)
{
    // The transparent comparator lets find take the string_view without building a string. Names
    // match exactly, case included: "German" gives "deu", while "german" falls back to "eng".
    static const std::map<std::string, std::string, std::less<>> CODES = {
        {"English", "eng"}, {"French", "fra"},     {"German", "deu"},  {"Italian", "ita"}, {"Japanese", "jpn"},
        {"Korean", "kor"},  {"Portuguese", "por"}, {"Russian", "rus"}, {"Spanish", "spa"}};
    const auto found = CODES.find(languageName);
    return found == CODES.end() ? "eng" : found->second;
}

SessionDetails GetSessionDetails()
{
    const std::string country = PlayerCountry();
    return {.country = Country(country).value_or(UNKNOWN_COUNTRY),
            .plat = PLATFORM,
            .lang = InterfaceLanguage(),
            .pid = NO_PLAYER,
            .pid_type = "steam",
            .device = NO_PLAYER,
            .age = AGE,
            .min_age = 0,
            .max_age = MOST_AGE,
            .gg = Gender::n,
            .gdpr = IsGdprUser(country) ? 1 : 0};
}

ClientDetails GetClientDetails(std::string clientIp, std::string slotId)
{
    const std::string country = PlayerCountry();
    // Idfa is read at this moment: a record built before it is set has none, and its JSON then
    // lacks the key.
    ClientDetails details{.country = Country(country).value_or(UNKNOWN_COUNTRY),
                          .idfa = Idfa,
                          .plat = PLATFORM,
                          .lang = InterfaceLanguage(),
                          .ip = std::move(clientIp),
                          .w = Screen::Width(),
                          .h = Screen::Height(),
                          .pid = NO_PLAYER,
                          .pid_type = "steam",
                          .device = NO_PLAYER,
                          .age = AGE,
                          .gdpr = IsGdprUser(country) ? 1 : 0,
                          .media_files = true};
    // An empty id leaves slot_id unset, so the JSON omits the key instead of carrying an empty
    // string.
    if (!slotId.empty())
        details.slot_id = std::move(slotId);
    return details;
}

} // namespace PlayerWonConfigurator
