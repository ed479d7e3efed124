/*
 * Asks ICU for the English name of a locale that Culture::Find knows, with hyphens turned into
 * underscores; otherwise the result stays empty.
 */
#include "engine/base/LocaleNames.h"

#include "engine/base/Culture.h"
#include "engine/base/Text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {

std::string EnglishLocaleName(std::string_view locale)
{
    std::string name;
    if (!locale.empty() && Culture::Find(locale)) {
        icu::UnicodeString display;
        icu::Locale(Text::Replace(locale, "-", "_").c_str()).getDisplayName(icu::Locale::getEnglish(), display);
        display.toUTF8String(name);
    }
    return name;
}

} // namespace engine
