/*
 * Drives the mediation SDK, which is one shared object, through a late start, a consent check and
 * the loading and showing of ads. Initialize launches StartSequence, whose result returns through
 * OnSdkInitialized and CheckConsent to SubscribeAdCallbacks, where the handlers are attached and
 * the first ads requested. From then on the SDK's events drive the class: they reload a used ad
 * and inform loadListeners and showListeners. The awaiting methods WarmUp and AwaitShow join those
 * listener lists and poll once a frame for the answer to their own unit. isInitialized is this
 * service's own state and is checked beside the SDK's.
 */
#include "game/services/ads/ApplovinMaxAdsService.h"

#include "engine/base/Format.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/startup/GameData.h"
#include "vendors/ads/Mediation.h"

namespace {

using vendors::Mediation;

constexpr float SECONDS_AFTER_HANGAR = 3;
constexpr double SECONDS_AFTER_LAUNCH = 10;

Mediation& Sdk()
{
    return Mediation::Get();
}

/// The network vouches for the view to the game server in the player's name.
void ShowRewarded(const std::string& unit, const std::string& screen)
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    // Set before each show, so that the view is credited to the current profile. Without a profile
    // the id is cleared rather than left from an earlier show.
    Sdk().SetUserId(profile ? std::to_string(profile->profileId) : std::string());
    Sdk().ShowRewarded(unit, screen);
}

} // namespace

ApplovinMaxAdsService::ApplovinMaxAdsService() = default;

void ApplovinMaxAdsService::Construct(IfBound<Ref<IAppTrackingTransparency>> trackingConsent)
{
    appTrackingTransparency = trackingConsent.service;
}

// The SDK object lives on after this service, so every handler bound to it must go. The start
// handler is removed by itself, because UnsubscribeAdCallbacks covers just the ad events.
ApplovinMaxAdsService::~ApplovinMaxAdsService()
{
    Sdk().sdkInitialized -= BIND(OnSdkInitialized);
    UnsubscribeAdCallbacks();
}

// An empty id counts as a missing one: both are logged and give no value.
std::optional<std::string> ApplovinMaxAdsService::UnitOf(PlacementType type) const
{
    if (const std::string* unit = placements.Find(type); unit && !unit->empty())
        return *unit;
    Logger::Error(Format("ApplovinMaxAdsService: Placement type {0} is empty.", type));
    return std::nullopt;
}

// Maps a kind of ad to the slot that serves it. A kind without a slot, and a slot without an id,
// both give an empty string.
std::string ApplovinMaxAdsService::UnitOf(AdsType kind) const
{
    if (kind == AdsType::Interstitial)
        return UnitOf(PlacementType::Interstitial).value_or("");
    if (kind == AdsType::Rewarded)
        return UnitOf(PlacementType::Rewarded1).value_or("");
    return "";
}

bool ApplovinMaxAdsService::IsStarted() const
{
    return Sdk().IsInitialized();
}

bool ApplovinMaxAdsService::HasContent(PlacementType type) const
{
    // Both checks are needed: Terminate lowers isInitialized while the SDK itself stays started.
    if (!isInitialized || !IsStarted())
        return false;
    const std::optional<std::string> unit = UnitOf(type);
    if (!unit)
        return false;
    return type == PlacementType::Interstitial ? Sdk().IsInterstitialReady(*unit) : Sdk().IsRewardedReady(*unit);
}

// True means that the start is under way or done, not that ads can be shown. isInitialized rises
// later, when the SDK reports back.
bool ApplovinMaxAdsService::Initialize(const std::string& sdkKey, CancelToken token, const Placements& units)
{
    if (!ThirdPartyAdsManager::IsThisDeviceForAppLovin())
        return false;
    if (isInitialized)
        return true;
    if (sdkKey.empty()) {
        isInitialized = false;
        return false;
    }
    // Must be stored before the sequence starts, because LoadUnit looks its ids up here.
    placements = units;
    StartSequence(sdkKey, token);
    // A report that comes before the manager's setup reaches nobody.
    SetClosingCallback([](bool) {});
    return true;
}

