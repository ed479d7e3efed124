/*
 * Loads the settings assets of the four bot kinds one after another, then lays the server's
 * section over three of them; the tutorial bot keeps what its asset gives. The section is turned
 * into text first, so that the work can move to the main thread, where the coroutine fills the
 * shared pointers. Turret values go in for all three kinds before the first consumable chance is
 * set.
 */
#include "game/bots/settings/BotConsumableSettings.h"

#include "engine/async/Worker.h"
#include "engine/content/Resources.h"
#include "game/battle/GameManager.h"
#include "game/bots/settings/BotSettings.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/json/JsonPrefs.h"

namespace {

Task<std::shared_ptr<BotSettings>> LoadKind(const char* kind)
{
    return Resources::LoadAsync<BotSettings>(
        Format("{0}/ScriptableObjects/BotSettings/{1}BotSettings", GameManager::CurrentResourcesFolder(), kind));
}

// The exception ends the whole load in LoadBotSettings_Async, so entries after a bad one are not
// applied.
int WholeNumber(const Value& entry, const char* key)
{
    if (!entry[key].IsInteger())
        throw std::invalid_argument(Format("the \"{0}\" of a consumable is not a whole number", key));
    return entry[key].AsInt();
}

void SetupBotSettings(const std::shared_ptr<BotSettings>& settings, const Value& kind)
{
    if (settings)
        settings->SetSettings(kind);
}

void SetConsumableChanceUse(const std::shared_ptr<BotSettings>& settings, const ValueList& entries)
{
    if (!settings)
        return;
    for (const Value& entry : entries) {
        // A consumable that the kind does not carry is skipped before its chance is read. A chance
        // of 25 is stored as 0.25.
        if (const auto consumable = settings->GetSettingsByID(WholeNumber(entry, "id")))
            consumable->SetChanceOfActivation(WholeNumber(entry, "chance"));
    }
}

} // namespace

void BotConsumableSettings::LoadBotSettings(const Value& section)
{
    // As text, the section shares nothing with the thread that it came from.
    const auto start = [json = CollectionExtensions::ToJsonString(section)] {
        // A posted call runs later, so the instance is looked up then and not at the time of
        // posting.
        if (instance)
            instance->LoadBotSettings_Async(json);
    };
    if (Workers::IsMainThread())
        start();
    else
        Workers::PostToMainThread(start);
}

Task<> BotConsumableSettings::LoadBotSettings_Async(std::string json)
{
    try {
        co_await LoadCosumableSettingsFromResources_Async();
        const JsonPrefs section = JsonPrefs::FromJson(json);
        // Built after the load, because the array copies the pointers, and these are null before
        // the first load.
        const std::pair<std::string, std::shared_ptr<BotSettings>> kinds[] = {
            {"agressorBot", agressorSettings}, {"fighterBot", fighterSettings}, {"targetBot", targetSettings}};
        for (const auto& [key, settings] : kinds)
            SetupBotSettings(settings, section.Value(key));
        for (const auto& [key, settings] : kinds)
            SetConsumableChanceUse(settings, *section.ValueObjectList(key + "/consumables"));
    } catch (const std::exception& failure) {
        Logger::Error(std::string("Cannot load the bots' settings: ") + failure.what());
    }
}

Task<> BotConsumableSettings::LoadCosumableSettingsFromResources_Async()
{
    agressorSettings = co_await LoadKind("Agressor");
    fighterSettings = co_await LoadKind("Fighter");
    targetSettings = co_await LoadKind("Target");
    tutorialSettings = co_await LoadKind("Tutorial");
}
