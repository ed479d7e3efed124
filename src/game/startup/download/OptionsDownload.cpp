/*
 * Loads the options from the server when a profile server is chosen, and keeps the offers fresh
 * afterwards. `ReceiveServerData_Async` lets `Fetch` make the attempts, shows a refusal if there
 * is one, and otherwise gives the text to `OptionsAnswer` through `Process`. Both a processed
 * answer and a usable cache end in `Finish`, which announces the data and, the first time, starts
 * the loop that watches for offers running out. That loop asks the server quietly and rebuilds the
 * hangar only if something new is on sale.
 */
#include "game/startup/download/OptionsDownload.h"

#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/value/Json.h"
#include "game/bank/iap/IapManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"
#include "game/startup/download/OptionsReader.h"
#include "game/startup/download/ServerDataCache.h"
#include "game/startup/download/ServerPing.h"
#include "game/startup/loading/Loading.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>
#include <array>

namespace {

constexpr int MAX_ATTEMPTS = 5;
constexpr int AVAILABILITY_TIMEOUT_SECONDS = 15;
// Caps the wait after a failed ping, which doubles with the attempt: 1, 2, 4 and 8 seconds for
// attempts 1 to 4. `Fetch` ends at the fifth attempt without asking for a wait.
constexpr int MAX_BACK_OFF_SECONDS = 15;
constexpr float WAIT_BEFORE_REINITIALIZATION = 1;
constexpr float WAIT_AFTER_REINITIALIZATION = 0.5f;
constexpr float GAME_TIMER_PERIOD = 1;
constexpr int HTTP_BAD_GATEWAY = 502;
constexpr int HTTP_SERVICE_UNAVAILABLE = 503;
constexpr float OFFERS_CHECK_SECONDS = 1;
/// After a failed load of the offers, before the next.
constexpr float OFFERS_RETRY_SECONDS = 30;

// Sent as the "SystemInfo" form field by both the first load and the renewal of offers, so a
// change here alters both requests.
Value CollectSystemInfo()
{
    const GraphicsFacts graphics = Device::Graphics();
    return ValueDictionary{{"deviceType", EnumName(Device::Kind())},
                           {"deviceModel", Device::Model()},
                           {"systemMemorySize", Device::MemoryMegabytes()},
                           {"processorType", Device::ProcessorName()},
                           {"processorCount", Device::ProcessorCount()},
                           {"processorFrequency", Device::ProcessorMegahertz()},
                           {"graphicsDeviceType", graphics.api},
                           {"graphicsDeviceName", graphics.name},
                           {"graphicsMemorySize", graphics.memoryMegabytes},
                           {"graphicsShaderLevel", graphics.shaderLevel},
                           {"operatingSystem", Device::OperatingSystem()}};
}

/// The lists of offers of the options, as they were read.
struct OfferLists {
    // Takes shared pointers, so a snapshot keeps the old lists alive when a renewal puts new ones
    // into `GameData`. `RenewOffersAtTheirEnd` compares the two.
    static OfferLists Current()
    {
        return {GameData::offersEndTime,
                {GameData::bankOffersList, GameData::vehicleOffersList, GameData::decalOffersList,
                 GameData::patternOffersList, GameData::vipsOffersList}};
    }

    /// The earliest end after `moment`, in Unix seconds; none without one.
    std::optional<double> FirstEndAfter(double moment) const
    {
        // With `moment` 1000 and ends at 900, 1500 and 1200 the result is 1200: 900 is past, and
        // 1200 replaces 1500. An offer without "endTime" counts as -1 and so drops out for any
        // real moment.
        std::optional<double> first;
        const auto consider = [&](double end) {
            if (end > moment && (!first || end < *first))
                first = end;
        };
        consider(static_cast<double>(saleEnd));
        for (const std::shared_ptr<ValueList>& list : lists)
            if (list)
                for (const Value& offer : *list)
                    consider(offer["endTime"].DoubleOr(-1));
        return first;
    }