// Waits for the hangar, then for SECONDS_AFTER_HANGAR, then until the clock has passed
// SECONDS_AFTER_LAUNCH. A hangar ready at second 2 is held by the last wait until second 10; one
// ready at second 9 reaches second 12, and the last wait ends at once.
Task<> ApplovinMaxAdsService::StartSequence(std::string sdkKey, CancelToken token)
{
    while (!HangarController::Instance())
        co_await NextFrame(token);
    co_await Seconds(SECONDS_AFTER_HANGAR, token);
    while (Time::Real() <= SECONDS_AFTER_LAUNCH)
        co_await NextFrame(token);
    // The waits take many frames, in which the start may have been cancelled or the SDK started by
    // another run.
    if (token.IsCancelled() || IsStarted())
        co_return;

    // Removing the handler first keeps it attached once, even if the sequence runs again.
    Sdk().sdkInitialized -= BIND(OnSdkInitialized);
    Sdk().sdkInitialized += BIND(OnSdkInitialized);
    co_await NextFrame(token);
    // The key has to be in place before Initialize is called.
    Sdk().SetSdkKey(sdkKey);
    Sdk().Initialize();
}

// With a tracking service, the consent check waits until that service reports a status; without
// one it follows directly. Both ways end in CheckConsent.
void ApplovinMaxAdsService::OnSdkInitialized(vendors::MediationConfiguration configuration)
{
    if (configuration.isSuccessfullyInitialized)
        isInitialized = true;
    if (appTrackingTransparency) {
        appTrackingTransparency->ReceiveStatus(BIND(OnTrackingStatus));
        return;
    }
    Logger::Info("[ApplovinADS] There is no the App Tracking Transparency instance. The users authorization request "
                 "will be missing.");
    CheckConsent();
}

// The form appears when four things hold: the user is in the consent region, the start date has
// come, no consent is recorded and the platform supports it. In every other case the ads start
// directly. The form's result is not looked at, so the handlers are attached whatever it reports.
void ApplovinMaxAdsService::CheckConsent()
{
    const bool isConsentUser = Sdk().Configuration().consentFlowUserGeography == vendors::ConsentFlowGeography::Gdpr;
    if (isConsentUser && IsConsentDateArrived() && !Sdk().IsUserConsentRecorded() && Sdk().IsConsentPlatformSupported())
        Sdk().ShowConsentForExistingUser({this, [this](std::optional<std::string>) { SubscribeAdCallbacks(); }});
    else
        SubscribeAdCallbacks();
}

bool ApplovinMaxAdsService::IsConsentDateArrived() const
{
    // Without the server's clock the date counts as arrived, so a user in the region may be asked.
    if (!GameData::ServerDataReceived())
        return true;
    const CalendarTime now = CalendarTime::FromUnixSeconds(GameData::CorrectedCurrentTimeStamp());
    // The tuples compare year first, then month, then day. The first day of the following month
    // therefore counts as later, although 1 is less than CONSENT_DAY.
    return std::tie(now.year, now.month, now.day) >= std::tie(CONSENT_YEAR, CONSENT_MONTH, CONSENT_DAY);
}

void ApplovinMaxAdsService::SubscribeAdCallbacks()
{
    // Asks the configuration again and lowers isInitialized after a failed start, which keeps the
    // show methods from using the SDK.
    if (!Sdk().Configuration().isSuccessfullyInitialized) {
        isInitialized = false;
        return;
    }
    isInitialized = true;
    Sdk().SetCreativeDebuggerEnabled(false);

    // Detaching before attaching makes this method repeatable. A handler attached twice would
    // report one reward twice.
    UnsubscribeAdCallbacks();
    Mediation::UnitEvents& interstitial = Sdk().interstitial;
    interstitial.loaded += BIND(OnInterstitialLoaded);
    interstitial.loadFailed += BIND(OnInterstitialLoadFailed);
    interstitial.displayed += BIND(OnInterstitialDisplayed);
    interstitial.displayFailed += BIND(OnInterstitialDisplayFailed);
    interstitial.hidden += BIND(OnInterstitialHidden);
    Mediation::UnitEvents& rewarded = Sdk().rewarded;
    rewarded.loaded += BIND(OnRewardedLoaded);
    rewarded.loadFailed += BIND(OnRewardedLoadFailed);
    rewarded.displayed += BIND(OnRewardedDisplayed);
    rewarded.displayFailed += BIND(OnRewardedDisplayFailed);
    rewarded.hidden += BIND(OnRewardedHidden);
    Sdk().rewardReceived += BIND(OnRewardReceived);

    LoadUnit(PlacementType::Rewarded1);
    LoadUnit(PlacementType::Interstitial);
}

