/*
 * Keeps copies in video memory of the textures and meshes that are drawn, made on first use and
 * found again by the token of the object's key. Bind uploads just the rows that changed. Draw
 * sends a mesh whole, or gathers the wanted triangles into one of two index buffers kept with it,
 * which is reused while the choice stays the same. The maps share ownership of the tokens, and
 * Sweep frees an entry once the store's hold is the last. The OpenGL context has to be current
 * from the constructor on.
 */
#include "engine/render/gl/GpuStore.h"

#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>
// The extensions need the core's types.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <tuple>

namespace engine {
namespace {

// Follows the attributes 0 to 5 that Upload sets, and is enabled in a mesh's layout when its first
// outline is drawn.
constexpr GLuint OUTLINE_ATTRIBUTE = 6;
/// A software driver starts to draw only what it has been handed in a flush, so a frame handed over in parts keeps its
/// drawing threads busy while the rest is still being sent. On a graphics card a flush only submits earlier.
constexpr int TRIANGLES_A_FLUSH = 12000;

void Attribute(GLuint index, GLint size, GLenum type, bool normalised, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    // The driver takes an offset into the bound buffer in the place of a pointer.
    glVertexAttribPointer(index, size, type, normalised, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

// Leaves the new buffer bound. Upload and Draw count on that, since glVertexAttribPointer takes
// its data from the array buffer bound at the time.
template <class T>
GLuint MakeBuffer(GLenum kind, std::span<const T> data)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STATIC_DRAW);
    return buffer;
}

/// Faces that meet in a corner are pushed the same way, or the outline would tear open at every hard edge.
std::vector<Vector3> OutlineDirections(const Mesh& mesh)
{
    const auto place = [](const MeshVertex& vertex) {
        // Rounds to steps of 1/2000, so that corners which differ by a trifle share a cell: 0.1001
        // and 0.1002 become 200.2 and 200.4, and both round to 200. The joint is part of the key,
        // so corners that move with different joints stay apart.
        const glm::ivec3 cell(glm::round(vertex.position * 2000.0f));
        return std::tuple(vertex.joint, cell.x, cell.y, cell.z);
    };
    std::map<std::tuple<std::uint8_t, int, int, int>, Vector3> sums;
    // The first vertex at a place starts a sum of zero, and later ones add to the same sum.
    for (const MeshVertex& vertex : mesh.Vertices())
        sums.try_emplace(place(vertex), 0.0f).first->second += vertex.normal;

    std::vector<Vector3> directions;
    // A second pass in the order of the vertices, so that direction number i belongs to vertex
    // number i in the buffer.
    for (const MeshVertex& vertex : mesh.Vertices())
        directions.push_back(Normalized(sums[place(vertex)]));
    return directions;
}

} // namespace

GpuStore::GpuStore()
{
    white.Fill(WHITE_PIXEL);
    white.filter = TextureFilter::Point;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Without the extension maxAnisotropy stays 0, and Apply then leaves that parameter alone.
    if (extensions && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy);
}

void GpuStore::Bind(const Texture* texture, int unit)
{
    const Texture& source = texture ? *texture : white;
    const auto [entry, isNew] = textures.try_emplace(source.Key().Token());
    StoredTexture& stored = entry->second;
    if (isNew)
        glGenTextures(1, &stored.id);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, stored.id);

    // The range is half open. With rows 8 to 12 of a texture 64 wide, four rows are sent, starting
    // at pixel 8 * 64 = 512. An equal first and end row means that nothing changed.
    const auto [firstRow, endRow] = source.TakeChangedRows();
    const Pixel* pixels = source.Pixels().data();
    if (isNew)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.Width(), source.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    else if (firstRow < endRow)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, source.Width(), endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels + std::ptrdiff_t{firstRow} * source.Width());

    const Sampling sampling{source.filter, source.wrap, source.mipmaps, source.anisotropy};
    // A change of sampling rebuilds the mipmaps too, because it may be what has just turned them
    // on.
    const bool resampled = isNew || sampling != stored.sampling;
    if (resampled)
        Apply(stored.sampling = sampling);
    if (source.mipmaps && (resampled || firstRow < endRow))
        glGenerateMipmap(GL_TEXTURE_2D);
}