    /// Whether these put something on sale at `now` that `earlier` does not.
    bool BringOnSale(const OfferLists& earlier, double now) const
    {
        // The general sale is judged first, and only its start counts: one that was already live
        // in `earlier` is nothing new.
        if (IsLive(static_cast<double>(saleEnd), now) && !IsLive(static_cast<double>(earlier.saleEnd), now))
            return true;
        for (std::size_t kind = 0; kind < lists.size(); ++kind)
            for (const Value& offer : Items(lists[kind]))
                if (IsLive(offer["endTime"].DoubleOr(-1), now) &&
                    std::ranges::none_of(Items(earlier.lists[kind]), [&](const Value& before) {
                        // An offer is old only if the same id was still live before. At 1000, id 7
                        // that used to end at 990 and now ends at 2000 is new; had it ended at
                        // 1500, it would merely be prolonged.
                        return before["id"] == offer["id"] && IsLive(before["endTime"].DoubleOr(-1), now);
                    }))
                    return true;
        return false;
    }

    std::int64_t saleEnd = 0;
    // The index is the kind of offer, and `BringOnSale` compares equal indices, so the order in
    // `Current` must be the same for every snapshot.
    std::array<std::shared_ptr<ValueList>, 5> lists;

private:
    /// As the offer controllers count it: at least one whole second left.
    static bool IsLive(double end, double now) { return end - now >= 1; }
    // Returns a reference, so a null list needs an empty one that outlives the call.
    static const ValueList& Items(const std::shared_ptr<ValueList>& list)
    {
        static const ValueList none;
        return list ? *list : none;
    }
};

std::string LabelOf(Reachability network)
{
    switch (network) {
    case Reachability::None:
        return "No network";
    case Reachability::MobileData:
        return "Mobile (3G/4G/5G)";
    case Reachability::LocalNetwork:
        return "WiFi/LAN";
    }
    return "Unknown";
}

int TimeoutSeconds(int attempt, Reachability network)
{
    // Later attempts get more time, and mobile data more than the rest: attempt 1 has 15 seconds
    // on WiFi and 30 on mobile data, attempt 5 has 55 and 70.
    return attempt * 10 + (network == Reachability::MobileData ? 20 : 5);
}

/// A failure is logged, and leaves the transfer to be judged as it stands.
Task<> Send(WebRequest::Pointer transfer, int attempt, Reachability network, CancelToken token)
{
    try {
        transfer->SetTimeout(TimeoutSeconds(attempt, network));
        transfer->SetHeader("Connection", "keep-alive");
        transfer->SetHeader("Accept-Encoding", "gzip, deflate");
        transfer->SetHeader("User-Agent", fmt::format("Lumbrook/{} {}/{}", Device::Version(), Device::EngineName(),
                                                      Device::EngineVersion()));
        Logger::Info(fmt::format("[Network] Setting request timeout to {}s (RAM: {}MB, Network: {}, Attempt: {})",
                                 transfer->Timeout(), Device::MemoryMegabytes(), LabelOf(network), attempt));
        co_await transfer->Send(token);
    } catch (const Cancelled&) {
        Logger::Warning(fmt::format("[GameData] Request cancelled by user/system at attempt {}", attempt));
        // Only cancellation leaves this method from the catch blocks; after another failure the
        // caller has to look at `IsDone` and the answer's error.
        throw;
    } catch (const std::exception& failure) {
        Logger::Error(fmt::format("[Network] Request exception at attempt {}: {}", attempt, failure.what()));
    }
}

/// What a server under maintenance wants the player to read.
std::string MaintenanceText(const Http::Response& response)
{
    const JsonPrefs body = JsonPrefs::FromJson(response.Text());
    const std::string message = body.ValueString("message");
    // Missing numbers read as -1 and fail the tests. Status 0, error 3 and the message "Back soon"
    // show that message; the same body without a status shows the localised text.
    const bool usable = body.ValueInt("status", -1) == 0 && body.ValueInt("error", -1) >= 1 && !message.empty();
    return usable ? message : Localizer::GetText("ServerUnavailable");
}

std::string DeployText()
{
    const std::string text = Localizer::GetText("ServerDeploy");
    return text.empty() ? "Deploy" : text;
}

} // namespace

