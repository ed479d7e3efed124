#pragma once

#include <functional>

/// The queues behind waits and timed calls. A job that waits for a time costs nothing per frame. Jobs that fall due
/// in the same frame run in the order in which they were queued. Game code uses `Waits.h` and `CallAfter` instead.
namespace engine::Scheduler {

using Job = std::function<void()>;

/// With the next jobs that are due, which may still be in this frame.
void Soon(Job job);

// These never run in the frame in which they are queued.
void AfterFrames(int frames, Job job);
void AtGameTime(double time, Job job);
void AtRealTime(double time, Job job);

void AfterPhysicsStep(Job job);
void AtEndOfFrame(Job job);

// For the frame loop.
void RunDue();
void RunPhysicsWaits();
void RunEndOfFrameWaits();
void Clear();

} // namespace engine::Scheduler
