#include "game/shop/catalogue/EntityDataCommon.h"

#include "game/core/json/JsonPrefs.h"

namespace {

/// Some lists write a flag as a number, and others as a boolean under another key. The number wins.
bool ReadFlag(const JsonPrefs& entry, std::string_view numberKey, std::string_view booleanKey)
{
    return entry.Contains(numberKey) ? entry.ValueInt(numberKey) > 0 : entry.ValueBool(booleanKey);
}

} // namespace

EntityDataCommon::EntityDataCommon(const JsonPrefs& entry)
    : id(entry.ValueInt("id")),
      availabilityLevel(entry.ValueInt("availabilityLevel")),
      position(entry.ValueInt("position")),
      isHidden(ReadFlag(entry, "hidden", "isHidden")),
      isVip(ReadFlag(entry, "vip", "isVip")),
      isComingSoon(entry.ValueInt("comingSoon") > 0),
      isSpecial(entry.ValueBool("special"))
{
    if (entry.Contains("price"))
        price = Price::FromDictionary(entry.Value("price"));
    if (entry.Contains("innapId"))
        innapId = entry.ValueString("innapId");
}
