/*
 * Turns the length of each frame into real time, capped and scaled game time, and a physics clock
 * that counts whole steps. BeginFrame moves the frame clocks once; then BeginPhysicsStep is called
 * until it returns false, with EndPhysicsStep after each true. Between those two, Now and Delta
 * answer for the step instead of the frame. The UTC date comes from the system's clock or from
 * Real plus an origin. What Real and the date read across threads is atomic, while the game clocks
 * are plain variables.
 */
#include "engine/scene/Time.h"

#include "engine/base/CalendarTime.h"
#include "engine/device/Config.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine::Time {
namespace {

// Applied before the scale. After a hitch of 2 seconds at scale 1, game time moves on by a third
// of a second, so at most 17 physics steps fall due instead of 100.
constexpr double LONGEST_FRAME = 1.0 / 3;
// A double, because the float PHYSICS_STEP is slightly off 0.02 and the error would grow with the
// number of steps.
constexpr double EXACT_PHYSICS_STEP = 0.02;
// The share of the gap closed in each frame: one frame of 0.1 s lifts an average of 1/60 s only to
// 1/30 s.
constexpr double SMOOTHING = 0.2;
// Sums of 1/60 can land a hair below a multiple of 0.02; without this the step due there would
// slip to the next frame.
constexpr double ROUNDING_SLACK = 1e-9;

const auto steadyStart = std::chrono::steady_clock::now();
const auto utcStart = std::chrono::system_clock::now();
constexpr std::string_view CLOCK_START = "clock.start";
constexpr std::int64_t EARLIEST_START =
    std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::sys_days(std::chrono::year(1971) / std::chrono::January / 1).time_since_epoch())
        .count();

std::atomic<bool> fixedStep = false;
/// The UTC date less `Real`, in milliseconds, once a start has been given; until then the system's clock tells it.
constexpr std::int64_t NO_ORIGIN = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> givenUtcOrigin = NO_ORIGIN;

std::atomic<double> frameRealTime = 0;
std::optional<double> nextFrameLength;

std::int64_t frameNumber = 0;
// Counted whole and multiplied, so physics time gathers no rounding error from repeated adding.
std::int64_t physicsSteps = 0;
bool inPhysicsStep = false;
double gameTime = 0;
double sceneLoadTime = 0;
double delta = FIXED_FRAME;
double smoothDelta = FIXED_FRAME;
double uncappedDelta = FIXED_FRAME;
float scale = 1;

double PhysicsTime()
{
    return static_cast<double>(physicsSteps) * EXACT_PHYSICS_STEP;
}

} // namespace

float Now()
{
    return static_cast<float>(PreciseNow());
}

double PreciseNow()
{
    return inPhysicsStep ? PhysicsTime() : gameTime;
}

float SinceSceneLoad()
{
    // A physics step may still be catching up when a scene is marked: a step at 1.02 after a mark
    // at 1.05 would give a negative time.
    return static_cast<float>(std::max(0.0, PreciseNow() - sceneLoadTime));
}

float Delta()
{
    return inPhysicsStep ? PHYSICS_STEP : static_cast<float>(delta);
}

float SmoothDelta()
{
    return static_cast<float>(smoothDelta);
}

float UncappedDelta()
{
    return static_cast<float>(uncappedDelta);
}

double Real()
{
    if (fixedStep)
        return frameRealTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - steadyStart).count();
}

std::int64_t UtcMilliseconds()
{
    using namespace std::chrono;
    if (const std::int64_t origin = givenUtcOrigin; origin != NO_ORIGIN)
        return origin + static_cast<std::int64_t>(std::floor(Real() * 1000));
    if (!fixedStep)
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();

    // From a whole second, so that the seconds turn on the same frames in every run.
    const milliseconds start = floor<seconds>(utcStart.time_since_epoch());
    return start.count() + static_cast<std::int64_t>(Real() * 1000);
}

std::int64_t UtcSeconds()
{
    return UtcMilliseconds() / 1000;
}

void StartUtcAt(std::int64_t unixMilliseconds)
{
    // Floored just as in UtcMilliseconds, so the two cancel while Real stands still: at 2.5 s, a
    // start of 10000 stores 7500, and the date reads 10000.
    givenUtcOrigin = unixMilliseconds - static_cast<std::int64_t>(std::floor(Real() * 1000));
}

void StartUtcAsConfigured()
{
    const std::optional<std::string> start = Config::Find(CLOCK_START);
    if (!start || start->empty())
        return;
    const std::optional<CalendarTime> moment = CalendarTime::Parse(*start);
    if (!moment)
        throw ConfigError(fmt::format("{} '{}' is not a UTC moment such as 2027-01-04T12:00:00Z", CLOCK_START, *start));
    // The game's stamps count from 1971, and a date before it would give it stamps below zero.
    if (moment->UnixMilliseconds() < EARLIEST_START)
        throw ConfigError(fmt::format("{} '{}' is before 1971, where the game's dates begin", CLOCK_START, *start));
    StartUtcAt(moment->UnixMilliseconds());
}

std::optional<std::int64_t> UtcOrigin()
{
    // Read once, so that a change from another thread between the test and the return cannot pass
    // NO_ORIGIN off as a date.
    const std::int64_t origin = givenUtcOrigin;
    return origin == NO_ORIGIN ? std::nullopt : std::optional(origin);
}

void SetUtcOrigin(std::optional<std::int64_t> origin)
{
    givenUtcOrigin = origin.value_or(NO_ORIGIN);
}

std::int64_t FrameNumber()
{
    return frameNumber;
}

float PhysicsBlend()
{
    // At 0.05 s with two steps done, (0.05 - 0.04) / 0.02 gives 0.5. The clamp covers steps still
    // owed and the slack that lets physics run a hair ahead.
    return static_cast<float>(std::clamp((gameTime - PhysicsTime()) / EXACT_PHYSICS_STEP, 0.0, 1.0));
}

bool IsFixedStep()
{
    return fixedStep;
}

void SetFixedStep(bool fixed)
{
    fixedStep = fixed;
}

// Used up by the next BeginFrame that runs with a fixed step.
void SetNextFrameLength(double seconds)
{
    nextFrameLength = seconds;
}

float Scale()
{
    return scale;
}

void SetScale(float value)
{
    if (!std::isfinite(value) || value < 0)
        throw std::invalid_argument("a time scale is a finite number from 0 up");
    scale = value;
}

void BeginFrame(bool paused)
{
    uncappedDelta =
        fixedStep ? std::exchange(nextFrameLength, std::nullopt).value_or(FIXED_FRAME) : Real() - frameRealTime;
    frameRealTime = frameRealTime + uncappedDelta;
    // Real time has already moved on above; otherwise the first frame after a pause would be as
    // long as the whole pause.
    if (paused)
        return;

    ++frameNumber;
    delta = std::min(uncappedDelta, LONGEST_FRAME) * scale;
    smoothDelta += (delta - smoothDelta) * SMOOTHING;
    gameTime += delta;
}

bool BeginPhysicsStep()
{
    // A step runs once its end is reached: at 0.05 s those ending at 0.02 and 0.04 run, and the
    // one ending at 0.06 waits.
    if (PhysicsTime() + EXACT_PHYSICS_STEP > gameTime + ROUNDING_SLACK)
        return false;
    ++physicsSteps;
    inPhysicsStep = true;
    return true;
}

void EndPhysicsStep()
{
    inPhysicsStep = false;
}

void MarkSceneLoad()
{
    sceneLoadTime = gameTime;
}

} // namespace engine::Time
