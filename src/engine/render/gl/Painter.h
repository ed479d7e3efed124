#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/gl/GpuStore.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/Target.h"

namespace engine {

/// Draws what the cameras see. It needs a current OpenGL context all its life, and all it holds goes with that context.
class Painter {
public:
    /// `transparent` leaves out sky and background colours.
    void Paint(glm::ivec2 size, bool transparent = false);

    /// Puts the painted picture into a rectangle of the window, with black round it.
    void Show(glm::ivec2 corner, glm::ivec2 size) const;
    Texture Read(TextureFormat format) const;

private:
    void PaintCamera(const Camera& camera, glm::ivec2 size, bool transparent);
    void PaintScene(const View& view, glm::ivec2 size, bool transparent);
    void PaintOverlay(glm::ivec2 size);

    GpuStore store;
    Programs programs;
    MeshPass meshPass{store, programs};
    SkyPass skyPass{store, programs};
    QuadPass quadPass{store, programs};
    Target picture;
    Target multisampled;
    Target beforeEffects;
    StaticBatches staticBatches;
    QuadBatch quads;
    QuadBatch overlay;
};

} // namespace engine
