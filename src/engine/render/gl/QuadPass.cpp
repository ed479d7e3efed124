/*
 * Draws batches of coloured or textured quads, with one draw call for each run of quads that
 * shares a state. The vertices are uploaded anew for each batch, while the indices follow a fixed
 * pattern and are kept until a batch needs more. Each call sets program, blending, depth test and
 * clipping for itself, and the colour mask and the scissor are put back at the end because clears
 * obey them. Other passes use the blending function here as well.
 */
#include "engine/render/gl/QuadPass.h"

#include "engine/render/Graphics.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/gl/GpuStore.h"
#include "engine/render/gl/Programs.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int INDICES_PER_QUAD = 6;

// Bits in the order of SWITCHES. BIASED is only asked for along with TEXTURED, because the bias
// comes from the texture.
enum Variant : unsigned { TEXTURED = 1, BIASED = 2 };
constexpr const char* SWITCHES[] = {"TEXTURED", "BIASED"};

constexpr ProgramSource QUADS{SWITCHES, R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePlace;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texturePlace;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
})",
                              R"(
uniform sampler2D picture;
uniform float mipBias;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
#if defined(BIASED)
    result = tint * texture(picture, uv, mipBias);
#elif defined(TEXTURED)
    result = tint * texture(picture, uv);
#else
    result = tint;
#endif
})"};

void Clip(const QuadBatch::Area& area, glm::ivec2 size)
{
    if (area == QuadBatch::Area{}) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // From -1 to 1 across a picture 800 wide, an area from -0.5 to 0.5 becomes the pixels 200 to
    // 600. Both edges are rounded, not the width, so areas that share an edge leave no gap between
    // them.
    const auto toPixels = [&](Vector2 point) { return glm::ivec2(glm::round((point + 1.0f) * 0.5f * Vector2(size))); };
    const glm::ivec2 min = toPixels(area.min);
    const glm::ivec2 max = toPixels(area.max);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

} // namespace

void UseBlending(Blending blending)
{
    glDepthMask(blending == Blending::Opaque);
    if (blending == Blending::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that the picture gathers coverage: two layers of 0.5 over
    // nothing give 0.5, then 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, blending == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

// The vertex array remembers the index buffer and, through the attribute calls, the vertex buffer.
// Binding the layout is later enough to bring them all back.
QuadPass::QuadPass(GpuStore& store, Programs& programs) : store(store), programs(programs)
{
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);

    const auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // Offsets into the bound buffers stand where pointers would.
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(QuadVertex),
                              reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
    };
    attribute(0, 3, GL_FLOAT, offsetof(QuadVertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(QuadVertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color));
}

// The layout must be bound, since the index buffer binding belongs to it. Room is made for twice
// the quads asked for, so a slowly growing batch does not rebuild the list each time: 10 quads
// make room for 20, or 120 indices.
void QuadPass::ReserveIndices(int quadCount)
{
    if (quadCount <= indexedQuads)
        return;
    indexedQuads = 2 * quadCount;
    std::vector<GLuint> list;
    // Each quad has four vertices and two triangles along one diagonal; quad 3 gets 12, 13, 14 and
    // 12, 14, 15.
    for (int quad = 0; quad < indexedQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            list.push_back(4 * quad + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(GLuint)), list.data(),
                 GL_STATIC_DRAW);
}

void QuadPass::Draw(const QuadBatch& batch, const Matrix4& viewProjection, glm::ivec2 size, bool depthInUse)
{
    const std::span<const Quad> quads = batch.Quads();
    if (quads.empty())
        return;

    glBindVertexArray(layout);
    ReserveIndices(static_cast<int>(quads.size()));
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);

    for (const auto& [state, firstQuad, quadCount] : batch.Calls()) {
        const float mipBias = state.texture ? state.texture->mipBias : 0;
        Program& program = programs.Use(QUADS, (state.texture ? TEXTURED : 0) | (mipBias != 0 ? BIASED : 0));
        program.Set("viewProjection", viewProjection);
        program.Set("mipBias", mipBias);
        if (state.texture)
            store.Bind(state.texture, 0);

        const bool isMask = state.blend == QuadBlend::Mask;
        // A mask leaves depths but no colour. From then on the later quads of this batch are
        // tested against it, even if nothing was drawn before.
        depthInUse |= isMask;
        UseBlending(isMask ? Blending::Opaque : state.blend == QuadBlend::Alpha ? Blending::Alpha : Blending::Additive);
        glColorMask(!isMask, !isMask, !isMask, !isMask);
        // A mask needs the test switched on, because OpenGL writes no depths without it.
        if (isMask || (depthInUse && !state.throughWalls))
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        Clip(state.clip, size);

        // In bytes: a run that starts at quad 3 begins at 4 * 6 * 3 = 72.
        const std::size_t offset = sizeof(GLuint) * INDICES_PER_QUAD * firstQuad;
        glDrawElements(GL_TRIANGLES, quadCount * INDICES_PER_QUAD, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
        Graphics::Statistics().CountCall(2 * quadCount);
    }
    glColorMask(true, true, true, true);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine
