#pragma once

#include "game/media/audio/AudioDispatcherEntity.h"

/// Presents its object's source as a pool entry that never grows stale.
class AudioSourceLink : public AudioDispatcherEntity {
public:
    bool IsPlayedRecently() const override { return true; }

private:
    void OnWake() override;
};
