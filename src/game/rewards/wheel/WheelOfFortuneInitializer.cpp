/*
 * Sees to it that a wheel model exists, from one object that outlives its scene. It waits for the
 * options, their sectors and the profile, then calls `WheelOfFortuneData::Init` until an instance
 * appears, and at last publishes `WheelOfFortuneInitializedMessage`. Two flags keep a second run
 * from starting beside the first or after a success. A failed run leaves both clear, so
 * `ForceInitialize` can begin again.
 */
#include "game/rewards/wheel/WheelOfFortuneInitializer.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/inject/Contexts.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/rewards/WheelOfFortuneGroup.h"

#include <stdexcept>

REGISTER_COMPONENT(WheelOfFortuneInitializer);

namespace {

constexpr const char* LOG_PREFIX = "[WheelOfFortuneInitializer] ";
constexpr int COMPONENT_CHECKS = 100;
constexpr float CHECK_INTERVAL = 0.1f;
constexpr int WARN_EVERY_CHECKS = 10;
constexpr int INIT_ATTEMPTS = 10;
constexpr int READY_CHECKS = 50;

void Say(std::string_view text)
{
    Logger::Info(LOG_PREFIX + std::string(text));
}

void Warn(std::string_view text)
{
    Logger::Warning(LOG_PREFIX + std::string(text));
}

} // namespace

void WheelOfFortuneInitializer::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<GameDataContainer> optionsModel)
{
    broker = globalBroker;
    options = optionsModel;
}

void WheelOfFortuneInitializer::Describe(Fields& field)
{
    field("_initTimeout", initTimeout);
    field("_retryDelay", retryDelay);
}

void WheelOfFortuneInitializer::OnWake()
{
    // The first object to wake stays. A later one destroys itself and never takes over `instance`.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
}

void WheelOfFortuneInitializer::OnStart()
{
    if (instance == this)
        InitializeWheelOfFortuneData();
}

void WheelOfFortuneInitializer::OnDestroy()
{
    // Cancelling ends a pause that is still running with `Cancelled`, which the initialization
    // catches and logs.
    initCts.Cancel();
    // A duplicate that is being destroyed must not clear the pointer to the object that stays.
    if (instance == this)
        instance = nullptr;
}

void WheelOfFortuneInitializer::ForceInitialize()
{
    if (isInitialized || isInitializing)
        return;
    Warn("Force initializing WheelOfFortuneData");
    InitializeWheelOfFortuneData();
}

Task<> WheelOfFortuneInitializer::InitializeWheelOfFortuneData()
{
    if (isInitialized || isInitializing) {
        Say("Already initialized or initializing");
        co_return;
    }
    isInitializing = true;
    // A cancelled source stays cancelled, so each run gets a new one.
    initCts = CancelSource();
    Say("Starting WheelOfFortuneData initialization");
    try {
        co_await WaitForCriticalComponents(initCts.Token());
        co_await InitializeInternal(initCts.Token());
        isInitialized = true;
        Say("WheelOfFortuneData initialized successfully");
        broker->Publish(WheelOfFortuneInitializedMessage{});
    } catch (const Cancelled&) {
        Warn("Initialization cancelled");
    } catch (const std::exception& failure) {
        Logger::Error(LOG_PREFIX + std::string("Initialization failed: ") + failure.what());
    }
    // Reached after success, cancellation and failure alike. Left set, the flag would block every
    // later run.
    isInitializing = false;
}

std::vector<std::string> WheelOfFortuneInitializer::MissingComponents() const
{
    std::vector<std::string> missing;
    if (!options)
        missing.emplace_back("IInstantiator");
    // The null check comes first, so missing options are listed under both names and are not
    // dereferenced.
    if (!options || options->WheelOfFortune->RoulettItems.empty())
        missing.emplace_back("GameData.roulettItems");
    if (!ProfileInfo::Instance())
        missing.emplace_back("ProfileInfo.Instance");
    return missing;
}

Task<> WheelOfFortuneInitializer::WaitForCriticalComponents(CancelToken token)
{
    // A hundred checks 0.1 seconds apart give about ten seconds, with a warning at check 0, 10, 20
    // and so on, roughly one a second.
    for (int check = 0; check < COMPONENT_CHECKS && !token.IsCancelled(); ++check) {
        const std::vector<std::string> missing = MissingComponents();
        if (missing.empty()) {
            Say("All critical components ready");
            co_return;
        }
        if (check % WARN_EVERY_CHECKS == 0)
            Warn("Waiting for components: " + Text::Join(missing, ", "));
        co_await Seconds(CHECK_INTERVAL, token);
    }
    throw std::runtime_error("Critical components initialization timeout");
}

Task<> WheelOfFortuneInitializer::InitializeInternal(CancelToken token)
{
    for (int attempt = 1; attempt <= INIT_ATTEMPTS && !token.IsCancelled(); ++attempt) {
        // The model may have been made elsewhere or by an earlier attempt. `Init` would replace
        // it, so it is looked for before each attempt.
        if (WheelOfFortuneData::Instance()) {
            Say("WheelOfFortuneData.Instance already exists");
            co_return;
        }
        try {
            WheelOfFortuneData::Init(Contexts::Current(), CancelSource::Linked({token}).Token());
        } catch (const std::exception& failure) {
            // An exception uses up this attempt only. The check below then finds no instance, and
            // the loop waits `retryDelay` before the next of the ten.
            Warn(Format("Attempt {0} failed with error: {1}", attempt, std::string(failure.what())));
        }
        co_await Seconds(CHECK_INTERVAL, token);
        if (WheelOfFortuneData::Instance()) {
            Say("WheelOfFortuneData.Instance created successfully");
            co_return;
        }
        Warn(Format("Attempt {0} failed, retrying...", attempt));
        co_await Seconds(retryDelay, token);
    }
    throw std::runtime_error("Failed to initialize WheelOfFortuneData after multiple attempts");
}

bool WheelOfFortuneInitializer::IsWheelOfFortuneDataReady() const
{
    // Both are needed: an instance can exist before this object has finished, and it can vanish
    // with its hangar while the flag stays true.
    return WheelOfFortuneData::Instance() && isInitialized;
}

// Looks up to 50 times, 0.1 seconds apart, so for about five seconds. Cancellation is answered
// with false and not with an exception, so the caller can't tell it from a timeout by the result.
Task<bool> WheelOfFortuneInitializer::WaitForWheelOfFortuneDataReady(CancelToken token)
{
    for (int check = 0; check < READY_CHECKS; ++check) {
        if (token.IsCancelled())
            co_return false;
        if (IsWheelOfFortuneDataReady())
            co_return true;
        try {
            co_await Seconds(CHECK_INTERVAL, token);
        } catch (const Cancelled&) {
            co_return false;
        }
    }
    co_return false;
}
