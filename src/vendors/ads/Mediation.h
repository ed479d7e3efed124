#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"

#include <optional>
#include <string>

namespace vendors {

/// Where the user's consent to personalised ads is asked for.
NAMED_ENUM(ConsentFlowGeography, Unknown, Gdpr, Other);

/// What the mediation reports of its start.
struct MediationConfiguration {
    bool isSuccessfullyInitialized = false;
    ConsentFlowGeography consentFlowUserGeography = ConsentFlowGeography::Unknown;
};

/// The ad-mediation SDK: interstitial and rewarded units by id, its consent form, and the callbacks of each. Every
/// callback arrives on the main thread in a later frame than the call that caused it.
class Mediation {
public:
    /// The local one, which writes the journal "ads" and shows its own panels. Settings: "ads.start", "ads.load",
    /// "ads.show" and "ads.consent" take "fail", "silent" or seconds; "ads.consent_region" puts the user in the
    /// consent region; "ads.key" is the key that signs its word to the game server of a rewarded view.
    static Mediation& Get();

    virtual ~Mediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    /// The player whom the network names to the game server when it vouches for one of his rewarded views.
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual const MediationConfiguration& Configuration() const = 0;

    /// Whether the user's answer to the consent form is kept, whichever it was.
    virtual bool IsUserConsentRecorded() const = 0;
    virtual bool IsConsentPlatformSupported() const = 0;
    /// The user's consent to personalised ads, as the game learnt it elsewhere (the tracking question).
    virtual void SetHasUserConsent(bool consent) = 0;
    /// Completes with an error, or none.
    virtual void ShowConsentForExistingUser(engine::Delegate<std::optional<std::string>> completed) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    /// The placement is the game's name for where the view is shown; the network passes it on with its word. The
    /// reward arrives only once the game server has had that word.
    virtual void ShowRewarded(const std::string& unit, const std::string& placement) = 0;

    engine::Event<MediationConfiguration> sdkInitialized;

    /// Each carries the unit's id.
    struct UnitEvents {
        engine::Event<std::string> loaded;
        engine::Event<std::string> loadFailed;
        engine::Event<std::string> displayed;
        engine::Event<std::string> displayFailed;
        engine::Event<std::string> hidden;
    };
    UnitEvents interstitial;
    UnitEvents rewarded;
    engine::Event<std::string> rewardReceived;
};

} // namespace vendors
