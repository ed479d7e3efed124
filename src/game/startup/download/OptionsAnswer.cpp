/*
 * Parses the server's answer on a worker, copies the urgent values into the profile, the clock and
 * the session, then reads the option sections wave by wave and finishes with the reader and the
 * container. Failures are graded: a partial load goes on if vehicles and game modes are there, and
 * an exception falls back to the cache. Only when neither helps does a critical error's box appear
 * and the result become false. Cancellation is passed on to the caller.
 */
#include "game/startup/download/OptionsAnswer.h"

#include "engine/async/Combinators.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/crews/CrewsGroup.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"
#include "game/startup/download/OptionsReader.h"
#include "game/startup/download/OptionsSections.h"
#include "game/startup/download/SectionReaders.h"
#include "game/startup/options/GameDataContainer.h"

namespace {

constexpr std::string_view NO_VERSION = "0";

// Vehicles and game modes decide the result; the product catalogue is only logged. With vehicles
// read but no game modes, the answer is false. A storage that was never created counts as empty.
bool CheckCriticalDataLoaded()
{
    const bool vehicles = GameData::vehiclesDataStorage && !GameData::vehiclesDataStorage->empty();
    const bool gameModes = !GameData::gameModes.empty();
    Logger::Info(Format("[GameData] Critical data check: Vehicles={0}, GameModes={1}, Products={2}", vehicles,
                        gameModes, !GameData::productCatalog.empty()));
    return vehicles && gameModes;
}

} // namespace

void OptionsAnswer::Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile,
                              Ref<GameDataContainer> container)
{
    this->broker = broker;
    this->profile = profile;
    this->container = container;
}

Task<JsonPrefs> OptionsAnswer::ParseJsonInBackground(std::string text)
{
    try {
        // The text is moved into the job, so the worker owns it for as long as the parsing takes.
        co_return co_await OnWorker([text = std::move(text)] { return JsonPrefs::FromJson(text); });
    } catch (const std::exception& failure) {
        Log::Error(std::string("JSON parsing failed: ") + failure.what());
        // Passed on after logging, because the caller chooses the way out: the first load turns to
        // the cache, a renewal of offers tries again later.
        throw;
    }
}

Task<> OptionsAnswer::ProcessCriticalServerInfo(JsonPrefs document)
{
    const std::string version = document.ValueString("version/version", NO_VERSION);
    // A missing version and a literal "0" both end up as no version at all.
    profile->version = version == NO_VERSION ? std::nullopt : std::optional(version);
    profile->importantUpdate = document.ValueInt("version/important") == 1;
    profile->marketURL = document.ValueString("version/market");
    hub->RemoveUpdateVersionIfCurrentIsNewer();

    GameData::SetServerTime(GameData::UnixTimeStampToDateTime(static_cast<double>(document.ValueLong("time"))));
    profile->SetCountryCode(Text::Lower(document.ValueString("location/country_code")));
    profile->profileId = document.ValueInt("playerId");
    profile->SetPlayerPrivilege(document.ValueInt("playerPrivilege"));
    Http::Manager::SetSessionToken(document.ValueString("token"));
    // Gives up a frame before the caller goes on to the sections.
    co_await NextFrame();
}

Task<bool> OptionsAnswer::ProcessServerOptionsParallel(JsonPrefs document, CancelToken token)
{
    try {
        const JsonPrefs options = OptionsSections::Inside(document, "options");
        co_await ReadSections(options, token);

        hub->ShowLoadingIndicator(true, "Finalizing setup...");
        // The finalisation answers for its own failures. What still gets out of it (its own report failing) leaves
        // the sections that were read in place, so the start goes on with them; a cancellation goes on out.
        bool whole = true;
        try {
            whole = co_await FinalizeServerOptionsLoading(options, token);
        } catch (const std::exception& failure) {
            Logger::Error(std::string("[GameData] FinalizeServerOptionsLoading failed: ") + failure.what());
        }
        // The check of what was read runs only if the finalisation reported false; a whole load
        // skips it and its warning.
        co_return whole || GoOnWithWhatWasRead();
    } catch (const Cancelled&) {
        Logger::Info("[GameData] Server options loading was cancelled");
        throw;
    } catch (const std::exception& failure) {
        co_return GoOnFromCache(failure);
    }
}

