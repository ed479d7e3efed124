#pragma once

#include "engine/base/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class GpuStore;
class Programs;
class QuadBatch;

/// Sets how what is drawn next mixes with the picture. Only what is opaque writes its depth.
void UseBlending(Blending blending);

/// Draws a finished `QuadBatch`.
class QuadPass {
public:
    QuadPass(GpuStore& store, Programs& programs);

    /// `depthInUse` says whether anything has been drawn that could hide a quad.
    void Draw(const QuadBatch& batch, const Matrix4& viewProjection, glm::ivec2 size, bool depthInUse);

private:
    void ReserveIndices(int quadCount);

    GpuStore& store;
    Programs& programs;
    unsigned layout = 0;
    unsigned vertices = 0;
    unsigned indices = 0;
    int indexedQuads = 0;
};

} // namespace engine
