#include "engine/base/Numbers.h"
#include "game/core/tools/Project.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

#include <cmath>

namespace {

/// The server writes its time in whole seconds, and its answer takes a moment to come: a server that is up to this far
/// behind the device, when the answer came, still shares its clock.
constexpr std::int64_t SERVER_TIME_SLACK_MS = 2000;

float RealTime()
{
    return static_cast<float>(Time::Real());
}

} // namespace

double GameData::CurrentTimeStamp()
{
    const Ref<GameData> hub = Instance();
    return hub ? hub->currentTimeStamp : deltaToRealTimeSinceStartup + RealTime();
}

double GameData::CorrectedCurrentTimeStamp()
{
    return DateTimeToUnixTimeStamp(CurrentDateTime()) + Project::TIME_BUGFIX_1970_SECONDS;
}

CalendarTime GameData::CurrentDateTime()
{
    return UnixTimeStampToDateTime(CurrentTimeStamp());
}

CalendarTime GameData::CorrectedDateTime()
{
    return UnixTimeStampToDateTime(CorrectedCurrentTimeStamp());
}

CalendarTime GameData::UnixTimeStampToDateTime(double seconds)
{
    return CalendarTime::FromUnixSeconds(seconds);
}

double GameData::DateTimeToUnixTimeStamp(const CalendarTime& utcDate)
{
    return std::floor(static_cast<double>(utcDate.UnixMilliseconds()) / 1000);
}

float GameData::GetCorrectedTime()
{
    return Time::Now() + timeCorrection;
}

void GameData::SetServerTime(const CalendarTime& utcDate)
{
    serverTime = utcDate;
    serverTimeReceiveSinceStart = RealTime();
    timeLoaded = true;
}

void GameData::InitTime_void()
{
    // Judged at the moment the answer came, not after its sections were read: a new year may have begun in between.
    const std::int64_t sinceReceived = ToLong((RealTime() - serverTimeReceiveSinceStart) * 1000);
    const std::int64_t deviceAtReceipt = Time::UtcMilliseconds() - sinceReceived;
    timeGettingError =
        serverTime.year < CalendarTime::FromUnixMilliseconds(deviceAtReceipt - SERVER_TIME_SLACK_MS).year;
    if (timeGettingError) {
        CriticalError(Localizer::GetText("NTPConnectionError"));
        return;
    }

    timeStamp = static_cast<double>(serverTime.UnixMilliseconds()) / 1000 - Project::TIME_BUGFIX_1970_SECONDS;
    currentTimeStamp = timeStamp;
    profile->lastVisit = 0;
    profile->lastProfileSaveTimestamp = 0;
}

Routine GameData::InitTime()
{
    InitTime_void();
    co_return;
}

void GameData::GameTimerTick()
{
    currentTimeStamp = timeStamp + (RealTime() - serverTimeReceiveSinceStart);
}

void GameData::OnPause(bool paused)
{
    if (paused)
        lastPausedAt = RealTime();
    else
        timeCorrection += RealTime() - lastPausedAt;
}

void GameData::OnDestroy()
{
    deltaToRealTimeSinceStartup = currentTimeStamp - RealTime();
}
