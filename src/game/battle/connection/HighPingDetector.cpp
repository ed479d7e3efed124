/*
 * Samples the round-trip time on two repeating timers and acts on the results in the physics step.
 * CheckConnection counts slow samples and sets the alarm flag or fatalPing. CheckMaster looks up
 * the best other player, publishes this client's ping for the others to compare, and may leave a
 * reason in pendingSwitch. OnPhysicsStep then hands over the master's role, disconnects or
 * announces the alarm. Pausing or losing focus skips the timers and hands the role over directly.
 */
#include "game/battle/connection/HighPingDetector.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "game/battle/connection/BattleConnectManager.h"
#include "game/bots/brain/BotAI.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/extensions/TextExtensions.h"
#include "game/social/SocialSettings.h"
#include "game/startup/GameData.h"

#include <numeric>

REGISTER_COMPONENT(HighPingDetector);

namespace {

constexpr float ELIGIBLE_AFTER_SECONDS = 10;
constexpr double REST_SECONDS = 5;

// Needs at least one ping, since an empty list would divide zero by zero. CountExcess tests for
// that, and FormAverage comes here only with countPingsForAp or more samples.
int MeanOf(const std::vector<int>& pings)
{
    return RoundToInt(std::accumulate(pings.begin(), pings.end(), 0.0) / static_cast<double>(pings.size()));
}

/// An interval of 0 or less samples every second.
int MasterCheckInterval()
{
    return std::max(GameData::intervalCp, 1);
}

// The list must not be empty, because the result of min_element is dereferenced at once. A player
// without the key counts as NULL_PING and so loses to anyone with a lower published value.
HighPingDetector::Candidate WithLowest(const char* key, const std::vector<PlayerHandle>& players)
{
    const auto pingOf = [=](const PlayerHandle& player) { return player->Get(key).Or(HighPingDetector::NULL_PING); };
    const PlayerHandle& best = *std::ranges::min_element(players, {}, pingOf);
    return {best, pingOf(best)};
}

void Publish(const char* key, int ping)
{
    Realtime::LocalPlayer()->Set({{key, ping}});
}

} // namespace

void HighPingDetector::OnWake()
{
    const int detectionCount = RoundToInt(GameData::pingDetectionPeriod / GameData::pingDetectionInterval);
    // The disconnect needs one slow sample more than this, in a row. A period of 10 with an
    // interval of 1 gives 10 detections and a limit of 4, so the fifth slow sample is fatal. Below
    // 4 detections the formula would give 0 or less, so the limit is held at 1.
    maxFailureCount = detectionCount < 4 ? 1 : detectionCount / 2 - 1;
    // Otherwise countPingsForAp stays 0, and CheckMaster never calls FormAverage. With intervalAp
    // 30 and intervalCp 5, an average is formed from 6 samples.
    if (GameData::intervalAp > GameData::intervalCp)
        countPingsForAp = RoundToInt(static_cast<double>(GameData::intervalAp) / MasterCheckInterval());

    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(StartTimers));
    Dispatcher::Subscribe(EventId::NowImMaster, BIND(OnImMaster));
}

void HighPingDetector::OnStart()
{
    if (Realtime::IsOffline())
        return;
    Realtime::LocalPlayer()->Set({{IS_CAN_BE_MASTER, false},
                                  {"gram", Device::Graphics().memoryMegabytes},
                                  {PING_PROPERTY, Realtime::RoundTripTime()},
                                  {IS_WEBGL_PROPERTY, SocialSettings::IsWebPlatform()}});
    CallAfter(ELIGIBLE_AFTER_SECONDS, BIND(BecomeEligible));
}

// The others never hear of this, and go by the key alone.
void HighPingDetector::BecomeEligible()
{
    Realtime::LocalPlayer()->EditLocally()[IS_CAN_BE_MASTER] = true;
}

void HighPingDetector::OnDestroy()
{
    Realtime::LocalPlayer()->EditLocally()[IS_CAN_BE_MASTER] = false;
}

void HighPingDetector::OnRoomJoined()
{
    // Until the first real sample is published, this player then ranks behind those with a known
    // ping.
    if (!Realtime::IsOffline())
        Publish(PING_PROPERTY, NULL_PING);
}

void HighPingDetector::StartTimers()
{
    const auto masterInterval = static_cast<float>(MasterCheckInterval());
    CallRepeating(GameData::pingDetectionInterval, GameData::pingDetectionInterval, BIND(CheckConnection));
    CallRepeating(masterInterval, masterInterval, BIND(CheckMaster));
}

void HighPingDetector::OnImMaster()
{
    // A new master is judged by samples taken in that role, and a switch decided earlier no longer
    // applies.
    pingValues.clear();
    pendingSwitch.reset();
}

void HighPingDetector::CheckConnection()
{
    const int ping = Realtime::RoundTripTime();
    pingAlertFlag = Realtime::IsConnected() && ping >= GameData::MaxPing();
    failureCount = pingAlertFlag ? failureCount + 1 : 0;
    // One sample below the limit sets failureCount back to 0, so only an unbroken run gets here.
    if (failureCount > maxFailureCount)
        fatalPing = ping;
    if (fatalPing || !Realtime::IsConnected())
        CancelCall(BIND(CheckConnection));
}

void HighPingDetector::CheckMaster()
{
    if (!Realtime::IsConnected()) {
        CancelCall(BIND(CheckMaster));
        pendingSwitch.reset();
        return;
    }

    const int ping = Realtime::RoundTripTime();
    // Must come before both calls below, which compare against this candidate in
    // IsCandidateBetterThan.
    playerWithMinPing = FindPlayerWithMinPing();
    if (Realtime::IsMaster() && !pendingSwitch)
        CountExcess(ping);
    // Players who are not master do this too, as their published pings are what a master chooses
    // by. It runs after CountExcess, so a switch for MaxPing is not replaced by one for
    // AveragePing.
    if (countPingsForAp >= 1 && !Realtime::IsOffline())
        FormAverage(ping);
}

