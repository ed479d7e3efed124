/*
 * Subscribes to the hangar and battle messages on construction and reacts until Dispose clears the
 * subscriptions. The installer at the end holds the configured limits and binds a function that
 * creates the limiter with them.
 */
#include "game/media/quality/FpsLimiterHangar.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "engine/inject/InstallerList.h"
#include "engine/render/Screen.h"
#include "game/core/messages/MessageBroker.h"

FpsLimiterHangar::FpsLimiterHangar(FpsLimits limits, Ref<IMessageBrokerGlobal> broker) : limits(limits)
{
    FpsLimits::Subscribe(*broker, BIND(OnHangarInit), BIND(OnWentToBattle), subscriptions);
}

void FpsLimiterHangar::OnWentToBattle()
{
    const std::vector<Resolution> supported = Screen::SupportedResolutions();
    // The maximum of an empty list is undefined, so the display's own mode stands in. With modes
    // of 60 and 144 Hz, the battle's target is 144.
    const Resolution fastest =
        supported.empty() ? Screen::DisplayResolution() : std::ranges::max(supported, {}, &Resolution::refreshRate);
    Screen::SetVerticalSyncCount(FpsLimits::NO_VERTICAL_SYNC);
    Screen::SetTargetFrameRate(ToInt(fastest.refreshRate));
}

class FpsLimiterHangarInstaller : public SettingsInstaller {
public:
    void Describe(Fields& field) override { limits.Describe(field); }

    void Install(Container& container) override
    {
        // The limits are captured by value, so the function does not depend on the installer
        // staying alive.
        const auto make = [limits = limits](Container& from) { return from.Create<FpsLimiterHangar>(limits); };
        container.Bind<FpsLimiterHangar>().FromFunction(make).WithSteps();
    }

private:
    FpsLimits limits;
};

REGISTER_ASSET(FpsLimiterHangarInstaller);
