#pragma once

#include "engine/render/Texture.h"

namespace engine {

class GpuStore;
class Programs;
class View;

/// Fills what the meshes left free with the sky: a gradient, the sun and a layer of clouds.
class SkyPass {
public:
    SkyPass(GpuStore& store, Programs& programs);

    void Draw(const View& view);

private:
    GpuStore& store;
    Programs& programs;
    Texture clouds;
};

} // namespace engine