Task<> OptionsAnswer::RenewOffers(JsonPrefs document, CancelToken token)
{
    const JsonPrefs options = OptionsSections::Inside(document, "options");
    // Not wrapped in `SafeProcessSection`, so an exception here reaches
    // `OptionsDownload::FetchOffers`, which reports a failed renewal.
    co_await SectionReaders::ProcessSpecialOffersSection(options, token);
    if (container && container->Crews && container->Crews->IsEnabled())
        container->Crews->AttachDiscounts(options.Value("DiscountOfferItems/CrewOffers"));
}

Task<> OptionsAnswer::ReadSections(JsonPrefs options, CancelToken token)
{
    using namespace SectionReaders;

    hub->ShowLoadingIndicator(true, "Loading game settings...");
    // Each wave is awaited whole before the next begins, so a section may build on earlier waves
    // but not on its neighbours in the same one.
    co_await AllOf({SafeProcessSection(ProcessGameDataSection(options, token), "GameData"),
                    SafeProcessSection(ProcessBotSettingsSection(options, token), "BotSettings")});

    hub->ShowLoadingIndicator(true, "Loading content data...");
    co_await AllOf({SafeProcessSection(ProcessVehicleDataSection(options, token), "VehicleData"),
                    SafeProcessSection(ProcessSocialSettingsSection(options, token), "SocialSettings"),
                    SafeProcessSection(ProcessBonusDataSection(options, token), "BonusData")});

    hub->ShowLoadingIndicator(true, "Loading additional features...");
    co_await AllOf({SafeProcessSection(ProcessShopDataSection(options, token), "ShopData"),
                    SafeProcessSection(ProcessSpecialOffersSection(options, token), "SpecialOffers"),
                    SafeProcessSection(ProcessAdsSettingsSection(options, reader), "AdsSettings")});
}

Task<bool> OptionsAnswer::FinalizeServerOptionsLoading(JsonPrefs options, CancelToken token)
{
    try {
        hub->ShowLoadingIndicator(true, "Finalizing setup...");
        bool loaded = reader->LoadServerOptions(options);
        // The container gets the options only after the reader has accepted them.
        if (loaded)
            loaded = co_await container->LoadServerOptions(options, token);
        // Published even if `loaded` is false, so listeners cannot take it as proof of a complete
        // load. An exception above skips it.
        broker->Publish(GameDataOptionsLoadedMessage{});
        co_return loaded;
    } catch (const std::exception& failure) {
        Log::Error(std::string("FinalizeServerOptionsLoading failed: ") + failure.what());
        co_return false;
    }
}

bool OptionsAnswer::GoOnWithWhatWasRead()
{
    Logger::Error("[GameData] Some server options failed to load, using defaults");
    // Defaults can stand in for other sections, but without vehicles or game modes the start ends
    // here in a box.
    if (!CheckCriticalDataLoaded()) {
        hub->CriticalError(GameData::SERVER_DATA_ERROR);
        return false;
    }
    GameData::ShowWarningMessage("Some game features may be limited due to connection issues");
    return true;
}

bool OptionsAnswer::GoOnFromCache(const std::exception& failure)
{
    Logger::Error(std::string("[GameData] Critical error in ProcessServerOptionsParallel: ") + failure.what());
    // The cache is the last resort: when it cannot be loaded either, the original failure is what
    // the player reads.
    if (!reader->TryLoadCachedServerData()) {
        hub->CriticalError(std::string("Failed to load game data: ") + failure.what());
        return false;
    }
    GameData::ShowWarningMessage("Using cached game data. Some features may be outdated.");
    return true;
}
