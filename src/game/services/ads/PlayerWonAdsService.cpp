/*
 * Runs a video service on top of a bridge object: login, session, one loaded video at a time, and
 * playback with the music turned down. Initialize waits for the hangar through DelayedStart, while
 * an accepted licence goes straight to StartSession. The bridge's events then set the state: a
 * successful login raises isInitialized and plans its renewal, and a failed one takes the service
 * down. initializationTcs lets callers wait for a start in progress. loadedVideoType tells what is
 * ready and playingVideoType what is on screen, and the end of a video clears both, restores the
 * music and releases the waiting show.
 */
#include "game/services/ads/PlayerWonAdsService.h"

#include "engine/async/Stream.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/media/audio/MusicBox.h"
#include "game/services/ads/AdsVideoLoadDelayManager.h"
#include "game/services/ads/PlayerWonBridge.h"
#include "game/services/ads/PlayerWonConfigurator.h"

namespace {

/// Keeps the music going, unheard: 0 would stop it.
constexpr float MUTED_MUSIC = 0.001f;

} // namespace

void PlayerWonAdsService::Construct(Ref<PlayerWonBridge> bridge, Ref<IMessageBrokerGlobal> globalBroker)
{
    // The base class is given the broker too, as this overload takes the place of its own
    // Construct.
    ThirdPartyAdsService::Construct(globalBroker);
    playerWonBridge = bridge;
    eulaMessageDisposable = globalBroker->Receive<EULAAcceptedMessage>().Subscribe(BIND(OnEulaAccepted));
}

PlayerWonAdsService::~PlayerWonAdsService()
{
    requests.Cancel();
    Unsubscribe();
}

// For a token created at second 1000 that lasts 3600, asked at second 1600, 3000 seconds remain,
// and TIME_BEFORE_TOKEN_EXPIRATION is taken off so that the renewal comes early. A token that has
// expired or is about to would give a negative or tiny period; the lower bound keeps the timer
// from firing without pause.
double PlayerWonAdsService::RenewalPeriod(const PlayerWonAuthorizationData& data, double nowUnixSeconds)
{
    const double period = static_cast<double>(data.TokenCreationDate) + data.TokenDuration - nowUnixSeconds -
                          TIME_BEFORE_TOKEN_EXPIRATION;
    return std::max(period, static_cast<double>(LEAST_RENEWAL_SECONDS));
}

// Uses neither the key nor the placements. True means that a start has begun or was completed
// earlier, and false that one is still running.
bool PlayerWonAdsService::Initialize(const std::string&, CancelToken token, const Placements&)
{
    if (isInitializationInProgress)
        return false;
    if (isInitialized)
        return true;
    isInitializationInProgress = true;
    // A fresh completion source for this start: WaitForInitialization would otherwise see the
    // result of an earlier one.
    initializationTcs.emplace();
    DelayedStart(token);
    SetClosingCallback([](bool) {});
    return true;
}

Task<> PlayerWonAdsService::DelayedStart(CancelToken token)
{
    isInitializationInProgress = true;
    while (!HangarController::Instance() && !token.IsCancelled())
        co_await NextFrame();
    if (token.IsCancelled()) {
        isInitializationInProgress = false;
        // Releases those who wait for this start, which will now never log in.
        if (initializationTcs)
            initializationTcs->Finish(false);
        co_return;
    }
    videoLoadDelayManager = std::make_shared<AdsVideoLoadDelayManager>(
        RECEIVE_ADS_ATTEMPTS_COUNT, RECEIVE_ADS_DElAY_TIME, RECEIVE_ADS_TIME_FOR_ATTEMPTS);
    // The bridge works under the token from requests, which Terminate and the destructor cancel.
    playerWonBridge->Init(requests.Restart());
    co_await StartSession();
}

void PlayerWonAdsService::OnEulaAccepted()
{
    // The licence message matters when the service is down and idle. A start in progress or a
    // finished one is left alone, and before Construct there is no bridge to use.
    if (isInitialized || isInitializationInProgress || !playerWonBridge)
        return;
    isInitializationInProgress = true;
    initializationTcs.emplace();
    if (!videoLoadDelayManager)
        videoLoadDelayManager = std::make_shared<AdsVideoLoadDelayManager>(
            RECEIVE_ADS_ATTEMPTS_COUNT, RECEIVE_ADS_DElAY_TIME, RECEIVE_ADS_TIME_FOR_ATTEMPTS);
    StartSession();
}

Task<> PlayerWonAdsService::StartSession()
{
    // The handlers must be attached before the login, since its outcome arrives through them:
    // OnAuthorizationSucceed is what raises isInitialized.
    Subscribe();
    co_await playerWonBridge->AuthorizeClientAsync();
    const SessionDetails details = PlayerWonConfigurator::GetSessionDetails();
    playerWonBridge->CallSession(&details, std::nullopt);
    // Videos are asked for once the session is open.
    if (initializationTcs)
        initializationTcs->Finish(isInitialized);
}

