#pragma once

#include <cstdint>
#include <optional>

/// The engine's clocks, in seconds unless a name says otherwise. Nothing else reads the system's clock.
namespace engine::Time {

inline constexpr double FIXED_FRAME = 1.0 / 60;
inline constexpr float PHYSICS_STEP = 0.02f;

/// Game time at the start of this frame, or of this physics step inside one. It stands still during a pause.
float Now();
double PreciseNow();
float SinceSceneLoad();

/// How long the last frame took in game time, at most a third of a second; inside a physics step, the step.
float Delta();
float SmoothDelta();

/// How long the last frame really took.
float UncappedDelta();

/// Time since the start, which goes on during a pause and within a frame. Any thread may read it.
double Real();

/// The UTC date in milliseconds since 1970. Any thread may read it.
std::int64_t UtcMilliseconds();
/// The same in whole seconds (Unix time), as the servers and the platforms count.
std::int64_t UtcSeconds();

/// From here on the UTC date runs on from this moment, as `Real` does, in place of the system's clock; with a fixed
/// step, a run then meets the same dates every time, on whatever day it is played.
void StartUtcAt(std::int64_t unixMilliseconds);
/// The same from the setting clock.start, an ISO 8601 moment in UTC unless it names an offset;
/// without it, or with an empty one, nothing.
/// Throws ConfigError for a value that is no moment, or one before 1971, where the profile's stamps begin.
void StartUtcAsConfigured();

/// What the UTC date follows: the date less `Real`, in milliseconds, since a start was given; none while the system's
/// clock tells it. A caller that moves the clock for a while gives back what it found; none returns the date to the
/// system's clock.
std::optional<std::int64_t> UtcOrigin();
void SetUtcOrigin(std::optional<std::int64_t> origin);

/// Counts from 1; it is 0 before the first frame.
std::int64_t FrameNumber();

/// How far this frame is between the last physics step and the next, from 0 to 1.
float PhysicsBlend();

/// With a fixed step every frame takes `FIXED_FRAME` on all clocks, however long it really takes. The clocks then
/// stand still within a frame, so whatever waits for local work (a request, a packet) blocks in its `FrameHook`.
bool IsFixedStep();
void SetFixedStep(bool fixed);

/// For tests with a fixed step: the next frame takes this long.
void SetNextFrameLength(double seconds);

/// How fast game time runs against real time, from the next frame on: `Now`, `Delta`, timers and waits in game
/// seconds follow it; `Real`, `UncappedDelta` and the clocks of the servers do not. 1 at first; 0 stands still.
/// Throws `std::invalid_argument` for a negative or not finite scale.
float Scale();
void SetScale(float scale);

// For the frame loop.
void BeginFrame(bool paused);
bool BeginPhysicsStep();
void EndPhysicsStep();
void MarkSceneLoad();

} // namespace engine::Time
