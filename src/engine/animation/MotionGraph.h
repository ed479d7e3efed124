#pragma once

#include "engine/animation/MotionClip.h"
#include "engine/animation/MotionId.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The state machine of a `BodyAnimator` as content gives it, with all names resolved to indices.
class MotionGraph {
public:
    static constexpr int NONE = -1;

    struct Parameter {
        MotionId id;
        float initial = 0;
        bool isTrigger = false;
    };

    /// A clip of a state. In a blend it weighs as much as the state's two parameters point along `direction`.
    struct Motion {
        std::shared_ptr<MotionClip> clip;
        Vector2 direction{};
        std::vector<int> joints;     ///< By track.
        std::vector<int> parameters; ///< By curve.
    };

    struct Node {
        std::string name;
        MotionId id;
        MotionId fullId; ///< Of "Layer.State".
        std::vector<Motion> motions;
        int speed = NONE;
        int blendX = NONE;
        int blendY = NONE;

        /// All clips of a state run in step, at the pace of the first.
        float Length() const { return motions.empty() ? 1 : motions.front().clip->length; }
        bool IsBlend() const { return blendX != NONE; }
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, AtMost, Greater, AtLeast };

        bool Holds(float actual) const;

        int parameter = NONE;
        Test test = Test::Unequal;
        float value = 0;
    };

    struct Transition {
        std::vector<int> from; ///< Empty for every state but `to`.
        int to = 0;
        std::vector<Condition> all;
        std::vector<Condition> any;
        std::optional<float> after; ///< In lengths of the state's clip.
        float blend = 0;
    };

    struct Layer {
        bool additive = false;
        std::vector<Node> states; ///< It starts in the first.
        std::vector<Transition> transitions;
    };

    static std::shared_ptr<MotionGraph> FromContent(const ContentNode& node);

    int FindParameter(MotionId id) const;

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<int> drivenParameters; ///< Those that curves set.
    std::vector<Layer> layers;
    std::vector<std::string> joints; ///< All that its clips move.
};

} // namespace engine
