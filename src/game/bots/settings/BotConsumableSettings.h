#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"

#include <memory>
#include <string>

class BotSettings;

/// The settings of the four kinds of bot, with the server's values applied. It lasts for the whole run.
class BotConsumableSettings : public Tracked {
public:
    BotConsumableSettings() { instance = this; }

    static Ref<BotConsumableSettings> Instance() { return instance; }

    /// Takes the options' section "BotSettings", on any thread. A failure is logged, and leaves what came before it.
    void LoadBotSettings(const Value& section);

    /// Null until they are loaded, and for a kind whose file is missing.
    const std::shared_ptr<BotSettings>& AgressorSettings() const { return agressorSettings; }
    const std::shared_ptr<BotSettings>& FighterSettings() const { return fighterSettings; }
    const std::shared_ptr<BotSettings>& TargetSettings() const { return targetSettings; }
    const std::shared_ptr<BotSettings>& TutorialSettings() const { return tutorialSettings; }

private:
    Task<> LoadBotSettings_Async(std::string json);
    Task<> LoadCosumableSettingsFromResources_Async();

    static inline Ref<BotConsumableSettings> instance;

    std::shared_ptr<BotSettings> agressorSettings;
    std::shared_ptr<BotSettings> fighterSettings;
    std::shared_ptr<BotSettings> targetSettings;
    std::shared_ptr<BotSettings> tutorialSettings;
};
