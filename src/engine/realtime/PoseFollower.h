#pragma once

#include "engine/realtime/NetworkedObject.h"

namespace engine {

/// Makes the copies of a networked object glide after the owner's world pose, one state behind.
class PoseFollower final : public Component, public StateCarrier {
public:
    void Describe(Fields& field) override;
    void WriteState(StateWriter& state) override;
    void ReadState(StateReader& state, const Sent& sent) override;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    void OnUpdate() override;

    float jumpDistance = 20; ///< A copy that is farther off is put in place at once.

    Pose from;
    Pose to;
    float progress = 1;
};

} // namespace engine