OptionsDownload::OptionsDownload(Ref<GameData> hub, Ref<OptionsReader> reader)
    : hub(hub), reader(reader), answer(hub, reader)
{
}

void OptionsDownload::Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile)
{
    this->broker = broker;
    this->profile = profile;
    // `answer` is a member built in the constructor, with only the hub and the reader; this call
    // is where it gets its injected services, before any load uses them.
    Inject(answer);
}

void OptionsDownload::Listen()
{
    // Needs the broker, so `Construct` has to run first.
    broker->Receive<ProfileServerChoosedMessage>().Subscribe(BIND(ProfileServerChoosedMessageHandler));
}

void OptionsDownload::ProfileServerChoosedMessageHandler(const ProfileServerChoosedMessage&)
{
    // Not awaited: the handler returns while the load goes on under the token of the restarted
    // source.
    ReceiveServerData_Async(cts_ReceiveServerData.Restart());
}

Task<> OptionsDownload::ReceiveServerData_Async(CancelToken token)
{
    // Assumed wrong until proven right: `Process` stops short of `Finish` if this is still true
    // after `InitTime_void`.
    GameData::timeGettingError = true;
    co_await profile->Load_Async();

    hub->ShowLoadingIndicator(true, "Connecting to server...");
    // Outside the try block, so a cancellation while fetching ends the task without turning to the
    // cache. A null request means that `Fetch` has already finished from the cache or shown the
    // player a box.
    const RequestPointer request = co_await Fetch(token);
    if (!request)
        co_return;

    try {
        // The request may also be one whose transfer failed, which is why refusals are ruled out
        // before the text is processed.
        if (const Http::Response& response = request->GetResponse(); !ShowRefusal(response))
            co_await Process(response.Text(), token);
    } catch (const std::exception& failure) {
        OnProcessingFailed(failure);
    } catch (const Cancelled&) {
        // Once processing has begun, a cancellation is handled like any failure, with the cache as
        // the way out.
        OnProcessingFailed(std::runtime_error("The processing was cancelled"));
    }
}

Task<OptionsDownload::RequestPointer> OptionsDownload::Fetch(CancelToken token)
{
    // Read once, so the availability checks and pings of all attempts go to the same address.
    const std::string serverUrl = Http::Manager::CurrentServer();
    for (int attempt = 1;; ++attempt) {
        token.ThrowIfCancelled();
        const Reachability network = Device::NetworkReachability();
        Logger::Info("[GameData] Network type: " + LabelOf(network));
        hub->ShowLoadingIndicator(true, attempt == 1
                                            ? "Connecting to server..."
                                            : fmt::format("Retrying connection... ({}/{})", attempt, MAX_ATTEMPTS));

        // Every attempt gets a request of its own, since the previous one has already been sent.
        const RequestPointer request = co_await PrepareAttempt(serverUrl, token);
        if (!request)
            co_return nullptr;

        const WebRequest::Pointer transfer = request->Result();
        co_await Send(transfer, attempt, network, token);
        // A transfer that never completed is not retried here; the caller judges the response as
        // it stands.
        if (!transfer->IsDone())
            co_return request;

        const std::string& error = transfer->Answer().error;
        if (error.empty()) {
            Logger::Info(fmt::format("[GameData] Successfully received server data at attempt {}", attempt));
            co_return request;
        }

        Logger::Error(Format("[GameData] Connection attempt {0} failed: {1} | NetworkError: {2}", attempt, error,
                             request->GetResponse().IsNetworkError()));
        // Tested before the recovery, so no ping or wait follows the last attempt.
        if (attempt == MAX_ATTEMPTS) {
            Logger::Warning("[GameData] Max retries reached. Trying to load cached data due to: " + error);
            if (!FallBackToCache("Using cached game data. Some features may be outdated.", "network failure.")) {
                Logger::Error("[GameData] Cache is not valid or failed to load. Asking user for further action.");
                ShowNetworkErrorDialog();
            }
            co_return nullptr;
        }
        // Recovery that fails ends the loop before the five attempts are used up. The failed
        // request goes back so that `ShowRefusal` can pick the fitting message.
        if (!co_await RecoverConnection(serverUrl, attempt, token))
            co_return request;
    }
}

