#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class MeshRenderer;
class QuadBatch;

/// Anything that cameras show: a mesh, a sprite, a label, particles. It is drawn while it is enabled and active, by
/// the cameras whose mask has its object's layer.
class Drawable : public Component {
public:
    virtual Bounds WorldBounds() const = 0;

    /// Whether it is switched on and within the view of that camera, or of any. Both answer without drawing.
    bool IsSeenBy(const Camera& camera) const;
    bool IsSeen() const;

    /// Called once for each camera that draws its layer, and never while nothing is drawn. It changes no object.
    virtual void AddQuads(QuadBatch&) {}

    virtual const MeshRenderer* AsMeshRenderer() const { return nullptr; }

    /// Those that are enabled and active, in the order in which they became so.
    static const std::vector<Drawable*>& Shown();

protected:
    /// A class that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;

private:
    int slot = -1;
};

} // namespace engine