void HighPingDetector::CountExcess(int ping)
{
    if (ping > GameData::MaxPingMaster()) {
        ++stepMp;
        maxPingExcessList.push_back(ping);
    } else if (stepMp > 0) {
        stepMp = 0;
        maxPingExcessList.clear();
    }

    // With timeMp at 3, the fourth excessive sample in a row is the first that can ask for a
    // switch.
    if (stepMp > GameData::timeMp && !maxPingExcessList.empty() && IsCandidateBetterThan(ping)) {
        pendingSwitch = ReasonForSwitching::MaxPing;
        Publish(AVERAGE_PING_PROPERTY, MeanOf(maxPingExcessList));
        // At one check a second this is -5, so with timeMp at 3 the next request needs nine
        // excessive samples instead of four.
        stepMp = -RoundToInt(REST_SECONDS / MasterCheckInterval());
    }
}

void HighPingDetector::FormAverage(int ping)
{
    // The current ping is not part of the average but opens the next batch: with countPingsForAp
    // at 6, the seventh call averages the first six.
    if (std::ssize(pingValues) >= countPingsForAp) {
        const int averagePing = MeanOf(std::exchange(pingValues, {}));
        Publish(AVERAGE_PING_PROPERTY, averagePing);
        if (Realtime::IsMaster() && !pendingSwitch && IsCandidateBetterThan(averagePing))
            pendingSwitch = ReasonForSwitching::AveragePing;
    }
    pingValues.push_back(ping);
    Publish(PING_PROPERTY, ping);
}

bool HighPingDetector::IsCandidateBetterThan(int ping) const
{
    // The margin keeps the role from moving for a small gain. At a ping of 200 and a deltaAp of
    // 50, a candidate with 150 qualifies and one with 151 does not.
    return playerWithMinPing && playerWithMinPing->ping <= ping - GameData::deltaAp;
}

std::optional<HighPingDetector::Candidate> HighPingDetector::FindPlayerWithMinPing()
{
    std::vector<PlayerHandle> players = Realtime::OtherPlayers();
    std::erase_if(players, [](const PlayerHandle& player) { return !player->Properties().Contains(IS_CAN_BE_MASTER); });
    if (players.empty())
        return std::nullopt;

    const auto isWeb = [](const PlayerHandle& player) { return player->Get(IS_WEBGL_PROPERTY).Or(false); };
    // Web players are considered only when there is nobody else, so this cannot empty the list.
    if (!std::ranges::all_of(players, isWeb))
        std::erase_if(players, isWeb);

    const Candidate byAverage = WithLowest(AVERAGE_PING_PROPERTY, players);
    // If even the lowest average is NULL_PING, nobody has published a better one, and the latest
    // single pings decide.
    return byAverage.ping != NULL_PING ? byAverage : WithLowest(PING_PROPERTY, players);
}

void HighPingDetector::OnPhysicsStep()
{
    // The request is used up even when there is no candidate, so it cannot fire later on old
    // grounds.
    if (const auto reason = std::exchange(pendingSwitch, std::nullopt); reason && playerWithMinPing)
        SetMaster(*playerWithMinPing, *reason);

    if (fatalPing)
        HighPingDisconnect();
    else if (std::exchange(isAlarmOn, pingAlertFlag) != pingAlertFlag)
        Dispatcher::Send(EventId::HighPingAlarm, EventInfo_B(isAlarmOn));
}

void HighPingDetector::SetMaster(const Candidate& candidate, ReasonForSwitching reason)
{
    // The bots would lose their brains to a master who never comes.
    const int actor = candidate.player->Actor();
    // The candidate was chosen at an earlier timer tick and may have left the room since.
    if (!Realtime::Room().FindPlayer(actor))
        return;

    Logger::Error(
        Format("<color=blue>[HighPingDetector] Switch master based on the ={0}= to \"{1}\" (average ping: {2})</color>",
               EnumExtensions::ToFriendlyString(reason), candidate.player->Nickname(), candidate.ping));
    BotAI::LostMasterStatusEvent(actor);
    Realtime::HandMasterTo(actor);
}

void HighPingDetector::HighPingDisconnect()
{
    Logger::Warning(
        Format("<color=orange>[HighPingDetector] Disconnect due to high ping! Max ping={0}; Last ping={1}</color>",
               GameData::MaxPing(), fatalPing.value_or(0)));
    if (Realtime::IsMaster())
        BattleConnectManager::DisconnectNow();
    else
        BattleConnectManager::Instance()->ForcedDisconnect("Disconnect due to high ping", false);
    // fatalPing stays set, so a further physics step would ask for the disconnect again.
    SetEnabled(false);
}

void HighPingDetector::OnPause(bool paused)
{
    // The next frame comes only after the pause, and the room would be without a working master until then.
    if (paused)
        ForceSwitchMasterFromMe();
}

void HighPingDetector::OnFocus(bool focused)
{
    if (!focused)
        StepDownInNextFrame();
}

Routine HighPingDetector::StepDownInNextFrame()
{
    co_await NextFrame();
    ForceSwitchMasterFromMe();
}

void HighPingDetector::ForceSwitchMasterFromMe()
{
    // No margin applies here: any eligible player will do, even one whose ping is still NULL_PING.
    if (const auto candidate = CanSwitchMaster() ? FindPlayerWithMinPing() : std::nullopt)
        SetMaster(*candidate, ReasonForSwitching::Pause);
}
