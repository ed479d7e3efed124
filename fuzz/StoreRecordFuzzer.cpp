#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/device/Folders.h"
#include "engine/scene/FrameLoop.h"
#include "engine/value/Json.h"
#include "game/social/ok/OkMobile.h"
#include "vendors/store/BillingClient.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

using namespace engine;

/// Whatever the store's kept record of purchases holds, the store starts, lists the purchases and keeps a record that
/// it can read again; whatever a purchase's receipt holds, the order id is read from it or left empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    [[maybe_unused]] static const int started = [] {
        Logger::SetPrinting(false);
        return std::atexit([] { FrameLoop::Shutdown(); });
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    SocialNetworks::OkMobile::OrderIdOf(text);

    const std::filesystem::path record = Folders::Data() / "vendors" / "store.json";
    std::filesystem::create_directories(record.parent_path());
    Files::Write(record, text);
    vendors::BillingClient& store = vendors::BillingClient::Get();
    if (!store.Init({.account = [] { return std::string("1"); }}))
        std::abort();
    bool listed = false;
    store.GetPurchases(
        vendors::BillingClient::ErrorHandler::Unowned([](const vendors::BillingError&) { std::abort(); }),
        Delegate<const std::vector<vendors::StorePurchase>&>::Unowned(
            [&listed](const std::vector<vendors::StorePurchase>&) { listed = true; }));
    while (!listed)
        FrameLoop::RunFrame();

    // A record that was set aside is simply gone; one that is kept must read back.
    if (const std::optional<std::string> kept = Files::TryRead(record); kept && !Json::Parse(*kept))
        std::abort();
    return 0;
}