Task<OptionsDownload::RequestPointer> OptionsDownload::PrepareAttempt(std::string serverUrl, CancelToken token)
{
    try {
        const RequestPointer request = Http::Manager::Instance()->CreateRequest("/options/load");
        request->Form().Add("SystemInfo", Json::Write(CollectSystemInfo()));
        request->CreateWebRequest();
        if (co_await Http::Manager::CheckServerAvailability(serverUrl, AVAILABILITY_TIMEOUT_SECONDS))
            co_return request;

        // The availability check takes no token, so a cancellation during it is noticed only here,
        // before the cache or a dialog is brought up for a load nobody waits for.
        token.ThrowIfCancelled();
        Logger::Warning("[GameData] Server " + serverUrl + " is not available. Trying to use cached data.");
        if (!FallBackToCache("Server is currently unavailable. Using cached game data.", "server unavailability.")) {
            Logger::Error("[GameData] Server unavailable and no valid cache found.");
            ShowNetworkErrorDialog();
        }
    } catch (const std::exception& failure) {
        Logger::Error(std::string("[GameData] Exception while creating request: ") + failure.what());
        hub->CriticalError(Localizer::GetText("NTPConnectionError"));
    }
    // Also reached after a successful fall back to the cache: null tells `Fetch` to stop, not that
    // the start has failed.
    co_return nullptr;
}

Task<bool> OptionsDownload::RecoverConnection(std::string serverUrl, int attempt, CancelToken token)
{
    Logger::Info(fmt::format("[GameData] Starting ping checks for attempt {}", attempt));
    hub->ShowLoadingIndicator(true, "Checking server availability...");
    // True makes `Fetch` go on to the next attempt; false hands the player the failed one's
    // answer.
    if (co_await ServerPing::PerformPingChecks(serverUrl, attempt, token)) {
        Logger::Info("[GameData] Server ping successful. Reinitializing connection...");
        co_await Seconds(WAIT_BEFORE_REINITIALIZATION, token);
        co_await FullReinitialization(token);
        co_return true;
    }

    // Despite the line no retry follows: the player is shown what the failed attempt was answered with.
    const auto backOff = static_cast<float>(std::min(1 << (attempt - 1), MAX_BACK_OFF_SECONDS));
    Logger::Info(fmt::format("[GameData] Server ping failed. Waiting {:.1f} seconds before next retry.", backOff));
    co_await Seconds(backOff, token);
    co_return false;
}

Task<> OptionsDownload::FullReinitialization(CancelToken token)
{
    try {
        Logger::Info("[GameData] Starting full reinitialization...");
        // Withdraws the mark of received data, and the time error is set again below, so the next
        // attempt starts from the same state as a first load.
        GameData::SetServerDataReceived(false);
        GameData::timeGettingError = true;
        co_await profile->Load_Async();
        Http::Manager::ResetConnection();
        co_await Seconds(WAIT_AFTER_REINITIALIZATION, token);
        Logger::Info("[GameData] Full reinitialization completed");
    } catch (const std::exception& failure) {
        // Only logged: the next attempt is made even if the profile could not be loaded again.
        Logger::Error(std::string("[GameData] Full reinitialization failed: ") + failure.what());
    }
}

