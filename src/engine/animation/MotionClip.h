#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Math.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ContentNode;
class Fields;

/// A call by name on the animated object, at a time of a clip.
struct ClipEvent {
    void Describe(Fields& field);
    std::vector<std::any> Arguments() const;

    float time = 0;
    std::string call;
    std::optional<std::string> text;
    std::optional<int> number;
    bool always = false; ///< Also comes when its state is left before its time: for what puts things back.
};

/// Keyframed poses of objects, curves and events. Times are seconds.
class MotionClip {
public:
    /// The local pose of one object, sampled evenly over the clip. What the clip leaves alone is empty.
    struct Track {
        Vector3 PositionAt(float fraction) const;
        Quaternion RotationAt(float fraction) const;
        Vector3 ScaleAt(float fraction) const;

        std::string object;
        std::vector<Vector3> positions;
        std::vector<Quaternion> rotations;
        std::vector<Vector3> scales;
    };

    /// A parameter of a `BodyAnimator`, or for a `ClipPlayer` a float field: "Class.field" or "Path/Class.field".
    struct NamedCurve {
        std::string name;
        Curve curve;
    };

    static std::shared_ptr<MotionClip> FromContent(const ContentNode& node);

    /// Where a player is in the clip, from 0 to 1, after that many lengths of it.
    float FractionAfter(double lengths) const;

    std::string name;
    float length = 1;
    bool loop = false;
    Vector3 velocity{};  ///< Of the root, in its own frame.
    float turnSpeed = 0; ///< Of the root, in degrees a second.
    std::vector<Track> tracks;
    std::vector<NamedCurve> curves;
    std::vector<ClipEvent> events; ///< In order of time.
};

} // namespace engine
