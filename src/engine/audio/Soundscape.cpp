/*
 * Drives the playing sources once a frame. A source enters the list through Add() when it begins a
 * playback, and leaves it in the first Mix() after which it has none. The hooks below tie mixing,
 * pausing and closing the device to the frame loop.
 */
#include "engine/audio/Soundscape.h"

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<SoundSource>> sounding;
/// Sound keeps real time, since the device plays on through a long frame.
double mixedAt = 0;
bool deviceTried = false;
bool paused = false;

void OpenDeviceOnce()
{
    // The flag is set last, only when a device is wanted, and an attempt to open one is not
    // repeated.
    if (!Time::IsFixedStep() && !Window::IsHeadless() && !std::exchange(deviceTried, true))
        SoundDevice::Open();
}

void SetPaused(bool value)
{
    if (std::exchange(paused, value) != value)
        SoundDevice::SetPaused(value);
}

void StandStill()
{
    SetPaused(true);
    // Moves the clock along, so that the first mix after a pause does not count the paused time.
    mixedAt = Time::Real();
}

constexpr int AFTER_EVERYTHING_HAS_MOVED = 100;
const FrameHook mix(Phase::AfterLateUpdate, Soundscape::Mix, AFTER_EVERYTHING_HAS_MOVED);
const FrameHook standStill(Phase::Paused, StandStill);
const FrameHook closeDevice(Phase::Shutdown, SoundDevice::Close);

} // namespace

void Soundscape::Add(SoundSource& source)
{
    // The flag mirrors membership in the list, so a source that begins several sounds is still
    // mixed once a frame.
    if (!std::exchange(source.inSoundscape, true))
        sounding.emplace_back(&source);
}

void Soundscape::Mix()
{
    OpenDeviceOnce();
    SetPaused(false);

    const double now = Time::Real();
    const double seconds = now - std::exchange(mixedAt, now);
    std::erase_if(sounding, [=](const Ref<SoundSource>& source) {
        if (!source)
            return true;
        source->Mix(seconds);
        source->inSoundscape = source->IsPlaying();
        return !source->inSoundscape;
    });
    SoundDevice::DropUnusedClips();
}

} // namespace engine