void PlayerWonAdsService::Subscribe()
{
    // Detaching first keeps each handler attached once when a session is started again.
    Unsubscribe();
    PlayerWonBridge& bridge = *playerWonBridge;
    bridge.AuthorizationSucceed += BIND(OnAuthorizationSucceed);
    bridge.VideoFinished += BIND(OnVideoFinished);
    bridge.VideoAborted += BIND(OnVideoAborted);
    bridge.OnAuthorizationError += BIND(OnAuthorizationError);
    bridge.OnSessionError += BIND(OnError);
    bridge.OnClientDetailsError += BIND(OnError);
    bridge.OnVideoPlayError += BIND(OnError);
    bridge.OnVideoRetrieveError += BIND(OnRetrieveWarning);
}

// Attaches just the two endings of a video. It is called right after Unsubscribe, so neither can
// be attached twice.
void PlayerWonAdsService::ListenForVideoEnd()
{
    playerWonBridge->VideoFinished += BIND(OnVideoFinished);
    playerWonBridge->VideoAborted += BIND(OnVideoAborted);
}

void PlayerWonAdsService::Unsubscribe()
{
    // The destructor comes here too, possibly without Construct having supplied a bridge.
    if (!playerWonBridge)
        return;
    PlayerWonBridge& bridge = *playerWonBridge;
    bridge.AuthorizationSucceed -= BIND(OnAuthorizationSucceed);
    bridge.VideoFinished -= BIND(OnVideoFinished);
    bridge.VideoAborted -= BIND(OnVideoAborted);
    bridge.OnAuthorizationError -= BIND(OnAuthorizationError);
    bridge.OnSessionError -= BIND(OnError);
    bridge.OnClientDetailsError -= BIND(OnError);
    bridge.OnVideoPlayError -= BIND(OnError);
    bridge.OnVideoRetrieveError -= BIND(OnRetrieveWarning);
}

// Runs after the first login and after each renewal.
void PlayerWonAdsService::OnAuthorizationSucceed(PlayerWonAuthorizationData data)
{
    PlayerWonConfigurator::Idfa = data.Idfa;
    const double period = RenewalPeriod(data, static_cast<double>(Time::UtcMilliseconds()) / 1000);
    // Each token brings its own period, so the old timer is replaced; left running, it would add
    // renewals of its own.
    authorizationDispose.Dispose();
    authorizationDispose = Streams::Interval(static_cast<float>(period)).Subscribe(BIND(Renew));
    playerWonBridge->SetClientDetails(PlayerWonConfigurator::GetClientDetails(data.ClientIp, ""));

    // A renewal drops the loaded video as well, so the next warm-up retrieves a new one.
    loadedVideoType = AdsType::None;
    isInitialized = true;
    isInitializationInProgress = false;
    // Lets the missing initialisation be logged once more, should the service go down later.
    saidNotInitialized = false;
}

/// A renewal that fails also forgets the token and the loaded video, or the next video's end would never be heard.
/// A video already on screen is still heard to its end: that end pays, brings the music back and releases the show.
/// A failed login, however it failed, leaves the service down until the next licence acceptance, or the next load of
/// the profile, which starts the ad services again.
void PlayerWonAdsService::OnAuthorizationError(std::string message)
{
    isInitializationInProgress = false;
    isInitialized = false;
    loadedVideoType = AdsType::None;
    authorizationDispose.Dispose();
    Logger::Error(message);
    Unsubscribe();
    if (playingVideoType != AdsType::None)
        ListenForVideoEnd();
    if (initializationTcs)
        initializationTcs->Finish(false);
}

// Answers at once when the service is up and its start has finished, or when no start was ever
// made. In between it waits for the running start.
Task<bool> PlayerWonAdsService::WaitForInitialization()
{
    if (isInitialized && (!initializationTcs || initializationTcs->IsDone()))
        co_return true;
    if (!initializationTcs)
        co_return false;
    const Task<bool> initialization = initializationTcs->GetTask();
    const bool succeeded = co_await initialization;
    // The service may have gone down between the end of the start and this line, so the current
    // state counts too.
    co_return succeeded&& isInitialized;
}

Task<bool> PlayerWonAdsService::WarmUpAdPlacementAsync(GamePlacementID, AdsType kind)
{
    if (!co_await WaitForInitialization()) {
        // Every screen that offers a video asks again and again: once is enough to tell.
        if (!std::exchange(saidNotInitialized, true))
            Logger::Error("[PlayerWon] Service not initialized");
        co_return false;
    }
    // A second request during a load gets false instead of waiting for the first.
    if (!playerWonBridge || isVideoLoadingInProgress)
        co_return false;
    if (loadedVideoType == kind)
        co_return true;
    if (!videoLoadDelayManager || videoLoadDelayManager->IsBlocked().Get())
        co_return false;

    // Raised before the wait and lowered right after it, so no other warm-up can send a request in
    // the meantime.
    isVideoLoadingInProgress = true;
    const bool loaded = co_await playerWonBridge->RetrieveOpportunityFromApiAsync(std::nullopt);
    isVideoLoadingInProgress = false;
    if (loaded) {
        // The request itself names no kind, so the video is recorded as the kind the caller asked
        // for. Asking later for the other kind retrieves again and replaces this record.
        loadedVideoType = kind;
        videoLoadDelayManager->UnblockLoading();
    } else {
        loadedVideoType = AdsType::None;
        videoLoadDelayManager->RegisterLoadFailure();
    }
    co_return loaded;
}

