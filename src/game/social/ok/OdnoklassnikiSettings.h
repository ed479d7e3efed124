#pragma once

#include "engine/content/Asset.h"
#include "game/Engine.h"

#include <memory>
#include <string>

namespace SocialNetworks {

/// The game's OK presence: its group and where the pictures of its wall posts lie. Both the device's and the web page's
/// OK services read it.
class OdnoklassnikiSettings : public Asset {
public:
    static constexpr const char* OkSettingsAssetName = "OkSettings";

    void Describe(Fields& field) override;

    /// Loaded on first use; without the asset, the defaults. Kept for the run.
    static std::shared_ptr<OdnoklassnikiSettings> Instance();

    static std::string GameGroupId() { return Instance()->gameGroupId; }
    static void SetGameGroupId(const std::string& value);
    static std::string BaseUrlForPostImages() { return Instance()->baseUrlForPostImages; }
    static void SetBaseUrlForPostImages(const std::string& value);

    void DirtyEditor() {}

private:
    std::string gameGroupId = "0";
    std::string baseUrlForPostImages = "0";
};

} // namespace SocialNetworks