// Mirrors the list in SubscribeAdCallbacks, and the two must stay in step: a handler forgotten
// here would still be called after this object is gone.
void ApplovinMaxAdsService::UnsubscribeAdCallbacks()
{
    Mediation::UnitEvents& interstitial = Sdk().interstitial;
    interstitial.loaded -= BIND(OnInterstitialLoaded);
    interstitial.loadFailed -= BIND(OnInterstitialLoadFailed);
    interstitial.displayed -= BIND(OnInterstitialDisplayed);
    interstitial.displayFailed -= BIND(OnInterstitialDisplayFailed);
    interstitial.hidden -= BIND(OnInterstitialHidden);
    Mediation::UnitEvents& rewarded = Sdk().rewarded;
    rewarded.loaded -= BIND(OnRewardedLoaded);
    rewarded.loadFailed -= BIND(OnRewardedLoadFailed);
    rewarded.displayed -= BIND(OnRewardedDisplayed);
    rewarded.displayFailed -= BIND(OnRewardedDisplayFailed);
    rewarded.hidden -= BIND(OnRewardedHidden);
    Sdk().rewardReceived -= BIND(OnRewardReceived);
}

// May be called before the service is ready: it waits frame by frame for isInitialized. Each type
// other than Interstitial is loaded as a rewarded video.
Task<> ApplovinMaxAdsService::LoadUnit(PlacementType type)
{
    while (!isInitialized)
        co_await NextFrame();
    if (!IsStarted())
        co_return;
    const std::optional<std::string> unit = UnitOf(type);
    if (!unit)
        co_return;
    co_await NextFrame();
    if (type == PlacementType::Interstitial)
        Sdk().LoadInterstitial(*unit);
    else
        Sdk().LoadRewarded(*unit);
}

void ApplovinMaxAdsService::OnInterstitialDisplayFailed(std::string)
{
    LoadUnit(PlacementType::Interstitial);
    ClosingCallback(false);
}

void ApplovinMaxAdsService::OnInterstitialHidden(std::string)
{
    // The ad just shown is used up, so the next one is requested before the caller is told.
    LoadUnit(PlacementType::Interstitial);
    ClosingCallback(true);
}

// The false sent to showListeners ends a waiting AwaitShow. isRewardPending is lowered first, so
// that a later hidden event does not answer for the same show again.
void ApplovinMaxAdsService::OnRewardedDisplayFailed(std::string unit)
{
    isRewardPending = false;
    showListeners(unit, false);
    LoadUnit(PlacementType::Rewarded1);
    RaiseOnRewardedVideoFailedToLoad();
}

// Lowering isRewardPending here is what tells OnRewardedHidden that the show has been answered.
// Reward then hidden gives a single true; hidden without a reward gives a single false.
void ApplovinMaxAdsService::OnRewardReceived(std::string unit)
{
    isRewardPending = false;
    showListeners(unit, true);
    RaiseOnRewardedVideoFinished();
    OnRewardedVideoReceivedReward();
}

void ApplovinMaxAdsService::OnRewardedHidden(std::string unit)
{
    // Closed before the reward: a pending show ends with nothing.
    if (std::exchange(isRewardPending, false))
        showListeners(unit, false);
    LoadUnit(PlacementType::Rewarded1);
    RaiseOnRewardedVideoClosed();
}

// Each refusal answers ClosingCallback with false, so that a caller waiting for the ad to close
// can go on.
void ApplovinMaxAdsService::ShowInterstitial()
{
    ThirdPartyAdsService::ShowInterstitial();
    if (!isInitialized || !IsStarted())
        return ClosingCallback(false);
    const std::optional<std::string> unit = UnitOf(PlacementType::Interstitial);
    if (!unit || !HasContent(PlacementType::Interstitial))
        return ClosingCallback(false);
    RaiseOnRewardedVideoShown();
    Sdk().ShowInterstitial(*unit);
}

