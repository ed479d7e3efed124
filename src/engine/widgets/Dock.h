#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Holds its object at given distances from the edges of its frame: the rectangle of the nearest ancestor that has
/// one, which at the top is the screen. Two opposite edges stretch it; an axis that is not named is left alone.
///
/// It acts once at first, and again when the frame or its label's text changes; in between, code may move the object.
/// Plain objects between it and the frame count as lying on the frame's origin, so they can slide their children about.
class Dock : public Component {
public:
    /// Fits the docks below an object whose rectangle has changed.
    static void FitChildren(const SceneObject& parent);

    void Describe(Fields& field) override;
    /// Fits it as it enters the scene, so that it is in place before anything wakes, also while it is hidden; from
    /// then on it hears its label's text, so that a text set before it first shows is fitted too.
    void Construct();
    void Fit();

protected:
    void OnWake() override;
    void OnRearranged() override;

private:
    /// The distances on one axis: from the lower edge, from the upper one, or of the middle from the middle.
    struct Hold {
        std::optional<float> low, high, middle;

        std::optional<float> Length(float frameLength) const;
        Hold Or(std::optional<float> edge) const { return {low ? low : edge, high ? high : edge, middle}; }
    };

    Rect Frame() const;
    void FitInto(const Rect& frame);
    static void FitChildrenInto(const SceneObject& parent, const Rect& frame);

    Hold across;
    Hold up;
    std::optional<float> all; ///< For the edges that are not named.
    Ref<SceneObject> fittedUnder;
};

} // namespace engine