bool OptionsDownload::ShowRefusal(const Http::Response& response)
{
    // The order matters. The two HTTP codes are asked before the server's own error codes, and
    // `HaveErrors` comes last as the catch-all, or it would hide the specific messages above it.
    // True means that the player has been shown something and the answer must not be processed.
    if (response.HttpStatusCode() == HTTP_BAD_GATEWAY)
        hub->CriticalError(Localizer::GetText("ServerUnavailable"));
    else if (response.HttpStatusCode() == HTTP_SERVICE_UNAVAILABLE)
        hub->CriticalError(MaintenanceText(response));
    else if (response.ServerError() == Http::Error::PLAYER_BANNED)
        hub->ShowPlayerBannedWindow(response.Text());
    else if (response.ServerError() == Http::Error::INTERNAL_SERVER_DEPLOYING)
        hub->CriticalError(DeployText());
    else if (response.ServerError() == Http::Error::INTERNAL_MUST_WAIT)
        hub->CriticalError(Http::Manager::LocalizeServerErrCode(EnumNumber(Http::Error::INTERNAL_MUST_WAIT)));
    else if (response.HaveErrors())
        hub->CriticalError(Localizer::GetText("NTPConnectionError"));
    else
        return false;
    return true;
}

Task<> OptionsDownload::Process(std::string answerText, CancelToken token)
{
    hub->ShowLoadingIndicator(true, "Processing server data...");
    // Has to come before the parsing, which takes the text away by move.
    ServerDataCache::Save(answerText);
    const JsonPrefs document = co_await OptionsAnswer::ParseJsonInBackground(std::move(answerText));
    co_await answer.ProcessCriticalServerInfo(document);
    // An important update ends the load here: the data is marked as received, but the sections are
    // not read and `ServerDataReceivedMessage` is not published.
    if (profile->importantUpdate) {
        GameData::SetServerDataReceived(true);
        co_return;
    }

    // After a critical error the loading must not go on, or the hangar would replace the box.
    if (!co_await answer.ProcessServerOptionsParallel(document, token))
        co_return;
    hub->InitTime_void();
    if (GameData::timeGettingError)
        co_return;

    const Delegate<> tick(&*hub, &GameData::GameTimerTick);
    // A second load would otherwise leave two timers running, and the game's clock would tick
    // twice a second.
    hub->CancelCall(tick);
    hub->CallRepeating(0, GAME_TIMER_PERIOD, tick);
    Finish();
}

void OptionsDownload::OnProcessingFailed(const std::exception& failure)
{
    const std::string message = failure.what();
    Http::Manager::ReportException("GameData.ReceiveServerData", failure);
    Logger::Error("[GameData] Exception while processing server data: " + message);
    // On success `FallBackToCache` has already called `Finish`, so nothing remains to be done;
    // otherwise the player gets the critical error.
    if (!FallBackToCache("Using cached game data due to processing error.", "processing error: " + message)) {
        Logger::Error("[GameData] No valid cache available after processing error. Showing critical error.");
        hub->CriticalError(GameData::SERVER_DATA_ERROR);
    }
}

void OptionsDownload::Finish()
{
    GameData::SetServerDataReceived(true);
    // Has to be read before the next line fills `offersReadAt`: an empty value means that this is
    // the first finish and no watching loop runs yet. Later loads only move the time forward.
    const bool watching = offersReadAt.has_value();
    offersReadAt = GameData::CorrectedCurrentTimeStamp();
    if (!watching)
        RenewOffersAtTheirEnd();
    // Last, so that listeners find the received mark and the reading time already set.
    broker->Publish(ServerDataReceivedMessage{});
}

