#include "engine/content/Fields.h"
#include "engine/inject/InstallerList.h"
#include "game/Engine.h"

#include <string>

/// A frame-rate panel of the document-based interface, for a developer to fill; in this build it does nothing, and
/// `Devtools` shows `FPSCalculator` instead.
class FPSCounter : public Component {
public:
    /// The same defaults as `FPSCalculator`'s.
    struct Settings {
        std::string StyleSheet;
        float RefreshInterval = 1;
        int NormalFPS = 30;
        int LowFPS = 25;
        int RoundDigits = 2;
        float MinCountingCooldown = 10;
        int AverageCountInterval = 20;

        void Describe(Fields& field)
        {
            field("StyleSheet", StyleSheet);
            field("RefreshInterval", RefreshInterval);
            field("NormalFPS", NormalFPS);
            field("LowFPS", LowFPS);
            field("RoundDigits", RoundDigits);
            field("MinCountingCooldown", MinCountingCooldown);
            field("AverageCountInterval", AverageCountInterval);
        }
    };
};

REGISTER_COMPONENT(FPSCounter);

/// Holds the frame-rate panel's settings, and binds nothing.
class FPSCounterInstaller : public SettingsInstaller {
public:
    void Describe(Fields& field) override
    {
        SettingsInstaller::Describe(field);
        field("_panelSettings", _panelSettings);
        field("_settings", _settings);
    }

    void Install(Container& /*container*/) override {}

private:
    std::string _panelSettings;
    FPSCounter::Settings _settings;
};

REGISTER_ASSET(FPSCounterInstaller);
