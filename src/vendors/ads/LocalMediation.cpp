// The local mediation: it loads no ad from any network. Its units are ready a while after they are asked to load, a
// shown ad is a panel of its own over everything, and so is the consent form of a user in the consent region. A
// rewarded view that earns its reward is vouched for to the game server, as a network's own server would, before the
// game hears of the reward.

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/base/Digest.h"
#include "engine/base/Logger.h"
#include "engine/base/Tracked.h"
#include "engine/content/Resources.h"
#include "engine/device/Config.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/value/Json.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "engine/web/wire/AdViews.h"
#include "vendors/Behaviour.h"
#include "vendors/Journal.h"
#include "vendors/ads/LocalAdPanel.h"
#include "vendors/ads/Mediation.h"

#include <fmt/format.h>

#include <set>

namespace vendors {
namespace {

using namespace engine;

constexpr const char* JOURNAL = "ads";
constexpr const char* AD_PANEL = "vendors/LocalAdPanel";
constexpr const char* CONSENT_FORM = "vendors/LocalConsentForm";
constexpr const char* CONSENT_KEY = "vendors.ads.consent";
constexpr int CALLBACK_SECONDS = 30;

// `EnumName` writes these names into the journal, so renaming one changes its lines.
NAMED_ENUM(Format, interstitial, rewarded);

// The calls that take time start a coroutine and return; the outcome comes later through an event
// or a callback. `Load` and `Show` meet only in `ready`, which holds what has loaded and not yet
// been shown.
class LocalMediation final : public Mediation, public Tracked {
public:
    // Only the presence of a key counts. `Start` looks at it again after its wait, and without one
    // the start is reported as unsuccessful.
    void SetSdkKey(const std::string& key) override { hasKey = !key.empty(); }
    void SetUserId(const std::string& id) override { userId = id; }

    void Initialize() override
    {
        Journal({{"call", "start"}, {"hasKey", hasKey}});
        Logger::Info("[LocalAds] The mediation starts");
        Start();
    }

    bool IsInitialized() const override { return initialized; }
    const MediationConfiguration& Configuration() const override { return configuration; }

    // True after a refusal as well: it asks whether there is an answer, not which one.
    bool IsUserConsentRecorded() const override { return Preferences::Has(CONSENT_KEY); }
    bool IsConsentPlatformSupported() const override { return true; }

    void SetHasUserConsent(bool consent) override
    {
        Journal({{"call", "userConsent"}, {"consent", consent}});
        // The same key that the consent form writes, so consent set here also counts as recorded.
        Preferences::SetInt(CONSENT_KEY, consent ? 1 : 0);
        Preferences::Save();
    }

    void ShowConsentForExistingUser(Delegate<std::optional<std::string>> completed) override
    {
        Journal({{"call", "consent"}});
        Logger::Info("[LocalAds] Asking for consent");
        AskConsent(std::move(completed));
    }

    void SetCreativeDebuggerEnabled(bool enabled) override
    {
        Journal({{"call", "creativeDebugger"}, {"enabled", enabled}});
    }

    void LoadInterstitial(const std::string& unit) override { Load(Format::interstitial, unit); }
    bool IsInterstitialReady(const std::string& unit) const override
    {
        // Kept by format and unit together, so one unit name can be ready as one format and not as
        // the other.
        return ready.contains({Format::interstitial, unit});
    }
    void ShowInterstitial(const std::string& unit) override { Show(Format::interstitial, unit, ""); }
    void LoadRewarded(const std::string& unit) override { Load(Format::rewarded, unit); }
    bool IsRewardedReady(const std::string& unit) const override { return ready.contains({Format::rewarded, unit}); }
    void ShowRewarded(const std::string& unit, const std::string& placement) override
    {
        Show(Format::rewarded, unit, placement);
    }

private:
    using Unit = std::pair<Format, std::string>;

    static void Journal(ValueDictionary entry) { WriteJournal(JOURNAL, entry); }

    UnitEvents& EventsOf(Format format) { return format == Format::interstitial ? interstitial : rewarded; }

