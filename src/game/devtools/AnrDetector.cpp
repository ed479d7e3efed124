/*
 * Measures the real time between consecutive ticks and logs an error when a gap reaches the
 * configured interval. `Initialize` sets the baseline and subscribes `Tick` to the frame stream;
 * `Tick` then compares, reports and moves the baseline on, so it relies on `Initialize` having run
 * first. `Dispose` drops the frame subscription and the focus handler.
 */
#include "game/devtools/AnrDetector.h"

#include "engine/async/Stream.h"
#include "engine/base/Format.h"
#include "engine/base/LocalZone.h"
#include "engine/content/Fields.h"
#include "engine/scene/Application.h"
#include "game/core/logging/Log.h"

REGISTER_ASSET(AnrDetector);

namespace {

constexpr int HALF_DAY = 12;

CalendarTime LocalNow()
{
    return LocalZone::FromUtc(CalendarTime::FromUnixMilliseconds(Time::UtcMilliseconds()));
}

} // namespace

void AnrDetector::Describe(Fields& field)
{
    Asset::Describe(field);
    field("_freezeMinInterval", _freezeMinInterval);
}

std::string AnrDetector::FormatTickTime(const CalendarTime& time)
{
    // Midnight and noon both leave remainder 0 and must read 12: hour 0 gives "12 ... AM", 12
    // gives "12 ... PM", 13 gives "01 ... PM".
    const int hour = time.hour % HALF_DAY == 0 ? HALF_DAY : time.hour % HALF_DAY;
    return fmt::format("{:02}:{:02}:{:02}.{:03} {}", hour, time.minute, time.second, time.millisecond,
                       time.hour < HALF_DAY ? "AM" : "PM");
}

void AnrDetector::Initialize()
{
    _anrIndex = 0;
    _lastTimestamp = Time::Real();
    m_previousTickDateTime = LocalNow();
    // Removing before adding keeps a single handler if `Initialize` runs again.
    Application::focusChanged -= BIND(OnFocusChanged);
    Application::focusChanged += BIND(OnFocusChanged);
    ticks.Dispose();
    ticks = Streams::EveryFrame().Subscribe({this, [this](std::int64_t) { Tick(); }});
    Logger::Info(Format("AnrDetector initialized with interval {0}", _freezeMinInterval));
}

void AnrDetector::Tick()
{
    m_timestamp = Time::Real();
    m_elapsed = m_timestamp - _lastTimestamp;
    if (m_elapsed >= _freezeMinInterval) {
        // Runs before the stored time is replaced below, so the log shows when the last frame
        // before the gap ticked.
        Log::Error(Format("AnrDetector freeze {0}: elapsed {1} | previous nonFreeze TickDateTime (hh:mm:ss.fff):{2}",
                          _anrIndex, m_elapsed, FormatTickTime(m_previousTickDateTime)));
        ++_anrIndex;
    }
    m_previousTickDateTime = LocalNow();
    _lastTimestamp = m_timestamp;
}

void AnrDetector::OnFocusChanged(bool focused)
{
    Log::Error(Format("=============================== _focusChanged:{0}", focused));
}

void AnrDetector::Dispose()
{
    Application::focusChanged -= BIND(OnFocusChanged);
    ticks.Dispose();
    Logger::Info("AnrDetector disposed");
}
