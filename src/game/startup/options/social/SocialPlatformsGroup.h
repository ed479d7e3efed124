#pragma once

#include "game/startup/options/SectionGroup.h"

#include <string>
#include <vector>

/// A link to one of the game's communities in a social network.
struct SocialGroupLinkCommon {
    /// Throws on a value that is neither text nor null.
    explicit SocialGroupLinkCommon(const Value& dictionary);

    std::string Name;
    std::string Icon;
    std::string IconCdn;
    std::string Url;
    std::string LocalizationKey;
};

/// The links to the game's communities. The section is itself the list.
class SocialPlatformsGroup : public SectionGroupOf<SocialPlatformsGroup> {
public:
    SocialPlatformsGroup() : SectionGroupOf("SocialPlatforms", Need::Quiet) {}

    std::vector<::SocialGroupLinkCommon> SocialGroupLinkCommon;

private:
    void Read(const JsonPrefs& section) override;
};