    Task<> Start()
    {
        const Behaviour timing = Behaviour::Of("ads.start");
        // No event comes and `initialized` stays false, so later loads that do answer will fail.
        if (timing.Is("silent"))
            co_return;
        co_await After(timing);
        // Set even when the start fails; success is kept apart in the configuration. All of it is
        // filled in before the event, so that a listener can already read it.
        initialized = true;
        configuration.isSuccessfullyInitialized = hasKey && !timing.Is("fail");
        configuration.consentFlowUserGeography =
            Behaviour::Of("ads.consent_region").Is("true") ? ConsentFlowGeography::Gdpr : ConsentFlowGeography::Other;
        Journal({{"answer", "start"},
                 {"success", configuration.isSuccessfullyInitialized},
                 {"geography", EnumName(configuration.consentFlowUserGeography)}});
        sdkInitialized(configuration);
    }

    // Without seconds it still waits a frame, so that an answer does not come inside the call that
    // asked for it.
    static Wait After(const Behaviour& timing) { return timing.seconds > 0 ? Seconds(timing.seconds) : NextFrame(); }

    // The strings are taken by value because the coroutine outlives the call; a reference could
    // point to a string that is gone after the first wait.
    Task<> Load(Format format, std::string unit)
    {
        Journal({{"call", "load"}, {"format", EnumName(format)}, {"unit", unit}});
        Logger::Info(fmt::format("[LocalAds] Loading the {} {}", format, unit));
        const Behaviour timing = Behaviour::Of("ads.load");
        if (timing.Is("silent"))
            co_return;
        co_await After(timing);
        // Judged after the wait, so a load asked for too early still succeeds if the start is over
        // by then. With "silent" gone, an empty word means that no failure was asked for.
        const bool loads = initialized && configuration.isSuccessfullyInitialized && timing.word.empty();
        // Comes before the event, so that a listener that shows the ad at once finds it ready.
        if (loads)
            ready.insert({format, unit});
        Journal({{"answer", "load"}, {"format", EnumName(format)}, {"unit", unit}, {"loaded", loads}});
        if (loads)
            EventsOf(format).loaded(unit);
        else
            EventsOf(format).loadFailed(unit);
    }

    Task<> Show(Format format, std::string unit, std::string placement)
    {
        Journal({{"call", "show"}, {"format", EnumName(format)}, {"unit", unit}});
        Logger::Info(fmt::format("[LocalAds] Showing the {} {}", format, unit));
        // A shown ad is used up, whatever becomes of it.
        const bool wasReady = ready.erase({format, unit}) > 0;
        const Behaviour timing = Behaviour::Of("ads.show");
        // The ad has been taken from `ready` already, so a silent show uses it up with no event at
        // all.
        if (timing.Is("silent"))
            co_return;
        co_await After(timing);

        // An ad that was not ready, a configured failure and a panel that could not be made all
        // end in `displayFailed`.
        const Ref<LocalAdPanel> panel = wasReady && timing.word.empty() ? Spawn(AD_PANEL) : nullptr;
        if (!panel) {
            Journal({{"answer", "displayFailed"}, {"format", EnumName(format)}, {"unit", unit}});
            Logger::Info(fmt::format("[LocalAds] The {} {} failed to display", format, unit));
            co_return EventsOf(format).displayFailed(unit);
        }
        // With its second button hidden, an interstitial has no way to answer true, and so earns
        // no reward.
        panel->ShowSecondButton(format == Format::rewarded);
        Journal({{"answer", "displayed"}, {"format", EnumName(format)}, {"unit", unit}});
        EventsOf(format).displayed(unit);

        // None, when the panel vanished unanswered, counts as no reward, but `hidden` is still
        // raised.
        const std::optional<bool> rewardTaken = co_await AnswerOf(panel);
        // Closed before the server is asked, or the panel would stay on the screen for as long as
        // the request takes.
        Close(panel);
        if (rewardTaken.value_or(false)) {
            co_await Vouch(placement);
            Journal({{"answer", "reward"}, {"unit", unit}});
            rewardReceived(unit);
        }
        Journal({{"answer", "hidden"}, {"format", EnumName(format)}, {"unit", unit}});
        EventsOf(format).hidden(unit);
    }