bool PlayerWonAdsService::HasAdContentForGamePlacement(GamePlacementID, AdsType kind) const
{
    return playerWonBridge && loadedVideoType == kind;
}

// Must be paired with RestoreMusic. A second call in between would save the muted level as the
// volume to return to.
void PlayerWonAdsService::MuteMusic()
{
    currentMusicVolume = MusicBox::Volume();
    MusicBox::SetVolume(MUTED_MUSIC);
    Logger::Info(fmt::format("[PlayerWon] The music plays at {} during the video", MUTED_MUSIC));
}

void PlayerWonAdsService::RestoreMusic()
{
    MusicBox::SetVolume(currentMusicVolume);
    Logger::Info(fmt::format("[PlayerWon] The music is back at {}", currentMusicVolume));
}

void PlayerWonAdsService::SetSoundsVolume()
{
    MuteMusic();
}

Task<bool> PlayerWonAdsService::ShowAdForGamePlacementAsync(GamePlacementID placement, AdsType kind)
{
    if (!co_await WarmUpAdPlacementAsync(placement, kind))
        co_return false;

    std::optional<bool> result;
    const Delegate<bool> listener{this, [&result](bool shown) { result = shown; }};
    // Joined before Play, so that even an immediate answer is heard. The listener refers to the
    // local variable result and is removed before the coroutine ends.
    OnAdsShowCallback += listener;
    Play(kind == AdsType::Rewarded ? ScreenOf(placement) : "");
    while (!result)
        co_await NextFrame();
    OnAdsShowCallback -= listener;
    co_return *result;
}

void PlayerWonAdsService::ShowInterstitial()
{
    // The task is not awaited; the outcome of a video that plays reaches the caller through
    // ClosingCallback.
    ShowAdForGamePlacementAsync(GamePlacementID::CommonInterstitial, AdsType::Interstitial);
}

void PlayerWonAdsService::ShowRewardedVideo(AdsRewardType type)
{
    // Does not load anything: a rewarded video must have been warmed up before.
    if (!HasAdContentForGamePlacement(GamePlacementID::Any, AdsType::Rewarded))
        return;
    Play(ScreenOf(type));
}

void PlayerWonAdsService::Play(std::string screen)
{
    // Kept apart from loadedVideoType, which a failed login may clear while the video runs.
    // OnVideoFinished needs the kind to decide about the reward.
    playingVideoType = loadedVideoType;
    // Has to precede the playback call, because it fills currentMusicVolume. With music at 0.6,
    // the music drops to MUTED_MUSIC and the bridge is given 0.6.
    MuteMusic();
    playerWonBridge->PlayOpportunity(currentMusicVolume, std::move(screen));
}

void PlayerWonAdsService::OnVideoFinished(std::string, Opportunity)
{
    RestoreMusic();
    loadedVideoType = AdsType::None;
    // The state is cleared before the callbacks run, so code they call does not find the old video
    // still loaded or playing. The local copy keeps the kind for the reward below.
    const AdsType finished = std::exchange(playingVideoType, AdsType::None);
    // True when the login failed during the video: the two handlers kept by ListenForVideoEnd have
    // now done their work.
    if (!isInitialized && !isInitializationInProgress)
        Unsubscribe();
    OnAdsShowCallback(true);
    ClosingCallback(true);
    if (finished == AdsType::Rewarded)
        RaiseOnRewardedVideoFinished();
}

// Ends like a finished video, except that the listeners hear false and no reward event is raised.
void PlayerWonAdsService::OnVideoAborted(std::string, Opportunity, std::string, int)
{
    RestoreMusic();
    loadedVideoType = AdsType::None;
    playingVideoType = AdsType::None;
    if (!isInitialized && !isInitializationInProgress)
        Unsubscribe();
    OnAdsShowCallback(false);
    ClosingCallback(false);
}

void PlayerWonAdsService::Terminate()
{
    requests.Cancel();
    isInitialized = false;
    isInitializationInProgress = false;
    Unsubscribe();
    // Without this, a licence accepted later would start the service again.
    eulaMessageDisposable.Dispose();
    authorizationDispose.Dispose();
    videoLoadDelayManager = nullptr;
}

// Does not wait for the answer. OnAuthorizationSucceed sets the next timer, and
// OnAuthorizationError takes the service down.
void PlayerWonAdsService::Renew()
{
    playerWonBridge->AuthorizeClientAsync();
}