// Sets the parameters of whatever texture is bound to the active unit, so Bind calls it after
// glBindTexture.
void GpuStore::Apply(const Sampling& sampling) const
{
    const bool point = sampling.filter == TextureFilter::Point;
    const GLint enlarging = point ? GL_NEAREST : GL_LINEAR;
    // Without mipmaps the plain filter serves for shrinking as well. A mipmap filter on a texture
    // that lacks its smaller levels would make it incomplete, and it would sample as black.
    GLint shrinking = enlarging;
    if (sampling.mipmaps && sampling.filter == TextureFilter::Trilinear)
        shrinking = GL_LINEAR_MIPMAP_LINEAR;
    else if (sampling.mipmaps)
        shrinking = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);

    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The clamp keeps the value in the range the driver takes: with a maximum of 8, a setting of 0
    // becomes 1 and 16 becomes 8.
    if (maxAnisotropy >= 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        std::clamp(static_cast<float>(sampling.anisotropy), 1.0f, maxAnisotropy));
}

// The vertex array is bound first, because it records both the element buffer and the attributes
// set after it. Binding it again is then enough to draw.
GpuStore::StoredMesh GpuStore::Upload(const Mesh& mesh)
{
    StoredMesh stored;
    glGenVertexArrays(1, &stored.layout);
    glBindVertexArray(stored.layout);
    stored.vertices = MakeBuffer(GL_ARRAY_BUFFER, mesh.Vertices());
    stored.indices = MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices());
    Attribute(0, 3, GL_FLOAT, false, offsetof(MeshVertex, position));
    Attribute(1, 3, GL_FLOAT, false, offsetof(MeshVertex, normal));
    Attribute(2, 2, GL_FLOAT, false, offsetof(MeshVertex, uv));
    // Normalised bytes reach the shader as 0 to 1, so 255 arrives as 1.0. The joint bytes below
    // are not normalised, and a 3 arrives as 3.0.
    Attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color));
    Attribute(4, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, mask));
    Attribute(5, 2, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, joint));
    return stored;
}

void GpuStore::Draw(const Mesh& mesh, bool outlined, int copies, std::span<const IndexRange> parts,
                    const Culling* culling)
{
    const auto [entry, isNew] = meshes.try_emplace(mesh.Key().Token());
    StoredMesh& stored = entry->second;
    if (isNew)
        stored = Upload(mesh);
    glBindVertexArray(stored.layout);

    // Made at the first outlined draw, so a mesh without an outline does without this buffer. The
    // layout bound above remembers the attribute for later draws.
    if (outlined && !stored.outline) {
        stored.outline = MakeBuffer<Vector3>(GL_ARRAY_BUFFER, OutlineDirections(mesh));
        glEnableVertexAttribArray(OUTLINE_ATTRIBUTE);
        glVertexAttribPointer(OUTLINE_ATTRIBUTE, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    // An outline moves the corners after this could look at them, and copies each have a pose of their own.
    centres.clear();
    if (culling && !outlined && copies == 1)
        for (const Matrix4& toWorld : culling->pose)
            centres.push_back(ProjectionCentre(culling->viewProjection * toWorld));

    // With no parts and no centres there is nothing to leave out, and the mesh's own index buffer
    // is drawn from its start.
    if (parts.empty() && centres.empty()) {
        const auto indexCount = static_cast<GLsizei>(mesh.Indices().size());
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, copies);
        Sent(indexCount / 3 * copies);
        return;
    }

    // The driver shades only the vertices that the indices name, so what is left out costs nothing.
    const int indexCount =
        BindSelection(stored, mesh, parts, centres, culling ? culling->culled : Winding::CounterClockwise);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, copies);
    // The layout keeps the element buffer bound while it is bound, so the mesh's own one is put back after.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stored.indices);
    Sent(indexCount / 3 * copies);
}

