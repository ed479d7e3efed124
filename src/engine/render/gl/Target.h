#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Something to draw into. Its storage lasts until it is given another shape, is freed, or the context ends.
class Target {
public:
    enum class Kind { ColorAndDepth, Shadow };

    explicit Target(Kind kind = Kind::ColorAndDepth) : kind(kind) {}

    /// Makes it the one that is drawn into, at that size. One with several samples cannot be read as a texture.
    void Use(glm::ivec2 newSize, int newSamples = 0);

    /// Makes its colours alone the ones that are drawn into, so that its depths can be read meanwhile, until the next
    /// `Use`. Not for one with several samples.
    void UseColorsOnly();

    /// Copies the colours, and the depth if asked, into `other`, which is then the one that is drawn into.
    void ResolveInto(Target& other, bool withDepth) const;

    /// Gives its storage back to the driver; the next `Use` makes it anew.
    void Free();

    void BindColor(int unit) const;
    void BindDepth(int unit) const;
    unsigned Framebuffer() const { return framebuffer; }
    glm::ivec2 Size() const { return size; }

private:
    void Allocate();
    void Release();
    unsigned Attach(unsigned attachment, unsigned format) const;

    Kind kind;
    glm::ivec2 size{0, 0};
    int samples = 0;
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
    bool depthDetached = false;
};

} // namespace engine
