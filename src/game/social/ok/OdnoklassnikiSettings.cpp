/*
 * Keeps one settings object for the whole run and hands it to every reader and setter. The setters
 * change that object in memory and write nothing back to the asset.
 */
#include "game/social/ok/OdnoklassnikiSettings.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

namespace SocialNetworks {

REGISTER_ASSET(OdnoklassnikiSettings);

namespace {

// A static inside a function is built at its first call, so it is ready whatever the order in
// which other files' globals are set up.
std::shared_ptr<OdnoklassnikiSettings>& Kept()
{
    static std::shared_ptr<OdnoklassnikiSettings> settings;
    return settings;
}

} // namespace

void OdnoklassnikiSettings::Describe(Fields& field)
{
    field("gameGroupId", gameGroupId);
    field("baseUrlForPostImages", baseUrlForPostImages);
}

std::shared_ptr<OdnoklassnikiSettings> OdnoklassnikiSettings::Instance()
{
    std::shared_ptr<OdnoklassnikiSettings>& settings = Kept();
    if (!settings)
        settings = Resources::Load<OdnoklassnikiSettings>(std::string("Common/") + OkSettingsAssetName);
    // The default object is kept as well, so a missing asset is looked for once.
    if (!settings)
        settings = std::make_shared<OdnoklassnikiSettings>();
    return settings;
}

void OdnoklassnikiSettings::SetGameGroupId(const std::string& value)
{
    if (Instance()->gameGroupId != value)
        Instance()->gameGroupId = value;
}

void OdnoklassnikiSettings::SetBaseUrlForPostImages(const std::string& value)
{
    if (Instance()->baseUrlForPostImages != value)
        Instance()->baseUrlForPostImages = value;
}

} // namespace SocialNetworks