    /// The network's callback to the game server: the player, the placement and the view, signed with its key. The
    /// game is rewarded whatever the answer; the server pays only a view that it has heard of.
    Task<> Vouch(std::string placement)
    {
        // A fresh id for each view; the signature, the form and the journal share it, so that they
        // can be matched.
        const std::string view = Digest::NewUuid();
        const std::string signature =
            ads::view::Signature(Config::GetText("ads.key", ads::view::DEFAULT_KEY), userId, placement, view);
        const WebForm form{{ads::view::PLAYER, userId},
                           {ads::view::SCREEN, placement},
                           {ads::view::ID, view},
                           {ads::view::SIGNATURE, signature}};
        const auto request = WebRequest::Post(Config::GetText("server.url") + ads::view::PATH, form);
        // `Show` waits for this request before it raises the reward and `hidden`, so the timeout
        // also bounds that delay.
        request->SetTimeout(CALLBACK_SECONDS);
        Journal({{"call", "rewardCallback"}, {"placement", placement}, {"view", view}});
        co_await request->Send();
        const WebAnswer& answer = request->Answer();
        const std::optional<Value> body = answer.Succeeded() ? Json::Parse(answer.body) : std::nullopt;
        // A successful request is not enough: the body must hold a status of 1, and a missing
        // status counts as 0.
        const bool taken = body && (*body)["status"].LongOr(0) == 1;
        Journal({{"answer", "rewardCallback"}, {"view", view}, {"taken", taken}});
        if (!taken)
            Logger::Warning(fmt::format("[LocalAds] The game server did not take the rewarded view {}: {}", view,
                                        answer.Succeeded() ? answer.body : answer.error));
    }

    Task<> AskConsent(Delegate<std::optional<std::string>> completed)
    {
        const Behaviour timing = Behaviour::Of("ads.consent");
        // `completed` is never called in this case, so its caller is left waiting, as with a
        // service that does not reply.
        if (timing.Is("silent"))
            co_return;
        co_await After(timing);
        if (timing.Is("fail")) {
            Journal({{"answer", "consent"}, {"error", "The consent form failed to load"}});
            co_return completed(std::string("The consent form failed to load"));
        }

        const Ref<LocalAdPanel> form = Spawn(CONSENT_FORM);
        // A form that could not be made is treated like one that was closed: an error, with
        // nothing stored, so consent stays unrecorded.
        const std::optional<bool> agreed = form ? co_await AnswerOf(form) : std::nullopt;
        Close(form);
        if (!agreed) {
            Journal({{"answer", "consent"}, {"error", "The consent form was closed"}});
            co_return completed(std::string("The consent form was closed"));
        }
        // Kept on the device, as the network's own form keeps it: the user is asked once.
        Preferences::SetInt(CONSENT_KEY, *agreed ? 1 : 0);
        // Stored and saved before the callback, so that it can already read the answer.
        Preferences::Save();
        Journal({{"answer", "consent"}, {"agreed", *agreed}});
        // None means no error, also for a user who declined; the choice itself is only in the
        // preferences.
        completed(std::nullopt);
    }

    /// A root of the scene with a camera of its own, drawn after every other.
    static Ref<LocalAdPanel> Spawn(const char* path)
    {
        const Ref<SceneObject> root = Resources::Spawn(path);
        if (!root)
            return nullptr;
        const std::string_view name(path);
        // "vendors/LocalAdPanel" becomes "LocalAdPanel". A path without a slash keeps its whole
        // name, because npos + 1 wraps round to 0.
        root->SetName(std::string(name.substr(name.rfind('/') + 1)));
        return root->Get<LocalAdPanel>();
    }

    /// None when the panel went with its scene.
    Task<std::optional<bool>> AnswerOf(Ref<LocalAdPanel> panel)
    {
        std::optional<bool> answer;
        // The handler writes to a local of this coroutine, which lives on across the waits. The
        // panel answers only once, so the handler is not called again after the loop has ended
        // with an answer.
        panel->answered += {this, [&answer](bool second) { answer = second; }};
        // Looks at the panel once a frame, since a panel that is destroyed raises no event to wait
        // for.
        while (panel && !answer)
            co_await NextFrame();
        co_return answer;
    }

    static void Close(const Ref<LocalAdPanel>& panel)
    {
        // Takes an empty reference too, as callers pass a panel that was never made or is already
        // gone.
        if (panel)
            panel->Object().Destroy();
    }

    bool hasKey = false;
    std::string userId;
    bool initialized = false;
    MediationConfiguration configuration;
    // An entry stays until it is shown; loading a unit that is ready adds nothing, though `loaded`
    // is raised again.
    std::set<Unit> ready;
};

} // namespace

Mediation& Mediation::Get()
{
    // Made on the first call and kept until the program ends, so what is loaded and the user's id
    // outlast a change of scene.
    static LocalMediation mediation;
    return mediation;
}

} // namespace vendors
