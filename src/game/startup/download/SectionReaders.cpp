/*
 * Reads single sections of the options ahead of the full reading, spread over several frames. A
 * typical reader parses its section on a worker, commits the values to `GameData` and then waits
 * for a frame before it goes on. `SafeProcessSection` wraps such a task and turns its failure into
 * a log entry and a report, so the code that awaits it carries on.
 */
#include "game/startup/download/SectionReaders.h"

#include "engine/async/Worker.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "game/bank/products/BankData.h"
#include "game/bots/settings/BotConsumableSettings.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"
#include "game/startup/download/OptionsReader.h"
#include "game/startup/download/OptionsSections.h"

using OptionsSections::Inside;

namespace SectionReaders {
namespace {

constexpr int DEFAULT_BOT_COUNT = 3;
constexpr int DEFAULT_BOT_LIFETIME = 300;
constexpr int DEFAULT_BOT_ENGAGE_DELAY = 5;
constexpr int DEFAULT_TARGET_HUMAN_CHANCE = 70;
// Counted by the size of the catalogue: 25 products with different ids cause a pause after the
// 10th and the 20th.
constexpr std::size_t PRODUCTS_PER_FRAME = 10;

// The worker only reads; the hub is written after the await, once all values are known. If the
// reading throws, nothing is committed. The section is taken by value, so the task does not depend
// on the caller's reader.
Task<> ReadOnWorker(StagedValues (*read)(const JsonPrefs&), JsonPrefs section)
{
    const StagedValues values = co_await OnWorker([read, section] { return read(section); });
    values.Commit();
}

// `ReadOnWorker` accepts a function of one argument, so the two fallbacks are bound here.
StagedValues BotsWithDefaults(const JsonPrefs& botSettings)
{
    return OptionsSections::Bots(botSettings, DEFAULT_BOT_ENGAGE_DELAY, DEFAULT_TARGET_HUMAN_CHANCE);
}

// Replaces all six settings, so nothing of an earlier or failed reading is mixed with the
// defaults.
void SetDefaultBotSettings()
{
    GameData::isBotsEnabled = true;
    GameData::botLifetime = DEFAULT_BOT_LIFETIME;
    GameData::minBotCount = GameData::maxBotCount = DEFAULT_BOT_COUNT;
    GameData::minBotEngageDelay = GameData::maxBotEngageDelay = DEFAULT_BOT_ENGAGE_DELAY;
    GameData::targetHumanChance = DEFAULT_TARGET_HUMAN_CHANCE;
    Logger::Info("Default bot settings applied");
}

void ReportSectionLoadError(const std::string& name, const std::string& error)
{
    // The report goes out through the manager; if there is none yet, the log entry has to do.
    if (!Http::Manager::Instance())
        return;

    try {
        Http::Send("/error/report", WebForm()
                                        .Add("section", name)
                                        .Add("error", error)
                                        .Add("device", Device::Model())
                                        .Add("memory", Device::MemoryMegabytes())
                                        .Add("os", Device::OperatingSystem()));
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a report must not stop the start
        // The failure that it would have told of is in the log already.
    }
}

} // namespace

Task<> ProcessGameDataSection(JsonPrefs options, CancelToken token)
{
    if (!OptionsReader::Require(options, "GameData"))
        co_return;

    const JsonPrefs gameData = Inside(options, "GameData");
    co_await ReadOnWorker(OptionsSections::BattleRules, gameData);
    co_await NextFrame(token);
    // Writes to the hub, so it runs here after the frame's wait and not on the worker.
    OptionsSections::LoadGameModes(gameData);
    co_await GameData::SafeYield(token);
}

Task<> ProcessBotSettingsSection(JsonPrefs options, CancelToken token)
{
    // A missing, null or empty section all give an empty dictionary and lead to the defaults; none
    // of them counts as a failure.
    if (options.ValueObjectDict("BotSettings")->empty()) {
        Logger::Warning(options.Contains("BotSettings")
                            ? "BotSettings section is null, using default values"
                            : "BotSettings section not found in server data, using default values");
        SetDefaultBotSettings();
        co_return;
    }

    try {
        if (const Ref<BotConsumableSettings> bots = BotConsumableSettings::Instance())
            bots->LoadBotSettings(options.Value("BotSettings"));
        co_await ReadOnWorker(BotsWithDefaults, Inside(options, "BotSettings"));
        Logger::Info(Format("BotSettings loaded successfully: isBotsEnabled={0}, botLifetime={1}",
                            GameData::isBotsEnabled, GameData::botLifetime));
    } catch (const std::exception& failure) {
        Logger::Error(std::string("Error processing BotSettings: ") + failure.what());
        SetDefaultBotSettings();
    }
    // Stands outside the try, so an exception from the pause cannot replace settings that were
    // just loaded with the defaults.
    co_await GameData::SafeYield(token);
}

Task<> ProcessVehicleDataSection(JsonPrefs options, CancelToken token)
{
    if (!OptionsReader::Require(options, "TanksData"))
        co_return;

    GameData::vehiclesDataStorage = options.ValueObjectDict("TanksData");
    co_await NextFrame(token);
    // Reads `vehiclesDataStorage` from the hub, which is why that is set before the wait.
    OptionsReader::LoadConsumableInfos();
    co_await GameData::SafeYield(token);
}

Task<> ProcessSocialSettingsSection(JsonPrefs options, CancelToken token)
{
    if (!OptionsReader::Require(options, "SocialSettings"))
        co_return;

    co_await ReadOnWorker(OptionsSections::Social, Inside(options, "SocialSettings"));
    co_await NextFrame(token);
    co_await GameData::SafeYield(token);
}

Task<> ProcessBonusDataSection(JsonPrefs options, CancelToken token)
{
    const JsonPrefs bonusesData = Inside(options, "BonusesData");
    co_await ReadOnWorker(OptionsSections::Chances, bonusesData);
    co_await NextFrame(token);
    OptionsSections::LoadBonusAmounts(bonusesData, bonusesData.ValueObjectList("amountDividers", nullptr));
    co_await GameData::SafeYield(token);
}

Task<> ProcessShopDataSection(JsonPrefs options, CancelToken token)
{
    const JsonPrefs::List products = options.ValueObjectList("DonateCatalog", nullptr);
    // Emptied before the check, so a document without a list leaves no old products behind when
    // the error is thrown.
    GameData::productCatalog.clear();
    if (!products)
        throw ValueError("There is no list 'DonateCatalog'");

    // The hub shares the list, and the local pointer keeps it alive through the pauses of the
    // loop, even if another reading replaces the hub's one meanwhile.
    GameData::DonateCatalogStorage = products;
    for (const Value& entry : *products) {
        OptionsReader::AddProduct(entry);
        if (GameData::productCatalog.size() % PRODUCTS_PER_FRAME == 0)
            co_await GameData::SafeYield(token);
    }
    BankData::Init();
}

Task<> ProcessSpecialOffersSection(JsonPrefs options, CancelToken token)
{
    if (!options.Contains("DiscountOfferItems"))
        co_return;

    co_await ReadOnWorker(OptionsSections::Offers, Inside(options, "DiscountOfferItems"));
    co_await NextFrame(token);
    // Needs the `isNewYear` flag that the await above has committed.
    OptionsSections::PrepareNewYearResources();
}

// Has nothing to wait for, but returns a task like the others so that `SafeProcessSection` can
// wrap it.
Task<> ProcessAdsSettingsSection(JsonPrefs options, Ref<OptionsReader> reader)
{
    reader->LoadAdsServices(options);
    co_return;
}

// A cancelled reading also ends here: it is logged and reported like an error and is not passed
// on, so the awaiting code has to look at its own token to notice it.
Task<> SafeProcessSection(Task<> reader, std::string name)
{
    std::string error;
    try {
        co_await reader;
        Logger::Info("[GameData] " + name + " section loaded successfully");
        co_return;
    } catch (const std::exception& failure) {
        error = failure.what();
    } catch (const Cancelled&) {
        error = "The reading was cancelled";
    }
    Logger::Error("[GameData] Failed to load " + name + " section: " + error);
    ReportSectionLoadError(name, error);
}

} // namespace SectionReaders
