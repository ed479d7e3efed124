#include "engine/content/Fields.h"
#include "engine/inject/InstallerList.h"
#include "game/Engine.h"

// The debug behaviours of the hangar, the battle and the whole game, and the frame-rate panel, stand in the scenes for
// a developer to fill; in this build they do nothing, and nothing reads their settings.

class HangarDebug : public Component {};
class BattleDebug : public Component {};
class CommonDebug : public Component {};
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

REGISTER_COMPONENT(HangarDebug);
REGISTER_COMPONENT(BattleDebug);
REGISTER_COMPONENT(CommonDebug);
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