Task<> OptionsDownload::RenewOffersAtTheirEnd()
{
    for (;;) {
        co_await Seconds(OFFERS_CHECK_SECONDS);
        // Taken before the fetch, because afterwards `GameData` holds the renewed lists and the
        // comparison below needs the old ones.
        const OfferLists read = OfferLists::Current();
        // Only ends after the last reading count. Read at 1000 with an offer ending at 1600, the
        // loop fetches at 1600; once the reading time is 1602, that end no longer triggers
        // anything. `Finish` fills the time before it starts this loop.
        const std::optional<double> end = read.FirstEndAfter(*offersReadAt);
        // A busy hangar only postpones the renewal: the end stays due and is looked at again a
        // second later.
        if (!end || GameData::CorrectedCurrentTimeStamp() < *end || !HangarIsIdle())
            continue;

        Logger::Info(fmt::format("[GameData] An offer ended at {:.0f}: loading the offers again", *end));
        if (!co_await FetchOffers()) {
            // The reading time is left alone, so the same end is still due after the pause.
            co_await Seconds(OFFERS_RETRY_SECONDS);
            continue;
        }
        offersReadAt = GameData::CorrectedCurrentTimeStamp();
        // An offer that has ended for good leaves the hangar as it is: its views see to their own end.
        if (!OfferLists::Current().BringOnSale(read, *offersReadAt))
            continue;
        Logger::Info("[GameData] The server sells new offers: the hangar is built anew");
        // Set before the loading scene is entered. The loop itself goes on and watches the new
        // offers.
        HangarController::isHangarReloadRequired = true;
        Loading::gotoLoadingScene();
    }
}

Task<bool> OptionsDownload::FetchOffers()
{
    try {
        const RequestPointer request = Http::Manager::Instance()->CreateRequest("/options/load");
        request->Form().Add("SystemInfo", Json::Write(CollectSystemInfo()));
        request->CreateWebRequest();
        const WebRequest::Pointer transfer = request->Result();
        // A single try with the timeout of a first attempt and an empty token. There is no
        // availability check, ping, cache or box, so a failure does not disturb the player.
        co_await Send(transfer, 1, Device::NetworkReachability(), {});
        const Http::Response& response = request->GetResponse();
        // Any of the three signs is enough to reject the answer, and then the offers already read
        // stay as they are.
        if (!transfer->IsDone() || !transfer->Answer().error.empty() || response.HaveErrors()) {
            Logger::Warning("[GameData] The offers could not be loaded again: " + transfer->Answer().error);
            co_return false;
        }
        co_await answer.RenewOffers(co_await OptionsAnswer::ParseJsonInBackground(response.Text()), {});
        co_return true;
    } catch (const std::exception& failure) {
        Logger::Warning(std::string("[GameData] The offers could not be loaded again: ") + failure.what());
        co_return false;
    }
}

/// The hangar is up, and neither a purchase nor a battle's entry would be cut short by building it anew.
bool OptionsDownload::HangarIsIdle()
{
    // A missing hangar counts as busy, since there is nothing to rebuild, whereas a missing store
    // below counts as idle, since no purchase can be under way in it.
    const Ref<HangarController> hangar = HangarController::Instance();
    if (!hangar || !hangar->IsInitialized() || hangar->isWaitingForSaving || hangar->IsBattleEntering())
        return false;
    const Ref<IapManager> store = IapManager::Instance();
    return !store || !store->IsProcessContinous();
}

bool OptionsDownload::FallBackToCache(std::string_view warning, std::string_view reason)
{
    // False has shown the player nothing, so each caller must follow it with a box of its own.
    // True means that the start has been finished from the cache.
    if (!reader->TryLoadCachedServerData())
        return false;

    GameData::ShowWarningMessage(warning);
    Logger::Warning(fmt::format("[GameData] Fallback to cache due to {}", reason));
    Finish();
    return true;
}

void OptionsDownload::ShowNetworkErrorDialog()
{
    // Returns without waiting for the choice; the load is over by then, and `OnNetworkErrorAnswer`
    // starts another if the player wants it.
    MessageBox::Show(MessageBox::Type::Question,
                     "Network connection failed. Please check your internet connection and try again.",
                     Delegate<MessageBox::Answer>(BIND(OnNetworkErrorAnswer)));
}

void OptionsDownload::OnNetworkErrorAnswer(MessageBox::Answer choice)
{
    // Yes begins again from attempt 1 with a restarted token source; any other answer quits the
    // game.
    if (choice == MessageBox::Answer::Yes)
        ReceiveServerData_Async(cts_ReceiveServerData.Restart());
    else
        GameData::QuitGame();
}