int GpuStore::BindSelection(StoredMesh& stored, const Mesh& mesh, std::span<const IndexRange> parts,
                            std::span<const Vector4> centres, Winding culled)
{
    const std::span<const std::uint32_t> indices = mesh.Indices();
    // Checked before the indices are copied, as a run past the end would read outside the mesh.
    // The sum is taken in size_t, so that a large first index plus a count does not wrap round in
    // a narrower type.
    for (const IndexRange& part : parts)
        if (std::size_t{part.first} + part.count > indices.size())
            throw std::out_of_range(fmt::format("indices {} to {} of a mesh of {}", part.first,
                                                std::size_t{part.first} + part.count, indices.size()));

    // The winding counts only along with centres, since without them no triangle was left out for
    // its direction.
    const auto same = [&](const Selection& selection) {
        return selection.buffer && std::ranges::equal(parts, selection.parts) &&
               std::ranges::equal(centres, selection.centres) && (centres.empty() || selection.culled == culled);
    };
    const auto found = std::ranges::find_if(stored.selections, same);
    // When neither selection matches, the one used longest ago is replaced: of last uses 5 and 7,
    // the first goes. One not yet filled has a last use of 0 and is taken before a filled one.
    Selection& selection = found != stored.selections.end()
                               ? *found
                               : *std::ranges::min_element(stored.selections, {}, &Selection::lastUse);
    selection.lastUse = ++selectionsMade;
    if (!selection.buffer)
        glGenBuffers(1, &selection.buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, selection.buffer);
    // The buffer already holds these indices, so binding it was all there was to do.
    if (found != stored.selections.end())
        return selection.count;

    gathered.clear();
    if (!centres.empty())
        GatherFacing(mesh, parts, centres, culled, gathered);
    else
        for (const IndexRange& part : parts)
            gathered.insert(gathered.end(), indices.begin() + part.first, indices.begin() + part.first + part.count);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gathered.size() * sizeof(std::uint32_t)),
                 gathered.data(), GL_DYNAMIC_DRAW);
    selection.parts.assign(parts.begin(), parts.end());
    selection.centres.assign(centres.begin(), centres.end());
    selection.culled = culled;
    selection.count = static_cast<int>(gathered.size());
    return selection.count;
}

// Counts the call for the statistics and flushes once enough has built up. After three draws of
// 5000 triangles the sum is 15000, which flushes, and counting starts again from 0 and not from
// the 3000 left over.
void GpuStore::Sent(int triangles)
{
    Graphics::Statistics().CountCall(triangles);
    sentSinceFlush += triangles;
    if (sentSinceFlush < TRIANGLES_A_FLUSH)
        return;
    glFlush();
    sentSinceFlush = 0;
}

void GpuStore::Sweep()
{
    std::erase_if(textures, [](const auto& entry) {
        // A count of 1 is the map's own key, so nobody else holds the token any more.
        if (entry.first.use_count() > 1)
            return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
    std::erase_if(meshes, [](const auto& entry) {
        if (entry.first.use_count() > 1)
            return false;
        const StoredMesh& stored = entry.second;
        // Names that were not generated are 0, which glDeleteBuffers ignores, so an outline or
        // selection that was not needed can stay in the list. The list and the 5 below cover both
        // selections and have to grow with them.
        const GLuint buffers[] = {stored.vertices, stored.indices, stored.outline, stored.selections[0].buffer,
                                  stored.selections[1].buffer};
        glDeleteBuffers(5, buffers);
        glDeleteVertexArrays(1, &stored.layout);
        return true;
    });
}

} // namespace engine
