#pragma once

#include "engine/base/Enum.h"
#include "game/core/logging/DT.h"

namespace HelpTools {

/// Takes only the name of one member: no number, no list of flags and no spaces around it.
template <NamedEnum E>
bool TryParseToEnum(std::string_view text, E& value, E defaultValue, bool showWarning = false, bool ignoreCase = false)
{
    const auto number = EnumTableOf<E>().Find(text, ignoreCase);
    value = number ? static_cast<E>(*number) : defaultValue;
    if (!number && showWarning)
        DT::LogError("Can't parse value {0} to enum of type {1}", text, EnumTableOf<E>().TypeName());
    return number.has_value();
}

/// The default is the member with the lowest number; negative ones count as the highest.
template <NamedEnum E>
bool TryParseToEnum(std::string_view text, E& value, bool ignoreCase = false)
{
    const E first = std::ranges::min(EnumValues<E>(), {}, [](E member) { return static_cast<std::uint64_t>(member); });
    return TryParseToEnum(text, value, first, false, ignoreCase);
}

template <NamedEnum E>
E GetParsedEnumValue(std::string_view text, E defaultValue, bool showWarning = false, bool ignoreCase = false)
{
    E value;
    TryParseToEnum(text, value, defaultValue, showWarning, ignoreCase);
    return value;
}

} // namespace HelpTools
