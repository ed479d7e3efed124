/*
 * Turns the section, which is one plain list, into link records, each built from five texts of its
 * entry.
 */
#include "game/startup/options/social/SocialPlatformsGroup.h"

#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

namespace {

// Null becomes an empty text, so a link may lack its icon, for instance; other values go through
// AsText.
std::string TextOrEmpty(const Value& value)
{
    return value.IsNull() ? "" : value.AsText();
}

// Keeps the order of the list and drops null entries: of three entries with a null in the middle,
// two links remain.
std::vector<SocialGroupLinkCommon> GetListOrEmpty(const Value& list)
{
    std::vector<SocialGroupLinkCommon> links;
    for (const Value& entry : list.Items()) {
        // Must come before the constructor, which looks up keys in the entry.
        SectionLists::Check(entry, Entries::ObjectsOrNull);
        if (!entry.IsNull())
            links.emplace_back(entry);
    }
    return links;
}

} // namespace

void SocialPlatformsGroup::Read(const JsonPrefs& section)
{
    SocialGroupLinkCommon = GetListOrEmpty(section.Data());
}

SocialGroupLinkCommon::SocialGroupLinkCommon(const Value& dictionary)
    : Name(TextOrEmpty(dictionary["name"])),
      Icon(TextOrEmpty(dictionary["icon"])),
      IconCdn(TextOrEmpty(dictionary["iconCdn"])),
      Url(TextOrEmpty(dictionary["url"])),
      LocalizationKey(TextOrEmpty(dictionary["localizationKey"]))
{
}
