#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace engine {

class SoundClip;

/// How one playing clip reaches the ears.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    float trebleGain = 1;
    Vector3 direction; ///< A unit vector in the listener's space.
    float focus = 0;   ///< 1 comes from exactly that direction, 0 from all around.
    bool loop = false;
};

/// A channel of the device, which plays for as long as it is held.
class DeviceVoice {
public:
    virtual ~DeviceVoice() = default;
    virtual void Set(const VoiceMix& mix) = 0;
};

/// The loudspeakers. They open by themselves in a run that has a window and keeps real time.
namespace SoundDevice {

/// Without a device it says so once in the log, and the game stays silent.
void Open();
void Close();
bool IsOpen();
void SetPaused(bool paused);

/// None if there is no device or all its channels are taken.
std::unique_ptr<DeviceVoice> StartVoice(const std::shared_ptr<SoundClip>& clip, float fromSecond, const VoiceMix& mix);

/// Frees the device's copies of clips that nobody holds any more.
void DropUnusedClips();

/// For tests: a device that mixes only when asked. `Record` gives its next left and right samples.
void OpenRecorder();
std::vector<Vector2> Record(float seconds);

} // namespace SoundDevice

} // namespace engine
