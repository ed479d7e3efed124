#pragma once

#include "game/media/audio/SoundControllerBase.h"

#include <memory>
#include <string>
#include <vector>

/// One loop of an engine, and the band of rates in which it is heard.
struct VehicleSoundItem {
    void Describe(Fields& field);
    void UsePitch(bool value) { usePitch = value; }

    /// Full from `normMin` to `normMax`, and fading from there to silence at `min` and `max`.
    float WeightAt(float rate) const;

    std::string name = " ";
    std::shared_ptr<SoundClip> clip;
    float min = 0;
    float normMin = 0;
    float normMax = 0;
    float max = 0;

    // The blender leaves the pitch alone.
    bool usePitch = false;
    float pitchMin = 1;
    float pitchNormMin = 1;
    float pitchNormMax = 1;
    float pitchMax = 1;
};

/// Plays all the loops of an engine at once, and fades between them by its rate.
class SoundVehicleBlender : public SoundControllerBase {
public:
    void Describe(Fields& field) override;

    void SetRpmQualifier(float rate) { speed = rate; }
    void Play();
    void Stop();

private:
    /// The volumes are set anew in every frame, so there is nothing to listen for.
    void AfterInjectHandler() override {}
    void OnStart() override;
    void OnUpdate() override;

    std::vector<VehicleSoundItem> moveForwardSounds;
    VehicleSoundItem idleSound;
    std::vector<VehicleSoundItem> moveBackwardSounds;

    std::vector<VehicleSoundItem> allSounds;
    std::vector<std::unique_ptr<AudioWrapper>> audioSources; ///< One for each of `allSounds`.
    float speed = 0;
};
