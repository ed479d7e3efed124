#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <vector>

/// The frame of one step of the hangar's tutorials: the screen anchors that its parts hang on.
class TutorialHolder : public Component {
public:
    NAMED_ENUM(CamAnchors, lowerLeft, middleLeft, upperLeft);

    void Describe(Fields& field) override;

    /// Holds the anchors, and so shows or hides all parts.
    Ref<SceneObject> Wrapper() const { return wrapper; }
    const std::vector<Ref<SceneObject>>& Anchors() const { return anchors; }

private:
    Ref<SceneObject> wrapper;
    std::vector<Ref<SceneObject>> anchors; ///< By `CamAnchors`.
};
