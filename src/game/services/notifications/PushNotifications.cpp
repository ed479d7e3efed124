/*
 * Registers the device with the push service and schedules the reminders of an absence. The
 * options message leads to PushwooshInit, which creates the pusher and starts SettingTags; that
 * routine waits until the registration is reported before it sends the tags. Separately, OnPause
 * arms a countdown, and the hook on paused frames runs it down and calls
 * ScheduleLocalNotifications. The pusher, the flags and the computed times are static, so all
 * components of this type share them.
 */
#include "game/services/notifications/PushNotifications.h"

#include "engine/async/Waits.h"
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "game/core/logging/DT.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/services/notifications/AndroidPusher.h"
#include "game/services/notifications/PushwooshRequestManager.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(PushNotifications);

namespace {

constexpr double PAUSES_IGNORED_SECONDS = 1;
constexpr float TAGS_POLL_SECONDS = 0.2f;

/// Frames to go before the reminders of an absence are scheduled. A game in the background runs only its paused
/// frames, which step no routine, so the wait counts those.
int framesBeforeScheduling = 0;

// A count of 1 reaches 0 in the first paused frame, which schedules; later frames see 0 and return
// until the next pause sets it again.
const FrameHook schedulingWhilePaused(Phase::Paused, [] {
    if (framesBeforeScheduling == 0)
        return;
    --framesBeforeScheduling;
    if (framesBeforeScheduling > 0)
        return;
    if (const auto push = PushNotifications::Instance())
        push->ScheduleLocalNotifications();
});

} // namespace

void PushNotifications::Construct(Ref<ProfileInfo> profileInfo, Ref<IMessageBrokerGlobal> globalBroker)
{
    profile = profileInfo;
    broker = globalBroker;
    broker->Receive<GameDataOptionsLoadedMessage>().Subscribe(BIND(OnOptionsLoaded));
    CheckInstance();
}

void PushNotifications::Describe(Fields& field)
{
    field.Required("pwRequestManager", pwRequestManager);
}

// The first component to get here keeps the place, and a later one does not replace it.
void PushNotifications::CheckInstance()
{
    if (!instance)
        instance = this;
}

void PushNotifications::OnDestroy()
{
    // A component that does not hold the place must leave the pusher to the one that does.
    if (instance != this)
        return;
    instance = nullptr;
    pusher = nullptr;
}

void PushNotifications::OnOptionsLoaded()
{
    CheckInstance();
    PushwooshInit();
}

void PushNotifications::PushwooshInit()
{
    if (isPushWooshInitialized)
        return;
    const Ref<AndroidPusher> client = Object().Add<AndroidPusher>();
    client->SetIdentity(GameData::pushwooshAppCode, GameData::pushwooshFCMSenderId);
    // OnPushwooshInitialized and SettingTags reach the client through this field, so it is filled
    // before registration starts.
    pusher = client;
    client->Initialize();
    client->RegisterForPushNotifications();
    client->OnRegisteredForPushNotifications() += BIND(OnPushwooshInitialized);
    client->OnFailedToRegisterForPushNotifications() += BIND(OnFailedToRegisteredForPushNotifications);
    SettingTags();
}

void PushNotifications::OnPushwooshInitialized(const std::string&)
{
    if (isPushWooshInitialized)
        return DT::LogError("OnPushwooshInitialized. Ignore Second Initialization");
    isPushWooshInitialized = true;
    // SettingTags removes the old notifications once the flag above is set, so the reminders count
    // as not scheduled from here on.
    isScheduled = false;
    Logger::Info("Pushwoosh registered, HWID: " + pusher->HWID());
}

void PushNotifications::OnFailedToRegisteredForPushNotifications(const std::string& error)
{
    Log::Error("OnFailedToRegisteredForPushNotifications! " + error, true);
}

Routine PushNotifications::SettingTags()
{
    // A failed registration is only logged and leaves the flag unset, so no tags go out until a
    // success is reported.
    while (!isPushWooshInitialized)
        co_await Seconds(TAGS_POLL_SECONDS);
    co_await pusher->RemovingOldNotifications();
    co_await pwRequestManager->SetTags(pusher->HWID());
}

void PushNotifications::OnPause(bool paused)
{
    // While Time::Real() is below 1, neither a pause nor a return changes anything: a pause at 0.4
    // arms no countdown.
    if (Time::Real() < PAUSES_IGNORED_SECONDS)
        return;
    // A return before any paused frame has run sets the count to 0 and so cancels the scheduling.
    // Clearing isScheduled lets the next absence schedule again.
    framesBeforeScheduling = paused ? 1 : 0;
    if (!paused)
        isScheduled = false;
}

void PushNotifications::ScheduleLocalNotifications()
{
    const Ref<HangarController> hangar = HangarController::Instance();
    if (hangar && hangar->IsInitialized() && !isScheduled)
        SettingLocalNotifications();
}

Routine PushNotifications::SettingLocalNotifications()
{
    if (!pusher)
        co_return;
    // Stored before the pusher is asked to schedule, so the static getters already give this
    // absence's values by then.
    moduleUpgradeRemain = GetModuleUpgradeRemain();
    dailyBonusRemain = GetDailyBonusRemain();
    // Each runs its first step at once, so the old ones are gone before the new ones come.
    pusher->RemovingOldNotifications();
    pusher->SchedulingLocalNotifications();
    Logger::Info("PushNotifications: On pushes scheduled, Quit game");
    isScheduled = true;
}

// An upgrade counts only with a ready time above 0 and a module awaited. At time 1000, ready times
// of 1300 and 1900 leave 300 and 900, and the result is 300. The result is -1 when the player has
// these reminders off or nothing is awaited.
int PushNotifications::GetModuleUpgradeRemain()
{
    const Ref<ProfileInfo> player = ProfileInfo::Instance();
    if (!player->isPushForUpgrade)
        return -1;
    std::optional<double> soonest;
    for (const auto& [id, upgrades] : player->vehicleUpgrades) {
        if (upgrades->moduleReadyTime > 0 && upgrades->awaitedModule != ModuleType::None) {
            const double left = upgrades->moduleReadyTime - GameData::CurrentTimeStamp();
            soonest = soonest ? std::min(*soonest, left) : left;
        }
    }
    if (!soonest)
        return -1;
    // The ready time comes from the server, so it may be beyond any int.
    const int remain = ToInt(*soonest);
    Logger::Info("moduleUpgradeRemain: " + std::to_string(remain));
    return remain;
}

// A fixed interval counted from the call, not the time left of a bonus already running; -1 when
// the player has this reminder off.
int PushNotifications::GetDailyBonusRemain()
{
    return ProfileInfo::Instance()->isPushForDailyBonus ? DAILY_BONUS_SECONDS : -1;
}

// Gives only the decision, from the player's setting and the state of the tank at this moment; it
// sends nothing itself.
bool PushNotifications::SendFuelNotification()
{
    const Ref<ProfileInfo> player = ProfileInfo::Instance();
    return player->isPushForFuel && !player->IsFullTank();
}