void ApplovinMaxAdsService::ShowRewardedVideo(AdsRewardType reward)
{
    if (!isInitialized || !IsStarted())
        return ClosingCallback(false);
    const std::optional<std::string> unit = UnitOf(PlacementType::Rewarded1);
    if (!unit || !HasContent(PlacementType::Rewarded1))
        return;
    // Raised before the show starts, so that the events that follow find it set.
    isRewardPending = true;
    ShowRewarded(*unit, ScreenOf(reward));
}

bool ApplovinMaxAdsService::HasAdContentForGamePlacement(GamePlacementID, AdsType kind) const
{
    if (!isInitialized || !IsStarted())
        return false;
    const std::string unit = UnitOf(kind);
    return kind == AdsType::Rewarded ? Sdk().IsRewardedReady(unit) : Sdk().IsInterstitialReady(unit);
}

Task<bool> ApplovinMaxAdsService::WarmUpAdPlacementAsync(GamePlacementID, AdsType kind)
{
    if (!isInitialized || (kind != AdsType::Interstitial && kind != AdsType::Rewarded))
        co_return false;
    co_return co_await WarmUp(kind);
}

// Returns true at once for an ad that is ready. Otherwise it requests a load and waits for the
// first answer about this unit, be it success or failure.
Task<bool> ApplovinMaxAdsService::WarmUp(AdsType kind)
{
    const std::string unit = UnitOf(kind);
    const bool isRewarded = kind == AdsType::Rewarded;
    if (isRewarded ? Sdk().IsRewardedReady(unit) : Sdk().IsInterstitialReady(unit))
        co_return true;

    co_await NextFrame();
    if (isRewarded)
        Sdk().LoadRewarded(unit);
    else
        Sdk().LoadInterstitial(unit);

    // The SDK answers in a later frame, so the listener may join after the call.
    std::optional<bool> loaded;
    // loadListeners hears about all units, hence the comparison. The lambda refers to the local
    // variable loaded, so it has to be removed from the list before this coroutine ends.
    const Delegate<std::string, bool> listener{this, [&loaded, unit](const std::string& answered, bool result) {
                                                   if (answered == unit)
                                                       loaded = result;
                                               }};
    loadListeners += listener;
    while (!loaded)
        co_await NextFrame();
    loadListeners -= listener;
    co_return *loaded;
}

Task<bool> ApplovinMaxAdsService::ShowAdForGamePlacementAsync(GamePlacementID placement, AdsType kind)
{
    if (!co_await WarmUpAdPlacementAsync(placement, kind))
        co_return false;

    // For a rewarded video, true means that the reward was given, not merely that the video
    // appeared.
    if (kind == AdsType::Rewarded) {
        // Warming up may have taken many frames, so the state is checked again before the show.
        if (!isInitialized || !IsStarted()) {
            ClosingCallback(false);
            co_return false;
        }
        co_await NextFrame();
        isRewardPending = true;
        const std::string unit = UnitOf(PlacementType::Rewarded1).value_or("");
        ShowRewarded(unit, ScreenOf(placement));
        co_return co_await AwaitShow(unit);
    }
    if (kind == AdsType::Interstitial && (!isInitialized || !IsStarted()))
        ClosingCallback(false);
    co_return false;
}

// Joins showListeners after the show has been requested, and so relies on the SDK's answer coming
// in a later frame. OnRewardReceived answers true; a failed display or an early close answers
// false.
Task<bool> ApplovinMaxAdsService::AwaitShow(std::string unit)
{
    std::optional<bool> shown;
    const Delegate<std::string, bool> listener{this, [&shown, unit](const std::string& answered, bool result) {
                                                   if (answered == unit)
                                                       shown = result;
                                               }};
    showListeners += listener;
    while (!shown)
        co_await NextFrame();
    showListeners -= listener;
    co_return *shown;
}
