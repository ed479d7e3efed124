#include "game/services/offers/GamePromoButton.h"

#include "engine/content/Fields.h"
#include "engine/device/Browser.h"
#include "engine/device/Device.h"
#include "engine/device/HostSystem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScreenAnchor.h"
#include "engine/widgets/Sprite.h"
#include "game/core/logging/DT.h"
#include "game/hangar/HangarController.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(GamePromoButton);

namespace {

constexpr const char* STORE_PACKAGE = "com.android.vending";
/// The same store pages on the web, for a system that has neither the game nor the store's app.
constexpr const char* WEB_STORE_PAGE = "https://play.google.com/store/apps/details?id=";
constexpr const char* WEB_AMAZON_STORE_PAGE = "https://www.amazon.com/gp/mas/dl/android?p=";

/// Asks the package manager for the package's launch intent.
bool HasLaunchIntent(const std::string& package)
{
    HostSystem::Call("getLaunchIntentForPackage");
    return Device::IsPackageInstalled(package);
}

void LogFailure(const std::exception& error)
{
    DT::LogError("Exception: {0}", error.what());
}

} // namespace

void GamePromoButton::Describe(Fields& field)
{
    field.Required("lblGameName", lblGameName);
    field.Required("spr", spr);
    field("controlledAnchor", controlledAnchor);
    field("verticalSize", verticalSize);
    field("horizontalSize", horizontalSize);
    field.Method(BIND(OnClick));
}

void GamePromoButton::SetPromo(GamePromo value)
{
    promo = std::move(value);
    lblGameName->SetText(promo.name);
}

void GamePromoButton::SetTexture(const std::string& spriteName)
{
    Init();
    spr->SetPicture(spriteName);
}

void GamePromoButton::Init()
{
    if (std::exchange(isInited, true))
        return;
    const Ref<HangarController> hangar = HangarController::Instance();
    if (controlledAnchor && !controlledAnchor->GetCamera() && hangar && hangar->GuiCamera())
        controlledAnchor->SetCamera(hangar->GuiCamera());
}

void GamePromoButton::openApp()
{
    const std::string& package = promo.iosScheme;
    if (Device::Platform() == DevicePlatform::Linux) {
        // A desktop has no package manager to launch the game and opens no market address: the store's page on
        // the web is where its player can get it.
        Logger::Info("No app store on this system. Sending user to the store's web page");
        Browser::Open((GameData::IsGame(Game::AmazonBuild) ? WEB_AMAZON_STORE_PAGE : WEB_STORE_PAGE) + package);
        return;
    }
    const std::string storeAddress = "market://details?id=" + package;
    try {
        HostSystem::Call("android.net.Uri.parse");
        HostSystem::Call("getPackageManager");
        if (HasLaunchIntent(package)) {
            Logger::Info("Intent was found, launching activity");
            HostSystem::Call("startActivity");
            return;
        }
    } catch (const std::exception& error) {
        LogFailure(error);
    }

    Logger::Info("Launch Intent not found. Sending user to market");
    if (GameData::IsGame(Game::AmazonBuild)) {
        Browser::OpenStorePage("amzn://apps/android?p=" + package);
        return;
    }
    try {
        if (HasLaunchIntent(STORE_PACKAGE)) {
            Logger::Info("Play Store Intent was found, opening Play Store activity");
            HostSystem::Call("android.content.ComponentName");
            HostSystem::Call("setComponent");
            HostSystem::Call("setData");
            HostSystem::Call("startActivity");
            return;
        }
    } catch (const std::exception& error) {
        LogFailure(error);
    }
    try {
        HostSystem::Call("android.content.Intent");
        Logger::Info("Play Store wasn't started, launching market Intent");
        HostSystem::Call("setData");
        HostSystem::Call("startActivity");
        // No activity of this system takes a market intent: its URL opener does, and says so when nothing shows the
        // page, as a phone without a store would.
        Browser::OpenStorePage(storeAddress);
    } catch (const std::exception& error) {
        LogFailure(error);
        Browser::OpenStorePage(storeAddress);
    }
}
